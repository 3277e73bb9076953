#include "field/stages/stage09/scr_03_09_Que02_CheckPlayMakeSwingBefCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using Watcher = scr_03_09_Que02_CheckPlayMakeSwingBefCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

void Watcher::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
}

void Watcher::OnFrame() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  // Not while the stage loads: the replay that hides this object after it played has not
  // run yet, and the sequence would play again on every visit.
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return;
  if (!q || static_cast<int>(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3)) <= 3 ||
      !q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_4, 2) || hub->IsPlaySequence())
    return;
  fieldcore::Trace("watcher play");
  if (SeqObj) hub->ReqBootTouchEvent_CallSeq(SeqObj.Get(), nullptr, nullptr, nullptr, nullptr);
  node()->Activate(false);
}
