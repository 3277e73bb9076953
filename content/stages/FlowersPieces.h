#pragma once
// Stage 9's authored sub-stages on the stand-in stage; the garden (stage id 8,
// "scn_03_09_00_Flowers"):
//   Question/Tree/pzl_Tree   six tree panels, opened from Question/Tree; the defaults
//                            need three swaps (places 0-5, 2-3, 1-3); quest 2 step 2
//   Obj/Flower_0 .. _2       get-item balloons of a flower each; the last one's get sets
//                            sub-step 0 of quest 3
//   Obj/Watcher              the watcher and its sequence
//   Cats                     two cats on skinned stand-ins (one part hidden) with the
//                            stage's material
//   Obj/End/icn_End          the stage-end icon (quest 4 from step 3), the cats hook as
//                            its hook and a 2 s closing sequence
//   Obj/Stubble/bln_Stubble  the stubble windows: apple, ball, apple (quest 1 sub-step 0);
//                            the apples, the ball and a berry to pick; the key the solved
//                            windows show, whose get takes quest 3 to step 4
//   Obj/WinBtn/bln_WinBtn    the button windows: pink, purple (quest 4 step 1; the purple
//                            slot's use marks sub-step 2); the two buttons to pick
//   TreBox                   the treasure flag on the box's completion timeline
//   Obj/door_StandIn_01      to the question room
// and its second (stage id 8, "scn_03_09_01_Flowers"):
//   Question/Honeycomb/pzl_Honeycomb  ten cells, the fixed piece on MID_2 and nine pieces
//                            (quest 4 step 2)
//   Question/WinBall/pzl_WinBall      five balls, five slots, the reset (quest 4 step 3)
//   Obj/door_StandIn_00      back to the garden
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddFlowersTrees(engine::SceneBuilder& b, engine::NodeBuilder seqs);
void AddFlowersEnd(engine::SceneBuilder& b, engine::NodeBuilder seqs);
void AddFlowersSlots(engine::SceneBuilder& b, engine::NodeBuilder seqs);
void AddFlowersQuestion(engine::SceneBuilder& b, engine::NodeBuilder seqs);
// The sheet of the slots' pictures; the field sprite list names its sprites.
inline constexpr const char* kFlowersSlotSheet = "Field/Flowers/spr_03_09_Flowers_Slots";

}  // namespace content::standin
