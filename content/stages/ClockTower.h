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
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddClockTowerPots(engine::SceneBuilder& b);

}  // namespace content::standin
