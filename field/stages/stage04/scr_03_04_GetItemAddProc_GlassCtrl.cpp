/*
 * Hooks the get-item click so that taking the item sets one sub-step in each of quests 4, 3 and 2.
 */
#include "field/stages/stage04/scr_03_04_GetItemAddProc_GlassCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"

using G = scr_03_04_GetItemAddProc_GlassCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

void G::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  engine::Ref<G> self(this);
  m_fpOnClick = [self](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE,
                       scr_03_95_GetItemCtrl*) {
    if (G* g = self.Get()) g->Func_OnClick(hub);
  };
}

void G::Func_OnClick(scr_03_91_FieldManagerCtrl* hub) {
  Q* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!steps) return;
  // Quest 4 records which case applied: 9 if sub-step 8 was already set at the click, otherwise
  // 10. The other two flags do not depend on it.
  steps->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_4, steps->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_4, 8) ? 9 : 10);
  steps->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, 4);
  steps->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, 0);
}
