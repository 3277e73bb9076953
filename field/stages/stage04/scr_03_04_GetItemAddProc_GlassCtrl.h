#pragma once
// The dining car's glass: taking it notes which order came first (sub-step 9 of quest 4
// when the waiter was heard before, 10 when not) and marks sub-step 4 of quest 3 and
// sub-step 0 of quest 2.
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"

class scr_03_04_GetItemAddProc_GlassCtrl : public scr_03_95_GetItemAddProcBaseCtrl {
 public:
  void Func_OnClick(scr_03_91_FieldManagerCtrl* hub);

 protected:
  void OnCreate() override;
};
