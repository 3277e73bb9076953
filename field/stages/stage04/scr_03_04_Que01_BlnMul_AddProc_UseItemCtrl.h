#pragma once
// A use-item choice of a multi-process balloon that raises its quest to
// Active_MainQueStep once every object of its list is shown (an empty list counts as all
// shown); with the step left at none it raises nothing.
#include <vector>

#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"

class scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl : public scr_03_95_BlnMul_AddProc_UseItemCtrl {
 public:
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void CallOnClick() override;

  std::vector<engine::Ref<engine::Node>> m_ListActiveGamneObj;
  MAIN_Q_STEP Active_MainQueStep = MAIN_Q_STEP::NONE;
};
