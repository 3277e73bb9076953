/*
 * Each press reads the quest afresh to choose its sequence, and only the first-push one carries a
 * completion callback, which passes the button's quest settings to AdvanceQuest.
 */
#include "field/stages/stage05/scr_03_05_BlnMulProc_Que02SignelBtnCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"

using S = scr_03_05_BlnMulProc_Que02SignelBtnCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

void S::CallOnClick() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  const Q* steps = hub->m_pQueStepMngCtrl.get();
  // A hub without a step manager counts as not yet pressed and takes the first-push path.
  if (!(steps && steps->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, 1))) {
    engine::Ref<S> self(this);
    hub->ReqBootTouchEvent_CallSeq(SeqObj_FirstPush.Get(), m_pParBlnCtrl.Get(), nullptr, nullptr, [self] {
      if (S* s = self.Get()) s->OnCompleteSeq();
    });
    return;
  }
  hub->ReqBootTouchEvent_CallSeq(SeqObj_Push.Get(), m_pParBlnCtrl.Get(), nullptr, nullptr, nullptr);
}

void S::OnCompleteSeq() {
  fieldinteraction::AdvanceQuest(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
}
