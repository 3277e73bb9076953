#include "framework/zorvPadManager.h"

#include "framework/AnalogCursorManager.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"

namespace {
ENGINE_STATICS_RESET([] { zorvPadManager::s_TestDrive.reset(); });
}  // namespace

void zorvPadManager::m_IsCursorEnable(bool value) {
  _IsCursorEnable = value;
  if (AnalogCursorManager* c = m_AnalogCursorManager.Get()) c->SetEnable(value);
}

// A second facade goes with its node; the first leaves its parent and survives scene
// changes.
void zorvPadManager::OnCreate() {
  if (Instance() != this) {
    engine::Destroy(node());
    return;
  }
  engine::Node* n = node();
  if (!n) return;
  if (n->Parent()) n->Reparent(nullptr);
  engine::Engine::Current().MarkPersistent(n);
}

void zorvPadManager::OnStart() {
  if (m_AnalogCursorManager) return;
  for (engine::Node* child : node()->Children()) {
    if (auto* c = child->FindInSubtree<AnalogCursorManager>(true)) {
      m_AnalogCursorManager = c;
      return;
    }
  }
}

// Without a cursor child there is nothing to hide or move (a touch must not fail).
void zorvPadManager::OnFrame() {
  AnalogCursorManager* cursor = m_AnalogCursorManager.Get();
  if (!cursor) return;
  if (engine::input::Touches::PointerHeld()) cursor->SetVisible(false);
  const engine::Vec2 stick = StepStickL();
  if (stick != engine::Vec2(0.0f)) {
    cursor->SetVisible(true);
    cursor->AddPosition(stick);
  }
}
