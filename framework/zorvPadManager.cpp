/*
 * Maps the game's button values to platform pad buttons and answers held, pressed and released
 * queries through that mapping. The queries are static and use no instance state. The component
 * side keeps the first instance alive across scenes and links an analog cursor in OnStart, which
 * OnFrame then shows, hides and moves.
 */
#include "framework/zorvPadManager.h"

#include <optional>

#include "framework/AnalogCursorManager.h"
#include "platform/core/Node.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"

namespace {
using Btn = zorvPadManager::eBUTTON_LIST;
using engine::PadButton;

// The pad button behind a single member; the stick directions and the side buttons of
// a split controller have none and never answer.
std::optional<PadButton> PadButtonOf(Btn b) {
  switch (b) {
    case Btn::A: return PadButton::South;
    case Btn::B: return PadButton::East;
    case Btn::X: return PadButton::West;
    case Btn::Y: return PadButton::North;
    case Btn::StickL: return PadButton::LeftStickPress;
    case Btn::StickR: return PadButton::RightStickPress;
    case Btn::L: return PadButton::LeftShoulder;
    case Btn::R: return PadButton::RightShoulder;
    case Btn::ZL: return PadButton::LeftTrigger;
    case Btn::ZR: return PadButton::RightTrigger;
    case Btn::Plus: return PadButton::Start;
    case Btn::Minus: return PadButton::Select;
    case Btn::Left: return PadButton::DpadLeft;
    case Btn::Up: return PadButton::DpadUp;
    case Btn::Right: return PadButton::DpadRight;
    case Btn::Down: return PadButton::DpadDown;
    // A value with two bits set, such as 3 for A and B together, matches no case and lands here
    // too, so a query covers one button at a time.
    default: return std::nullopt;
  }
}
}  // namespace

engine::Vec2 zorvPadManager::GetAnalogStickL() { return engine::Gamepad::LeftStick(); }
engine::Vec2 zorvPadManager::GetAnalogStickR() { return engine::Gamepad::RightStick(); }
bool zorvPadManager::IsClickDecideButton() { return IsPushButton(Btn::A); }
bool zorvPadManager::IsClickCancelButton() { return IsPushButton(Btn::B); }
bool zorvPadManager::IsPressButton(eBUTTON_LIST b) {
  const auto pad = PadButtonOf(b);
  return pad && engine::Gamepad::Held(*pad);
}
bool zorvPadManager::IsPushButton(eBUTTON_LIST b) {
  const auto pad = PadButtonOf(b);
  return pad && engine::Gamepad::Pressed(*pad);
}
bool zorvPadManager::IsReleaseButton(eBUTTON_LIST b) {
  const auto pad = PadButtonOf(b);
  return pad && engine::Gamepad::Released(*pad);
}

// The flag is stored even with no cursor linked, so the getter answers with the last value set.
void zorvPadManager::m_IsCursorEnable(bool value) {
  _IsCursorEnable = value;
  if (AnalogCursorManager* c = m_AnalogCursorManager.Get()) c->SetEnable(value);
}

// A second facade goes with its node; the first leaves its parent and survives scene
// changes.
void zorvPadManager::OnCreate() {
  // The early return keeps a duplicate from being marked persistent below.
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
  // A cursor linked beforehand is kept; otherwise the first match in child order is taken.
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
  // Hiding comes before the stick test, so with a touch and a moved stick in one frame the cursor
  // ends up visible.
  if (engine::input::Touches::PointerHeld()) cursor->SetVisible(false);
  const engine::Vec2 stick = GetAnalogStickL();
  if (stick != engine::Vec2(0.0f)) {
    cursor->SetVisible(true);
    // The stick value is the step for one frame, with no frame time applied here.
    cursor->AddPosition(stick);
  }
}
