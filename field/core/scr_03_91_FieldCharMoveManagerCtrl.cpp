// Move requests: the frame's request from the touch phase by control scheme, the guard
// of a touch begun during a sequence and the rule that gives a touch to touch events.
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"

#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "platform/core/Node.h"

using M = scr_03_91_FieldCharMoveManagerCtrl;
using T = M::eMOVE_AT_POS_TYPE;
using Phase = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;

namespace {
constexpr engine::Vec3 kReqMoveAtOffset{0.0f, 1.0f, -0.1f};
}  // namespace

void M::Init() {
  // The touch time is copied into the request here, so a later change to CheckObjectTouchSec does
  // not reach it.
  m_pReqMoveAt = std::make_shared<ReqMoveAtI>(CheckObjectTouchSec);
  m_eMoveKeyType = eCHAR_MOVE_KEY_TYPE::SWIPE;
  m_eSwipeType = eCHAR_MOVE_SWIPE_TYPE::SWIPE_NAV;
  m_bTouchMoving = false;
  m_bSwipeMoving = false;
  m_bSwipeMovingBef = false;
  m_NotMoveTouch = false;
  m_vVirKPCenterPos = engine::Vec2(0.0f);
}

void M::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_91_FieldEvSeqManagerCtrl* pEvSeqMngCtrl,
                   float /*deltaTime*/) {
  if (!pFieldMngCtrl || !m_pReqMoveAt || !pFieldMngCtrl->m_pTchMngCtrl) return;
  scr_03_91_FieldManagerCtrl& hub = *pFieldMngCtrl;
  // 1. The previous frame's candidates stay; the hub does not consult them while paused.
  if (hub.m_bPauseFlag) return;
  // 2.
  ReqMoveAtI& req = *m_pReqMoveAt;
  // m_bIsTouchMove survives this reset and keeps its last value until a scheme sets it again,
  // which matters to the test in IsCancelled.
  req.Reset();
  // 3. Touched move-at events with a target.
  if (hub.m_pTchEvMngCtrl) {
    for (const auto& ref : hub.m_pTchEvMngCtrl->m_pTchEvList.m_aryTchEvCtrlList) {
      auto* moveAt = dynamic_cast<scr_03_95_TEC_ReqMoveAtCtrl*>(ref.Get());
      // These targets are added whatever the touch phase, so they can stand in the list next to
      // what the scheme finds under the finger.
      if (!moveAt || !moveAt->m_bIsEnable || !moveAt->GetTargetPosObj()) continue;
      req.AddMoveAtPosI(moveAt->GetTargetPosObj()->Position() + kReqMoveAtOffset, T::REQ_MOV_AT, moveAt->node());
    }
  }
  // 4.
  const auto& tch = *hub.m_pTchMngCtrl->m_pTchCtrl;
  const float held = hub.m_pTchMngCtrl->m_fSwipeSec;
  // The phase travels as an int because the header only forward-declares the touch manager that
  // owns the enum.
  ApplyScheme(hub, static_cast<int>(tch.m_eState), tch.m_vPos, held);
  // 5. A touch begun during a sequence moves nothing until it ends.
  const bool playing = pEvSeqMngCtrl && pEvSeqMngCtrl->IsPlaySequence();
  if (tch.m_eState == Phase::BEGAN) {
    // Decided once, when the touch begins. If the sequence ends while the finger is still down,
    // the touch stays blocked, so the finger that advanced the sequence does not set the character
    // walking.
    m_NotMoveTouch = playing;
    if (m_NotMoveTouch) req.Reset();
  } else if (m_NotMoveTouch) {
    req.Reset();
  }
  // 6.
  if (IsCancelled(hub, pEvSeqMngCtrl, held)) {
    req.Reset();
    m_bSwipeMoving = false;
    m_bSwipeMovingBef = false;
  } else {
    // Updated after IsCancelled, which must see the previous frame's value. A touch that begins on
    // an event finds it false and goes to the event; a swipe already walking finds it true and
    // passes over events.
    m_bSwipeMovingBef = m_bSwipeMoving;
  }
}

void M::ApplyScheme(scr_03_91_FieldManagerCtrl& hub, int phase, engine::Vec2 pos, float held) {
  ReqMoveAtI& req = *m_pReqMoveAt;
  const Phase p = static_cast<Phase>(phase);
  if (p == Phase::NONE) return;
  const bool down = p == Phase::BEGAN || p == Phase::MOVED;
  // With the default of 0.2, a touch held for 0.15 still counts as a tap and one held for exactly
  // 0.2 does not.
  const bool tapTime = held < CharMoveSwipeSec;
  const bool swipeNav = m_eSwipeType == eCHAR_MOVE_SWIPE_TYPE::SWIPE_NAV;
  const scr_03_92_FieldCharaCtrl* chara = hub.m_pCharCtrl.Get();
  // Asks for the point under the finger anew each frame, so the character follows it. The marker
  // is left out during tap time, when the touch may still turn out to be a tap.
  const auto swipe = [&] {
    m_bTouchMoving = false;
    m_bSwipeMoving = true;
    req.ReqMoveAtScrnPos(chara, pos);
    if (swipeNav) req.NeedUseNav();
    if (!tapTime) req.NeedMoveTarget();
    req.SetTouchMove(false);
  };
  // The reaction to lifting: with the default limit, letting go after 0.1 walks to the point,
  // letting go after 0.5 stops the character.
  const auto tapOrStop = [&] {
    if (tapTime) {
      ExecTouchMove(&hub);
      req.SetTouchMove(true);
    } else {
      req.ReqStop();
    }
  };
  switch (m_eMoveKeyType) {
    case eCHAR_MOVE_KEY_TYPE::SWIPE:
      if (down) swipe(); else tapOrStop();
      break;
    case eCHAR_MOVE_KEY_TYPE::NO_SWIPE_MOVE:
      if (down) {
        // m_bSwipeMoving serves as a latch here: one hold makes one request, and dragging on does
        // not move the target. A cancelled frame clears the latch, so the next frame asks again.
        if (!tapTime && !m_bSwipeMoving) {
          m_bTouchMoving = false;
          req.ReqMoveAtScrnPos(chara, pos);
          req.NeedUseNav();
          req.NeedMoveTarget();
          m_bSwipeMoving = true;
          req.SetTouchMove(true);
        }
      } else if (tapTime) {
        // Reached in tap time only, so this always takes the tap branch. Lifting after a long hold
        // requests nothing, and the walk it started is not stopped.
        tapOrStop();
      }
      break;
    case eCHAR_MOVE_KEY_TYPE::ONLY_SWIPE:
      if (down) {
        swipe();
      } else if (m_bSwipeMoving) {
        req.ReqStop();
      }
      break;
    case eCHAR_MOVE_KEY_TYPE::VIRTUAL_KEYPAD:
      if (down) KeypadFrame(hub, pos, held, true); else tapOrStop();
      break;
    case eCHAR_MOVE_KEY_TYPE::ONLY_VIRTUAL_KEYPAD:
      if (down) KeypadFrame(hub, pos, held, false);
      break;
  }
  // Cleared after the switch, because ONLY_SWIPE tests the flag in the very frame the touch ends.
  if (p == Phase::ENDED) m_bSwipeMoving = false;
}

void M::KeypadFrame(scr_03_91_FieldManagerCtrl& hub, engine::Vec2 pos, float held, bool firstRequest) {
  if (held < CharMoveSwipeSec) return;
  ReqMoveAtI& req = *m_pReqMoveAt;
  const scr_03_92_FieldCharaCtrl* chara = hub.m_pCharCtrl.Get();
  if (!m_bSwipeMoving) {
    // The centre is where the finger is when the hold outlasts tap time, not where it first came
    // down.
    m_vVirKPCenterPos = pos;
    if (firstRequest && !m_bTouchMoving) {
      req.ReqMoveAtScrnPos(chara, pos);
      req.NeedUseNav();
      req.SetTouchMove(true);
    }
    m_bSwipeMoving = true;
  }
  const engine::Vec2 offset = pos - m_vVirKPCenterPos;
  float deadZone = VirtualKeypadPlay;
  // A tap walk still under way is taken over at once. In the first keypad frame the offset is 0,
  // which is not below a dead zone of 0, so the character's own screen position is requested in
  // place of the old target.
  if (m_bTouchMoving) {
    deadZone = 0.0f;
    m_bTouchMoving = false;
  }
  // With the default of 5, an offset of (3, 3), about 4.2 long, requests nothing, while (3, 4),
  // exactly 5 long, does.
  if (engine::Length(offset) < deadZone) return;
  // The offset is measured from the character's current screen position, so the target keeps
  // running ahead for as long as the finger stays off centre.
  req.ReqMoveAtScrnPos(chara, hub.GetCharScrnPos() + offset);
  if (m_eSwipeType == eCHAR_MOVE_SWIPE_TYPE::SWIPE_NAV) req.NeedUseNav();
  req.SetTouchMove(false);
}

// The order of the tests matters: sequences, get presentations, and hits on UI or other objects
// cancel even a swipe in progress. Touch events further down cancel only when the last frame was
// not already a swipe.
bool M::IsCancelled(const scr_03_91_FieldManagerCtrl& hub, const scr_03_91_FieldEvSeqManagerCtrl* evSeq,
                    float held) const {
  if (evSeq && evSeq->IsPlaySequence() && !evSeq->LetsTapWalk()) return true;
  // A get presentation's window takes the tap: no walk with it.
  if (hub.m_pItemMngCtrl && hub.m_pItemMngCtrl->IsGetPending()) return true;
  const ReqMoveAtI& req = *m_pReqMoveAt;
  // Covers the early frames of a press on a touch-event object, before it is known to be a tap or
  // a hold. A tap's release has m_bIsTouchMove set and is judged by the tests below.
  if (held < CharMoveSwipeSec && !req.m_bIsTouchMove && req.IsExistMoveAtPosI(T::TCH_EV_OBJECT)) return true;
  if (!hub.m_pTchEvMngCtrl) return false;
  const auto& hits = hub.m_pTchEvMngCtrl->m_pTchEvList;
  if (!hits.m_aryNotTchEvObjList.empty() || !hits.m_aryTchEvUICtrlList.empty()) return true;
  if (m_bSwipeMovingBef) return false;
  // Sound, sequence, move-at events and the boot proxy let the character walk while they act.
  for (const auto& ref : hits.m_aryTchEvCtrlList) {
    const scr_03_95_TouchEventCtrl* e = ref.Get();
    if (!e || !e->m_bIsEnable) continue;
    if (dynamic_cast<const scr_03_95_TEC_BootActIcnCtrl*>(e) || dynamic_cast<const scr_03_95_TEC_CallSECtrl*>(e) ||
        dynamic_cast<const scr_03_95_TEC_CallSeqCtrl*>(e) || dynamic_cast<const scr_03_95_TEC_ReqMoveAtCtrl*>(e)) {
      continue;
    }
    return true;
  }
  return false;
}

M::ReqMoveAtI::MoveAtPosPtr M::GetMoveAtPosI(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  return m_pReqMoveAt ? m_pReqMoveAt->GetMoveAtPosI(pFieldMngCtrl) : nullptr;
}

// Sets m_bTouchMoving, which lasts until the character arrives, a swipe begins or the keypad takes
// over. It adds to the current request without resetting it, so candidates already listed stay.
void M::ExecTouchMove(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  if (!pFieldMngCtrl || !m_pReqMoveAt || !pFieldMngCtrl->m_pTchMngCtrl) return;
  m_pReqMoveAt->ReqMoveAtScrnPos(pFieldMngCtrl->m_pCharCtrl.Get(), pFieldMngCtrl->m_pTchMngCtrl->m_pTchCtrl->m_vPos);
  m_pReqMoveAt->NeedUseNav();
  m_pReqMoveAt->NeedMoveTarget();
  m_bTouchMoving = true;
}

void M::ArriveAtReqMoveAt(scr_03_91_FieldManagerCtrl*, scr_03_92_FieldCharaCtrl*) { m_bTouchMoving = false; }
