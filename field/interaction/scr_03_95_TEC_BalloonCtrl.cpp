#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"

#include <string>
#include <typeinfo>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/TouchEndWaiters.h"
#include "field/interaction/HudHitTest.h"
#include "field/interaction/QuestAdvance.h"
#include "field/interaction/TouchEndPoll.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "platform/core/Node.h"

using Bln = scr_03_95_TEC_BalloonCtrl;
using UI = scr_03_00_FieldCmn_UIExMngCtrl;

void Bln::Trace(const char* what) const {
  if (fieldcore::Tracing() && node()) fieldcore::Trace("balloon " + node()->FullPath() + " " + what);
}

void Bln::OnActivate() {
  scr_03_95_TouchEventCtrl::OnActivate();
  SetEnableTouch();
  m_bClosedByTouchOutside = false;
  Trace("open");
}

void Bln::OnDeactivate() {
  scr_03_95_TouchEventCtrl::OnDeactivate();
  Trace("close");
}

void Bln::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  Trace("tap");
}

namespace {
// The kinds whose frame, outside test and touch-outside reaction are this file's.
bool FrameIsTheBalloons(const std::type_info& kind) {
  return kind == typeid(Bln) || kind == typeid(scr_03_95_TEC_BalloonCallSeqCtrl) ||
         kind == typeid(scr_03_95_TEC_BalloonCallSeqStepCtrl) ||
         kind == typeid(scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl) ||
         kind == typeid(scr_03_95_TEC_BalloonGetItemCtrl) || kind == typeid(scr_03_95_TEC_BalloonGetPaintCtrl) ||
         kind == typeid(scr_03_95_TEC_BalloonUseItemCtrl) || kind == typeid(scr_03_95_TEC_BalloonUseItemGetItemCtrl) ||
         kind == typeid(scr_03_95_TEC_BalloonUseItemsCtrl) || kind == typeid(scr_03_95_TEC_BalloonUseItemsExCtrl);
}

// Until a touch ends, and while no gimmick manager's busy test writes a line, the outside
// test says no and writes nothing; TOUCH_OUTSIDE lasts only within the frame that set it.
// Such a frame changes nothing, so a balloon of those kinds sleeps until a touch ends (or
// a gimmick manager reports to the hub).
bool SleepsUntilATouchEnds(Bln& b, const scr_03_91_FieldManagerCtrl* hub) {
  if (!hub || b.m_eTouchState == Bln::eTOUCH_STATE::TOUCH_OUTSIDE) return false;
  if (!fieldinteraction::NoTouchEndedQuietly(*hub) || !FrameIsTheBalloons(typeid(b))) return false;
  fieldcore::WaitForTouchEnd(b);
  b.PauseFrameHook();
  return true;
}
}  // namespace

void Bln::OnFrame() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (SleepsUntilATouchEnds(*this, hub)) return;
  // Every balloon asks each frame; with no sequence started the answer is no.
  if (hub && hub->m_pUIMngCtrl && hub->EventSequenceMngCtrl->HasStartedSequence()) {
    const UI* ui = hub->m_pUIMngCtrl.Get();
    if (hub->IsPlaySequence(ui->GetItemSeqObj(UI::GET_ITEM_SEQ_TYPE::GET_ITEM_IN)) ||
        hub->IsPlaySequence(ui->GetItemSeqObj(UI::GET_ITEM_SEQ_TYPE::GET_ITEM_OUT))) {
      return;
    }
  }
  if (m_bIsEnableTouch && bIsNotTouch()) m_eTouchState = eTOUCH_STATE::TOUCH_OUTSIDE;
  ReqBootTouchEvent(false);
}

bool Bln::bIsNotTouch() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || fieldinteraction::NoTouchEndedQuietly(*hub)) return false;
  if (hub->IsPlaySequence() && !hub->IsSequenceWaitTchEv() && !hub->IsSequenceCancelTchEv()) return false;
  if (!scr_03_95_TouchEventCtrl::bIsNotTouch()) return false;
  // A touch that ends on the HUD never closes a balloon.
  return fieldinteraction::IsTouchOffHud(hub);
}

void Bln::ReqBootTouchEvent(bool bFLAG) {
  const bool outside = m_eTouchState == eTOUCH_STATE::TOUCH_OUTSIDE;
  if (!outside && !bFLAG) return;
  if (outside) {
    Trace("outside");
    m_bClosedByTouchOutside = true;
  }
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (PlaySequence_TouchOutside && hub) {
    hub->ReqBootTouchEvent_CallSeq(PlaySequence_TouchOutside.Get(), this, nullptr, nullptr, nullptr);
  } else {
    Close();
  }
  ResetTouch();
}

void Bln::Close() {
  if (node()) node()->Activate(false);
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->EventSequenceMngCtrl) hub->EventSequenceMngCtrl->StopPlaySequence(true);
}

void scr_03_95_TEC_BalloonCallSeqCtrl::OnClick() {
  Bln::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !BootSequenceObject) return;
  hub->ReqBootTouchEvent_CallSeq(BootSequenceObject.Get(), this, nullptr, nullptr, [ref = engine::Ref(this)] {
    if (auto* self = ref.Get()) self->OnCompleteSeq();
  });
}

void scr_03_95_TEC_BalloonCallSeqStepCtrl::OnCompleteSeq() {
  fieldinteraction::AdvanceQuest(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
}

void scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl::OnClick() {
  scr_03_95_TEC_BalloonCallSeqCtrl::OnClick();
  fieldinteraction::AdvanceQuest(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
}
