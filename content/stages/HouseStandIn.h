#pragma once
// What the stand-in sub-stages of stage id 1 (the house) add to the common stand-in
// stage: doors between the sub-stages, a move-at event, a touchable object, tap points
// for demo scripts, spawn points, and the stage music, ambient loop and effect group on
// the stage manager (sub-stages 0 and 1 share both loops, sub-stage 2 has none).
//   door_StandIn_NN                 a door to sub-stage NN (under "Obj")
//   obj_StandIn_MoveAt              a move-at event, its target "obj_StandIn_MoveAt_Target"
//   obj_StandIn_TouchObj            tagged "Field_TouchObejct"
//   tap_StandIn_Ground_A, _B        points on the ground in front of the wall
//   PigmentPlace/pos_Pigment_0N     spawn points 0 to 5
// Sub-stage 0 only, under "Obj":
//   obj_Vase                        switched off by "seq_StandIn_Walk"
//   bln_StandIn_Coin                the coin balloon (HouseStandInCoin.h)
//   exit_StandIn                    clears the stage
//   tch_StandIn_Seq, _SeqStuck      event sequences (HouseStandInSequence.h)
// The extra stages add "ExStage/Set_0N/itm_StandIn_ExClear", each clearing its extra stage.
#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

class scr_03_96_StageManagerCtrl;

namespace content::standin {

inline constexpr const char* kHouseBgm = "Sounds/snd_03_02_bgm_House";
inline constexpr const char* kHouseEnv = "Sounds/snd_03_02_env_House";
inline constexpr const char* kHouseMixerGroup = "Stage_03_02";

void AddHouseStandInPieces(engine::SceneBuilder& b, int sub, scr_03_96_StageManagerCtrl& mgr);
void AddHouseExStagePieces(engine::SceneBuilder& b);

}  // namespace content::standin
