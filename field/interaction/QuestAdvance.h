#pragma once
// The common success rule of stage objects: raise the quest's step when both the quest
// and the step are set, then switch on the achieved sub-step flag. Every kind that
// succeeds (balloons, puzzles, item rules) calls it; under --trace each call that
// reaches the quest steps writes "field advance <quest> <step> <sub-step>".
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"

class scr_03_91_FieldManagerCtrl;

namespace fieldinteraction {

void AdvanceQuest(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type,
                  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP step,
                  const scr_03_91_FieldQueSubStepAchieveInfoI& subStep);

}  // namespace fieldinteraction
