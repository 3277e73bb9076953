#pragma once
// The clock tower's (stage id 6) pieces, one call per sub-stage scene of
// content/scenes/field/scn_03_07_ClockTower.cpp:
//   AddClockTowerPots  "scn_03_07_00_ClockTower_Ent": the two hanging pots with their
//                      counter pots, wires, barrels and step icons ("Obj/PotL/icn_Step<n>",
//                      "Obj/PotR/icn_Step<n>"), the pot manager "Question/Pots", the pot
//                      balloon "Obj/Pot/bln_Pot" with its four layouts, the ground that
//                      holds pot L (the scoop frees it), the ivy that holds pot R (the
//                      scissors), and the pick-ups of the scoop, the scissors, two keys,
//                      two small ices and the big ice
//   AddClockTowerGears "scn_03_07_01_ClockTower_Tw1": the gear machine "Question/Gears"
//                      with its gears, seats and their icons and gear balloons, the lever
//                      models, the 1F-left and 1F-right lever balloons, the lift icons,
//                      the key on its conveyor and the machine room's puzzle balloon
//   AddClockTowerFloor "scn_03_07_02_ClockTower_Tw2": the tilting floor "Question/Floor"
//                      with its red and blue buttons, the ball box, the lift and yellow
//                      button, the jewel and the window "Question/Window/pzl_Window"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddClockTowerPots(engine::SceneBuilder& b);
void AddClockTowerGears(engine::SceneBuilder& b);
void AddClockTowerFloor(engine::SceneBuilder& b);
// The window, part of the floor's sub-stage.
void AddClockTowerWindow(engine::SceneBuilder& b);

}  // namespace content::standin
