#pragma once
// Stage 9's authored first sub-stage (stage id 8, "scn_03_09_00_Flowers") on the
// stand-in stage:
//   Question/Tree/pzl_Tree   six tree panels, opened from Question/Tree; the defaults
//                            need three swaps (places 0-5, 2-3, 1-3); quest 2 step 2
//   Obj/Flower_0 .. _2       get-item balloons of a flower each; the last one's get sets
//                            sub-step 0 of quest 3
//   Obj/Watcher              the watcher and its sequence
//   Cats                     two cats on skinned stand-ins (one part hidden) with the
//                            stage's material
//   Obj/End/icn_End          the stage-end icon (quest 2 from step 2), the cats hook as
//                            its hook and a 2 s closing sequence
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddFlowersTrees(engine::SceneBuilder& b, engine::NodeBuilder seqs);
void AddFlowersEnd(engine::SceneBuilder& b, engine::NodeBuilder seqs);

}  // namespace content::standin
