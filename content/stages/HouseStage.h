#pragma once
// Stage id 1's scenes, all from one builder: the three sub-stages "scn_03_02_00_House_Liv",
// "scn_03_02_01_House_Kit" and "scn_03_02_02_House_Kid", and their extra-stage scenes
// "scn_ex_03_02_0N_...". Each is the common stand-in stage (ramp, walls, far end, camera,
// markers, foot-step sets, stage manager) with the house's own pieces on it: doors,
// touch events, spawn points, the coin balloon, the vase and the exit on the sub-stages
// (HouseStandIn.h), the object sets and their clear items on the extra stages.
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

struct HouseStageParams {
  int sub = 0;
  bool ex = false;
};

void BuildHouseStage(engine::SceneBuilder& b, const HouseStageParams& p);

}  // namespace content::standin
