/*
 * Hangs a quest check on the base class's click hook, so that a pick-up can raise the quest step.
 * The hook passes the call on to OnClick, which does nothing without a field manager or quest step
 * manager.
 */
#include "field/stages/stage07/scr_03_07_GetItemAddProc_BehCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/core/Object.h"

using Beh = scr_03_07_GetItemAddProc_BehCtrl;

void Beh::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  // The hook holds an engine::Ref and tests it at each call, because it is stored and may be
  // called long after OnCreate has returned.
  m_fpOnClick = [self = engine::Ref(this)](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl* ev,
                                           MAIN_Q_TYPE type, scr_03_95_GetItemCtrl* get) {
    if (auto* s = self.Get()) s->OnClick(hub, ev, type, get);
  };
}

void Beh::OnClick(scr_03_91_FieldManagerCtrl* fieldMng, scr_03_95_TouchEventBaseCtrl* /*touchEvent*/,
                  MAIN_Q_TYPE mainQueType, scr_03_95_GetItemCtrl* /*getItem*/) {
  scr_03_91_FieldQueStepMngCtrl* q = fieldMng ? fieldMng->m_pQueStepMngCtrl.get() : nullptr;
  if (!q) return;
  using M = scr_03_07_Que01_PotMng;
  // Both flags are read for the quest type the pick-up hands in, while the pot manager sets its
  // first-move flag for NO_1.
  if (q->IsSetSubStepFlagON(mainQueType, M::kFirstMoveSubStep) && q->IsSetSubStepFlagON(mainQueType, M::kStepTwoSubStep)) {
    q->SetMainQueStep(mainQueType, ArchiveMainStep);
  }
}
