#pragma once
// The berth's bed: once sub-steps 2 and 4 of the use's quest are both set, the use raises
// that quest to its step.
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"

class scr_03_04_UseItemAddProc_BehCtrl : public scr_03_95_UseItemAddProcBaseCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  MAIN_Q_STEP ArchiveMainStep = MAIN_Q_STEP::STEP_01;

  void Func_OnClick(scr_03_91_FieldManagerCtrl* hub, MAIN_Q_TYPE type);

 protected:
  void OnCreate() override;
};
