#pragma once
// The toy dog of stage 2: a push-order puzzle that shows its default look (the sleeping
// dog) on the frame it is solved, as the reset switch would.
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"

class scr_03_02_PzllAddProc_ToyDogPzlCtrl : public scr_03_95_PzlAddProc_PushOrderPzlCtrl {
 public:
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
};
