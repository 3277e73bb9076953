/*
 * Hooks the use-item click so that it raises the clicked quest type to ArchiveMainStep once its
 * three sub-steps are set.
 */
#include "field/stages/stage02_03/scr_03_02_Que03_UseItemAddProc_BookShelfCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"

using B = scr_03_02_Que03_UseItemAddProc_BookShelfCtrl;

void B::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  // The callback keeps a Ref and checks it on each call, so a click arriving after the component
  // is gone does nothing.
  engine::Ref<B> self(this);
  m_fpOnClick = [self](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE type,
                       scr_03_95_UseItemCtrl*) {
    if (B* b = self.Get()) b->Func_OnClick(hub, type);
  };
}

void B::Func_OnClick(scr_03_91_FieldManagerCtrl* hub, MAIN_Q_TYPE type) {
  scr_03_91_FieldQueStepMngCtrl* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!steps) return;
  for (int bit = 0; bit < 3; ++bit) {
    if (!steps->IsSetSubStepFlagON(type, bit)) return;
  }
  steps->SetMainQueStep(type, ArchiveMainStep);
}
