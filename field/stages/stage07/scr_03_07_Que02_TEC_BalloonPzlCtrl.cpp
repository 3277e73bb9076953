/*
 * Writes the quest's progress first and then boots the correct sequence; either half is skipped on
 * its own when what it needs is not set.
 */
#include "field/stages/stage07/scr_03_07_Que02_TEC_BalloonPzlCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_BlnReqChageLeverCtrl.h"

void scr_03_07_Que02_TEC_BalloonPzlCtrl::ExecCorrect() {
  using FR = scr_03_07_Que02_BlnReqChageLever1FRCtrl;
  m_eAnsState = eANSWER_STATE::CORRECT;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_91_FieldQueStepMngCtrl* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (q && MainQueType != MAIN_Q_TYPE::NONE) {
    if (Achieve_MainQueStep != MAIN_Q_STEP::NONE) q->SetMainQueStep(MainQueType, Achieve_MainQueStep);
    // With kSubDown already set, kSubBoth is marked, otherwise kSubPuzzle; this happens even when
    // Achieve_MainQueStep is NONE.
    q->SetSubStepFlagON(MainQueType, q->IsSetSubStepFlagON(MainQueType, FR::kSubDown) ? FR::kSubBoth : FR::kSubPuzzle);
  }
  if (hub && PlaySequence_Correct) {
    hub->ReqBootTouchEvent_CallSeq(PlaySequence_Correct.Get(), this, nullptr, nullptr, nullptr);
  }
}
