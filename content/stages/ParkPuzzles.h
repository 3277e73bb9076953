#pragma once
// The Park's stage puzzles (stage id 0, first sub-stage):
//   Obj/Gardener/bln_Gardener        call-sequence balloon, open at load; its sequence
//                                    opens the flowerbed's puzzle balloon
//   Question/Flowerbed/bln_Flowerbed placement puzzle over "sw_Tulip" (animated, 3
//                                    panels, 0 -> 2), "sw_Dial" (rotating, 4, 0 -> 1),
//                                    "sw_Sign" (sprites, 3, 1 -> 0) and "sw_Reset"; solved:
//                                    quest 1 step 2 sub-step 3, the balloon closes,
//                                    Obj/Flowers on and Obj/Weeds off
//   Question/Bells                   push-order puzzle [2, 0, 1] over "bell_0" .. "bell_2"
//                                    with "bell_Reset"; solved: quest 1 step 3
//   Question/Stones                  stepwise push-order [1, 2, 0] over "stone_0" ..
//                                    "stone_2", a sequence per switch and step
// Every switch is tapped through a 2D box and has a press sound.
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/SceneBuilder.h"

namespace engine::anim {
class Clip;
}

namespace content::standin {

void AddParkPuzzles(engine::SceneBuilder& b);

// Pieces the two puzzle files share.
namespace parkpzl {
// The scene's "Sequence" root, made when no earlier piece made it.
engine::NodeBuilder SequenceRoot(engine::SceneBuilder& b);
// A sequence under seqRoot whose one animation track plays clip on node.
engine::NodeBuilder ClipSequence(engine::NodeBuilder seqRoot, const std::string& name, double seconds,
                                 std::shared_ptr<engine::anim::Clip> clip, engine::Node* node);
// A panel of the given colour and size with the pointer's 2D box.
engine::NodeBuilder Panel(engine::NodeBuilder n, engine::Vec2 size, engine::Color color);
// A sign of the given size drawn with the picture "spr_03_01_Park_Sign_<name>" of the
// picture table, with the pointer's 2D box.
engine::NodeBuilder Sign(engine::NodeBuilder n, engine::Vec2 size, const std::string& name);
// A field sound on the node with a generated tone, for a switch's PushSEData.
void AddPushSE(engine::NodeBuilder n, const char* clipName);
// The switch animator "Objects/Animators/ant_03_95_Pzl_Switch" on the node.
void AddSwitchAnimator(engine::NodeBuilder n);
// A tap on `tap` plays "seq_03_01_<name>_Show", which switches `balloon` on: a balloon
// a tap elsewhere closed (and the record stores closed) opens again from its object.
void AddBalloonOpener(engine::NodeBuilder tap, engine::NodeBuilder seqRoot, const std::string& name,
                      engine::Node* balloon);

void AddFlowerbed(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder que,
                  engine::NodeBuilder seqRoot);
void AddBellsAndStones(engine::NodeBuilder que, engine::NodeBuilder seqRoot);
}  // namespace parkpzl

}  // namespace content::standin
