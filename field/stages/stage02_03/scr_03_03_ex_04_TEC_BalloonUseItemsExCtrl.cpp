/*
 * Chooses the success sequence by a quest flag, queues it on the hub with the hook's completion
 * callback, then runs the use step. Without a hub or a chosen sequence it returns early, so the
 * use step does not run either.
 */
#include "field/stages/stage02_03/scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"

using X = scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

void X::PlaySequence() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  const Q* steps = hub->m_pQueStepMngCtrl.get();
  const bool mother = steps && steps->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_4, 0);
  engine::Node* seq = mother ? PlaySequence_MomMouse_Correct.Get() : PlaySequence_Correct.Get();
  if (!seq) return;
  hub->ReqBootTouchEvent_CallSeq(seq, this, nullptr, nullptr, AddProc ? AddProc->m_fpOnComplete : nullptr);
  if (AddProc && AddProc->m_fpOnUseItem) AddProc->m_fpOnUseItem();
}
