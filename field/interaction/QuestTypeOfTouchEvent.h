#pragma once
// The quest a touch event stands for when it boots a sequence that hands out an item:
// the MainQueType of a quest action icon, else of a balloon; NONE for any other event
// and for none.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"

class scr_03_95_TouchEventBaseCtrl;

namespace fieldinteraction {

scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE QuestTypeOf(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl);

}  // namespace fieldinteraction
