#pragma once
// The bookshelf of stage 2's third quest: once the three books are in (sub-steps 0, 1 and
// 2 of the quest), the use raises the quest to its step.
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"

class scr_03_02_Que03_UseItemAddProc_BookShelfCtrl : public scr_03_95_UseItemAddProcBaseCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  MAIN_Q_STEP ArchiveMainStep = MAIN_Q_STEP::STEP_01;

  void Func_OnClick(scr_03_91_FieldManagerCtrl* hub, MAIN_Q_TYPE type);

 protected:
  void OnCreate() override;
};
