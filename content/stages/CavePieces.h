#pragma once
// Stage 8's authored sub-stages (stage id 7), each on the stand-in stage:
//   scn_03_08_00_Gate     the gate hook over Gate/Gate_1 .. Gate_4 (records out of quest
//                         order), the cave icon Obj/Cave/icn_Cave (quest 1 to step 1,
//                         a sound, to sub-stage 1) and the door to the question room
//   scn_03_08_01_00_Liv   the beaver (front and back balloons with their processes, the
//                         beaver icon), pickups of the blunt pencil and the crank, the
//                         press-order switches Question/PushSw/pzl_PushSw [2, 0, 1]
//                         (quest 1 step 2) and the door to the prairie
//   scn_03_08_02_Pra      the stump's balloon, pickups of the acorn, branch, bell and
//                         acorn set, the door back to the gate
//   scn_03_08_03_00_Frst  the forest hook over five object lists
//   scn_03_08_04_ORoom    the weather dial, the plug board and the sliders (quest 4)
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

class scr_03_95_BlnMul_AddProc_UseItemCtrl;
class scr_03_95_BlnMul_AddProc_GeItemCtrl;

namespace content::standin {

void AddCaveGate(engine::SceneBuilder& b);
void AddCaveLiving(engine::SceneBuilder& b);
void AddCavePrairie(engine::SceneBuilder& b);
void AddCaveForest(engine::SceneBuilder& b);

namespace cave {
inline constexpr int kStage = 7;
// Quest 1's step from which its gate counts as cleared; the press-order switches reach it.
inline constexpr int kGateOneClearStep = 2;

// A sequence under seqs whose activation tracks leave each node on or off at its end.
engine::NodeBuilder ShowSequence(engine::NodeBuilder seqs, const std::string& name, double seconds,
                                 const std::vector<std::pair<engine::Node*, bool>>& shows);
// A door to sub-stage `to` under obj, arriving at marker `arrival` there.
void Door(engine::NodeBuilder obj, int to, int arrival, engine::Vec3 at);
// A get-item balloon on an object that hands out the item of the keyword.
engine::NodeBuilder Pickup(engine::NodeBuilder obj, engine::NodeBuilder seqs, const std::string& name,
                           const std::string& keyword, engine::Vec3 at, const std::string& picture);
// A tappable panel child with a touch event, drawn with its picture.
engine::NodeBuilder Button(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                           const std::string& picture);
// A trigger box on "Ignore Raycast" for an action icon's area.
engine::NodeBuilder IconArea(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, float scale);
// Balloon processes, each on a child "proc_<name>" of the balloon: a use of the item of
// the keyword that shows objects, a hand-out that hides objects.
scr_03_95_BlnMul_AddProc_UseItemCtrl* UseProc(engine::NodeBuilder bln, const std::string& name, const char* keyword,
                                             std::vector<engine::Ref<engine::Node>> shows);
scr_03_95_BlnMul_AddProc_GeItemCtrl* GetProc(engine::NodeBuilder bln, const std::string& name, const char* keyword,
                                            std::vector<engine::Ref<engine::Node>> hides = {});
template <typename T>
T* Proc(engine::NodeBuilder bln, const std::string& name) {
  return bln.Child("proc_" + name).template Add<T>().Get();
}
// The icon's look: picture, 2D box and the action-icon animator.
void IconLook(engine::NodeBuilder icon, const std::string& picture);

// The question room's three puzzles, each a puzzle balloon opened from its object under
// "Question" and shown over the middle of the room:
//   Question/Weather/pzl_Weather  the dial; code SUN, RAIN, SNOW, CLOUD; step 1
//   Question/Plug/pzl_Plug        five plugs, five sockets (2, 0, 4, 1, 3); step 2
//   Question/Slider/pzl_Slider    two sliders of five places (3 and 1); step 3
void AddWeather(engine::SceneBuilder& b, engine::NodeBuilder seqs);
void AddPlugBoard(engine::SceneBuilder& b, engine::NodeBuilder seqs);
void AddSliders(engine::SceneBuilder& b, engine::NodeBuilder seqs);
// The puzzle's object at x under "Question/<name>" and its closed balloon "pzl_<name>"
// over the room's middle, drawn with the picture.
engine::NodeBuilder PuzzleBalloon(engine::SceneBuilder& b, engine::NodeBuilder seqs, const std::string& name, float x,
                                  engine::Vec2 size, const std::string& picture);
// A balloon puzzle host of quest 4 at the step; solved, it closes.
void HostOnQuestFour(engine::NodeBuilder bln, engine::NodeBuilder seqs, int step);
}  // namespace cave

}  // namespace content::standin
