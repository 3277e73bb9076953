#pragma once
// What stage 8's balloons read and set through the hub: the sub-step flags of their own
// quest and the item selected in the carousel.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"

class scr_03_91_FieldManagerCtrl;

namespace stage08 {

bool IsFlag(const scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type, int n);
void SetFlag(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type, int n, bool on);
// The item code selected in the carousel; 0 without one.
int SelectedItem(const scr_03_91_FieldManagerCtrl* hub);

}  // namespace stage08
