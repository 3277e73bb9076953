// Placed interior: presses, the held pointer and releases turned into pointer actions.
#include <fmt/format.h>

#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEvents.h"

using Ctrl = scr_01_01_RoomInteriorCtrl;
using Editor = scr_01_02_RoomEditController;

namespace {
constexpr const char* kCodeNames[] = {"Down", "Up", "Move", "Click"};

// The screen point as the framework's 2D camera sees it; the screen point itself without
// that camera.
engine::Vec2 WorldPoint(engine::Vec2 screen) {
  const zorvUtils* utils = zorvUtils::refacc.Get();
  const engine::render::Camera* cam = utils ? utils->m_Camera.Get() : nullptr;
  if (!cam) return screen;
  const engine::Vec3 w = cam->ToWorld({screen.x, screen.y, 0.0f});
  return {w.x, w.y};
}
}  // namespace

void Ctrl::Raise(InteriorPointerActionCode code) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) {
    e.TraceEvent(fmt::format("interior {} {} ({}, {})", kCodeNames[static_cast<int>(code)], m_ItrSealObjName,
                             m_LastTouchPoint.x, m_LastTouchPoint.y));
  }
  m_InteriorPointerActionHandller(code, this, m_LastTouchPoint);
}

void Ctrl::OnPointerDown(engine::ui::PointerEventData& e) {
  const Editor* editor = Editor::refacc.Get();
  // Only the editor's interiors take presses, and none while a seal is being pasted (but
  // that seal) or peeled.
  if (!editor) return;
  if (editor->m_priv_EditCtrlStatus == Editor::eEditCtrlSTTUS::SealPaste && !m_priv_IsPasteNow) return;
  if (editor->IsPaste()) return;
  const auto& clip =
      editor->m_priv_EditCtrlStatus == Editor::eEditCtrlSTTUS::SealDelete ? editor->m_SE_PeelMode_Select : editor->SE_Btn_Select;
  if (clip) {
    if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(clip, false);
  }
  m_LastTouchPoint = WorldPoint(e.position);
  m_TouchStatus = kTouching;
  Raise(InteriorPointerActionCode::Down);
}

void Ctrl::OnFrame() {
  if ((m_TouchStatus & kTouching) == 0) return;
  if (!engine::input::Touches::PointerHeld()) return;
  const engine::Vec2 p = WorldPoint(engine::input::Touches::PointerPosition());
  if (p == m_LastTouchPoint) return;
  m_LastTouchPoint = p;
  Raise(InteriorPointerActionCode::Move);
}

void Ctrl::OnPointerUp(engine::ui::PointerEventData&) {
  m_TouchStatus = 0;
  Raise(InteriorPointerActionCode::Up);
}

void Ctrl::OnPointerClick(engine::ui::PointerEventData&) { Raise(InteriorPointerActionCode::Click); }
