// The touch-event base: its life, the touch state on a click, the outside test and the
// cancel registration.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

#include <typeinfo>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExIcnCtrl.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/interaction/TouchEndPoll.h"
#include "platform/core/Find.h"

using Base = scr_03_95_TouchEventBaseCtrl;

void Base::OnCreate() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  const std::type_info& kind = typeid(*this);
  m_bSleepsUntilTouchEnd = kind == typeid(scr_03_95_TouchEventCtrl) || kind == typeid(scr_03_95_TouchEventMoveTargetCtrl) ||
                           kind == typeid(scr_03_95_TEC_CallSECtrl) || kind == typeid(scr_03_95_TEC_CallSeqCtrl) ||
                           kind == typeid(scr_03_95_TEC_ReqMoveAtCtrl);
  // The carousel icons' tap areas run this frame as it is.
  m_bBaseFrameHook = m_bSleepsUntilTouchEnd || kind == typeid(scr_03_95_TouchUIEventCtrl) ||
                     kind == typeid(scr_03_00_FieldCmn_UIExIcnCtrl);
  ResetTouch();
}

void Base::OnActivate() {
  m_bIsEnable = true;
  ResetTouch();
}

void Base::OnDeactivate() {
  m_bIsEnable = false;
  m_bIsEnableTouch = false;
}

void Base::OnFrame() {
  if (!m_bIsEnableTouch) {
    // Nothing to do until SetEnableTouch, which resumes the hook.
    if (m_bBaseFrameHook) PauseFrameHook();
    return;
  }
  if (m_bSleepsUntilTouchEnd) {
    if (SleepUntilATouchEnds()) return;
  } else if (m_bBaseFrameHook) {
    // The HUD kind: its outside test writes nothing either until a touch ends, unless a
    // gimmick manager's busy test does (the hub wakes every sleeper when one reports).
    const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
    if (hub && fieldinteraction::NoTouchEndedQuietly(*hub) && SleepUntilATouchEnds()) return;
  }
  if (bIsNotTouch()) m_eTouchState = eTOUCH_STATE::TOUCH_OUTSIDE;
}

// The outside test says no unless the hub's poller has a touch ENDED (Base::bIsNotTouch):
// until one ends the event pauses.
bool Base::SleepUntilATouchEnds() {
  using Poller = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !hub->m_pTchMngCtrl || !hub->m_pTchEvMngCtrl || !hub->m_pTchMngCtrl->m_pTchCtrl) return false;
  if (hub->m_pTchMngCtrl->m_pTchCtrl->m_eState == Poller::eSTATE::ENDED) return false;
  // Once in the list until the next touch end, however often resumed in between.
  if (m_uWaitsForTouchEnd != Poller::TouchEnds() + 1) {
    Poller::ResumeAtNextTouchEnd(*this);
    m_uWaitsForTouchEnd = Poller::TouchEnds() + 1;
  }
  PauseFrameHook();
  return true;
}

void Base::OnClick() {
  m_eTouchState = eTOUCH_STATE::TOUCH;
  m_bIsTouched = true;
}

void Base::ResetTouch() {
  m_bIsEnableTouch = false;
  m_bIsTouched = false;
  m_eTouchState = eTOUCH_STATE::BEF_TOUCH;
}

bool Base::bIsNotTouch() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || hub->m_bPauseFlag) return false;
  return hub->IsNotTouch_TouchEvent(this);
}

void Base::PostCacelTouchEvInSeq(engine::Node* seqObj) {
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) hub->ReqPostCancelTchEvInSeq(this, seqObj);
}

bool scr_03_95_TouchUIEventCtrl::bIsNotTouch() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || fieldinteraction::NoTouchEndedQuietly(*hub)) return false;
  if (hub->IsPlaySequence() && !hub->IsSequenceWaitTchEv() && !hub->IsSequenceCancelTchEv()) return false;
  return Base::bIsNotTouch();
}
