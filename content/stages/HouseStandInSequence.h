#pragma once
// The house stage's stand-in event sequences (sub-stage 0): two call-sequence events and
// their sequence objects, each with a walk marker and the character binder.
//   tch_StandIn_Seq        boots "seq_StandIn_Walk"; its marker stands in the open; the
//                          sequence switches "Obj/obj_Vase" off and opens the coin balloon
//   tch_StandIn_SeqStuck   boots "seq_StandIn_Stuck"; its marker lies inside the front
//                          wall, where a walk into the wall gets stuck
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddHouseStandInSequences(engine::SceneBuilder& b);

}  // namespace content::standin
