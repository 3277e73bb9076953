#pragma once
// The get-item hook of the entrance: a pick-up while sub-steps 7 and 1 of its quest are
// both set raises the quest to ArchiveMainStep (the first pot move came before the
// sub-step 1 that would have raised it at once).
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"

class scr_03_07_GetItemAddProc_BehCtrl : public scr_03_95_GetItemAddProcBaseCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void OnClick(scr_03_91_FieldManagerCtrl* fieldMng, scr_03_95_TouchEventBaseCtrl* touchEvent, MAIN_Q_TYPE mainQueType,
               scr_03_95_GetItemCtrl* getItem);

  MAIN_Q_STEP ArchiveMainStep = MAIN_Q_STEP::STEP_02;

 protected:
  void OnCreate() override;
};
