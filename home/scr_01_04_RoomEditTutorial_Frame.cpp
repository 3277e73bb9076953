// The lesson's per-frame work: its own touch reader, the touch as fractions of the 16:9
// area, the step's action, the input wait, and the five guided gestures.
#include <algorithm>

#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "home/HomeTrace.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/render/RenderSystem.h"

using Tut = scr_01_04_RoomEditTutorial;
using S = Tut::eSTEP_LIST;
using Touch = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
using Interior = scr_01_01_RoomInteriorCtrl;
using Layer = scr_01_01_RoomBaseCtrl::eSetBaseLayer;
using Kind = Tut::Zone::Kind;

// Where a touch must start for each gesture.
const Tut::Zone Tut::kRugZone{0.05f, 0.5f, 0.2f, 0.5f, Kind::HalfOpen};
// The upper bounds are outside: a touch starting at x 0.25 misses, one at 0.11 counts.
const Tut::Zone Tut::kClockZone{0.11f, 0.25f, 0.2f, 0.45f, Kind::HalfOpen};
const Tut::Zone Tut::kChestZone{0.4f, 0.6f, 0.2f, 0.5f, Kind::HalfOpen};
// Both edges count here, so x 0.45 and x 0.55 are inside.
const Tut::Zone Tut::kPasteZone{0.45f, 0.55f, 0.2f, 0.35f, Kind::Closed};
// No edge counts here: x 0.1 and x 0.25 are both outside.
const Tut::Zone Tut::kFlipZone{0.1f, 0.25f, 0.2f, 0.45f, Kind::Strict};

namespace {
// How far the finger must go, as a fraction of the area: right for rug and clock, up for
// the chest.
constexpr float kDragRight = 0.3f, kDragUp = 0.1f;
// The drag pictures' local positions at the start and the end of their drags.
constexpr float kRugX0 = -2.375f, kRugX1 = 0.125f;
constexpr engine::Vec2 kClock0{-3.25f, -1.25f}, kClock1{0.0f, -0.75f};
constexpr float kChestY0 = -1.75f, kChestY1 = -1.25f;
// Where the gestures put the real interiors (room cells).
constexpr int kRugToX = 11, kRugToY = 0;
constexpr int kClockToX = 16, kClockToY = 4;
constexpr int kChestToX = 16, kChestToY = 2;

// The clamp holds a picture at its start when the finger goes backwards and at its end when it
// goes too far.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

void Gesture(const char* name) { home::TraceLine(std::string("tutorial gesture ") + name); }

engine::Node* NodeOf(const engine::Ref<Interior>& c) { return c ? c->node() : nullptr; }
}  // namespace

bool Tut::Zone::Contains(float x, float y) const {
  switch (kind) {
    case Kind::HalfOpen:
      return x >= x0 && x < x1 && y >= y0 && y < y1;
    case Kind::Closed:
      return x >= x0 && x <= x1 && y >= y0 && y <= y1;
    case Kind::Strict:
      return x > x0 && x < x1 && y > y0 && y < y1;
  }
  return false;
}

void Tut::OnFrame() {
  // Stops everything, the touch reader and the input wait's countdown included, until
  // TutorialWaitCancel clears it.
  if (m_IsWait) return;
  // Must run before the step's action, so that the gestures see this frame's touch.
  m_TouchManager->CallUpdate();
  if (!m_IsWaitInput) {
    const int s = static_cast<int>(m_eStep);
    // NONE, END_WAIT and WAIT lie outside the range and have no action.
    if (s >= 1 && s <= 66) RunRow(ActionTable(), m_eStep);
  }
  if (m_WaitTime > 0.0f) {
    // Repeated on each waiting frame, so clicks switched on elsewhere do not stay on. The end of
    // the wait does not switch them back on.
    SetEditorClicks(false);
    m_WaitTime -= engine::Clock::Delta();
    if (m_WaitTime < 0.0f) {
      m_WaitTime = 0.0f;
      m_IsWaitInput = false;
    }
    // Even when the wait has just run out, the step's action does not run until a later frame.
    return;
  }
  // Also clears the flag when the countdown landed exactly on zero, which the test for below zero
  // above does not catch.
  m_IsWaitInput = false;
}

// Both points are converted with the same screen size, so their differences are drag lengths in
// fractions of the area.
Tut::TouchPoints Tut::ReadTouch() const {
  const auto& t = *m_TouchManager->m_pTchCtrl;
  const engine::Vec2 screen = engine::render::Screen::Size();
  const engine::Vec2 b = scr_03_91_FieldTouchManagerCtrl::ToBand(t.m_vPos_Began, screen);
  const engine::Vec2 c = scr_03_91_FieldTouchManagerCtrl::ToBand(t.m_vPos, screen);
  return {b.x, b.y, c.x, c.y};
}

void Tut::GestureRug(const TouchPoints& p) {
  const Touch state = m_TouchManager->m_pTchCtrl->m_eState;
  // The first touch frame changes nothing; the picture replaces the rug only once the finger
  // moves.
  if (state == Touch::BEGAN) return;
  engine::Node* real = m_OrgRug.Get();
  engine::Node* drag = m_SealRug.Get();
  // Only the start point is tested, so the finger may leave the zone during the drag.
  const bool in = kRugZone.Contains(p.bx, p.by);
  if (state == Touch::MOVED && in) {
    Show(drag, true);
    Show(real, false);
    if (drag) {
      engine::Vec3 at = drag->LocalPosition();
      // A drag of 0.12 is 0.4 of the way and puts the picture at x -1.375.
      at.x = Lerp(kRugX0, kRugX1, (p.cx - p.bx) / kDragRight);
      drag->SetLocalPosition(at);
    }
    return;
  }
  // Reached on release, without a touch, or after a start outside the zone: the real rug comes
  // back, so a broken-off drag leaves no trace.
  Show(drag, false);
  Show(real, true);
  // From 0.2, a release at 0.45 is too short and the player can try again; one at 0.55 completes
  // the step.
  if (state != Touch::ENDED || !in || p.cx - p.bx <= kDragRight) return;
  Gesture("rug");
  Play(S::RUG_MOVE_WAIT, false);
  // The rug goes to a fixed cell, however far past the limit the finger went.
  if (Interior* rug = m_NowMoveObj.Get()) rug->_PotisonUpdate(kRugToX, kRugToY);
  SetEditorClicks(false);
  // Set after Play, which may advance the step itself, so that this step is the one that stays.
  SetStep(S::RUG_MOVE_WAIT2);
}

void Tut::GesturePaste(const TouchPoints& p) {
  const Touch state = m_TouchManager->m_pTchCtrl->m_eState;
  if (!kPasteZone.Contains(p.bx, p.by)) return;
  // The seal is found once, at the start of the touch, and kept for the release.
  if (state == Touch::BEGAN) {
    for (Interior* c : Interiors()) {
      if (!c->_IsPasteNow()) continue;
      // Order 1 lasts while the seal is held; the release sets it back to 0.
      c->_local_recursive_ReqRectFill_ORDER(1);
      m_PasteSeal = c;
      break;
    }
    return;
  }
  Interior* seal = m_PasteSeal.Get();
  // A release counts only if a seal in paste mode was found. No drag length is asked for, so a tap
  // in the zone is enough.
  if (state != Touch::ENDED || !seal) return;
  Gesture("paste");
  seal->_local_recursive_ReqRectFill_ORDER(0);
  if (scr_01_02_RoomEditController* e = scr_01_02_RoomEditController::refacc.Get()) e->SealPasteComplete(seal);
  Play(S::PASTE_MODE_FIN_WAIT, false);
  SetStep(S::PASTE_MODE_FIN_WAIT2);
}

void Tut::GestureFlip(const TouchPoints& p) {
  if (m_TouchManager->m_pTchCtrl->m_eState != Touch::ENDED) return;
  // The touch must start and end in the zone: from (0.15, 0.3) to (0.3, 0.3) does not flip.
  if (!kFlipZone.Contains(p.bx, p.by) || !kFlipZone.Contains(p.cx, p.cy)) return;
  Gesture("flip");
  if (Interior* clock = m_NowMoveObj.Get()) clock->Flip();
  // Sets no step of its own, unlike the other gestures; moving on is left to the tables behind
  // Play.
  Play(S::REVERSE_WAIT, false);
}

void Tut::GestureClock(const TouchPoints& p) {
  const Touch state = m_TouchManager->m_pTchCtrl->m_eState;
  if (state == Touch::BEGAN) return;
  engine::Node* real = NodeOf(m_NowMoveObj);
  engine::Node* drag = m_SealClock.Get();
  const bool in = kClockZone.Contains(p.bx, p.by);
  if (state == Touch::MOVED && in) {
    if (drag) {
      const float t = (p.cx - p.bx) / kDragRight;
      engine::Vec3 at = drag->LocalPosition();
      at.x = Lerp(kClock0.x, kClock1.x, t);
      // The height follows the sideways drag too: 0.15 to the right is halfway and gives (-1.625,
      // -1.0).
      at.y = Lerp(kClock0.y, kClock1.y, t);
      drag->SetLocalPosition(at);
    }
    Show(drag, true);
    Show(real, false);
    return;
  }
  Show(drag, false);
  Show(real, true);
  if (state != Touch::ENDED || !in || p.cx - p.bx <= kDragRight) return;
  Gesture("clock");
  scr_01_01_RoomBaseCtrl* room = Room();
  // Without a room or a clock only the move is skipped; the timeline and the step still go on.
  if (Interior* clock = m_NowMoveObj.Get(); room && clock) {
    room->_RoomItrCtrl_PotisonUpdate(clock, kClockToX, kClockToY, Layer::FloorPiece_04, true, m_OrgChest.Get());
  }
  Play(S::MOVE_CLOCK_WAIT, false);
  SetStep(S::MOVE_CLOCK_WAIT2);
}

void Tut::GestureChest(const TouchPoints& p) {
  const Touch state = m_TouchManager->m_pTchCtrl->m_eState;
  if (state == Touch::BEGAN) return;
  engine::Node* chest = NodeOf(m_NowMoveObj);
  engine::Node* clock = m_OrgClock.Get();
  engine::Node* drag = m_SealChest.Get();
  const bool in = kChestZone.Contains(p.bx, p.by);
  if (state == Touch::MOVED && in) {
    if (drag) {
      engine::Vec3 at = drag->LocalPosition();
      // Measured upwards, unlike rug and clock: 0.05 up is halfway and gives y -1.5.
      at.y = Lerp(kChestY0, kChestY1, (p.cy - p.by) / kDragUp);
      drag->SetLocalPosition(at);
    }
    Show(drag, true);
    // The real clock is hidden together with the chest during the drag, and both must be shown
    // again afterwards.
    Show(clock, false);
    Show(chest, false);
    return;
  }
  Show(drag, false);
  Show(clock, true);
  Show(chest, true);
  // From y 0.3, a release at 0.35 is too low and one at 0.45 is enough.
  if (state != Touch::ENDED || !in || p.cy - p.by <= kDragUp) return;
  Gesture("chest");
  scr_01_01_RoomBaseCtrl* room = Room();
  if (Interior* c = m_NowMoveObj.Get(); room && c) {
    room->_RoomItrCtrl_PotisonUpdate(c, kChestToX, kChestToY, Layer::FloorPiece_02, true, nullptr);
  }
  Play(S::EXPLAIN_MOVE_WAIT, false);
  // Holds back END_DIALOG's action for half a second, as actions do not run during the input wait.
  SetInputWait(0.5f);
  SetStep(S::END_DIALOG);
}
