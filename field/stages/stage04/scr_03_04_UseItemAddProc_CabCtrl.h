#pragma once
// The cabin's cabinet: a use with sub-steps 8 and 10 of its quest set also marks 9 (the
// glass was taken before the waiter spoke); with 2, 7 and 8 all set it raises the quest
// to its step.
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"

class scr_03_04_UseItemAddProc_CabCtrl : public scr_03_95_UseItemAddProcBaseCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  MAIN_Q_STEP ArchiveMainStep = MAIN_Q_STEP::STEP_01;

  void Func_OnClick(scr_03_91_FieldManagerCtrl* hub, MAIN_Q_TYPE type);

 protected:
  void OnCreate() override;
};
