#pragma once
// The battery: taking it marks sub-step 0 of quest 3.
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"

class scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl : public scr_03_95_GetItemAddProcBaseCtrl {
 public:
  static constexpr int SUB_STEP_GET_BATTERY = 0;

  void Func_OnClick(scr_03_91_FieldManagerCtrl* hub);

 protected:
  void OnCreate() override;
};
