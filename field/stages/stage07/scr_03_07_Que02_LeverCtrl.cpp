/*
 * A lever whose seat need is unmet returns early, so its objects keep their last state instead of
 * being hidden.
 */
#include "field/stages/stage07/scr_03_07_Que02_LeverCtrl.h"

#include "platform/core/Node.h"

void scr_03_07_Que02_LeverCtrl::CallUpdate(Dir leverDir, Seat coreGearSetPos) {
  if (NeedCoreGearPos != Seat::NONE && NeedCoreGearPos != coreGearSetPos) return;
  if (engine::Node* up = Object_LeverUP.Get()) up->Activate(leverDir == Dir::UP);
  if (engine::Node* down = Object_LeverDOWN.Get()) down->Activate(leverDir == Dir::DOWN);
}
