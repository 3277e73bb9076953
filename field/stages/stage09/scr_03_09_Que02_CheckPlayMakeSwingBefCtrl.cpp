#include "field/stages/stage09/scr_03_09_Que02_CheckPlayMakeSwingBefCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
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
  if (!q || static_cast<int>(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3)) <= 3 ||
      !q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_4, 2) || hub->IsPlaySequence())
    return;
  fieldcore::Trace("watcher play");
  if (SeqObj) hub->ReqBootTouchEvent_CallSeq(SeqObj.Get(), nullptr, nullptr, nullptr, nullptr);
  node()->Activate(false);
}
