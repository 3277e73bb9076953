#pragma once
// The Park's balloons (stage id 0, first sub-stage), all open at load, each drawn with
// its sprite of the sheet kParkBalloonSheet (lines of the field's sprite-info list,
// loaded by the stage's sprite loaders) and a 2D box the field camera casts at:
//   Obj/Signpost/bln_Signpost   advances quest 0 to step 1 and sub-step 0 at the tap;
//                               its sequence "seq_03_01_Signpost" switches Obj/Lamp on
//   Obj/Bench/bln_Bench         advances quest 0 to step 2 and sub-step 1 when its 2 s
//                               sequence completes; closes with a 0.3 s shrink
//   Obj/Well/bln_Well           a plain balloon without sequences
//   tap_Park_Ground             a point on the ground away from every balloon
// A touch outside closes every open balloon; a tap on the sign under each
// ("<object>_Sign") opens it again.
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

inline constexpr const char* kParkBalloonSheet = "Field/Park/spr_03_01_Park_Balloons";

void AddParkBalloons(engine::SceneBuilder& b);

}  // namespace content::standin
