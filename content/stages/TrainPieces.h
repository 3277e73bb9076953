#pragma once
// Pieces the four cars of the train (stage id 3) share on the stand-in ground:
//   TrainView(b)                 the view fixed across the car, arrivals in front
//   TrainDoor(b, "Door_Din", ...) a door with its stage-change icon "icn_Door_Din", the
//                                area that shows it and the walk-to mark "mk_Door_Din"
//   Pop(seqs, "seq_...", s, n)   a sequence that pops the node for s seconds
//   GetBalloon(...)              an object with its get-item balloon for a keyword
//   BalloonLook(bln, size)       the plain balloon picture behind a balloon's own pieces
#include <string>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"

class scr_03_95_TEC_BalloonGetItemCtrl;

namespace content::standin::train {

inline constexpr int kTrainStage = 3;

// The camera keeps x 0 (the whole car in view); arrivals 0 and 1 stand in front, either
// side of the start. Doors stand at the front right (x 1.0 to 4.0, depth 2.6), where the
// carousel leaves the ground free for a walk.
void TrainView(engine::SceneBuilder& b);
void TrainDoor(engine::SceneBuilder& b, const std::string& name, float x, float z, int sub, int arrival,
               const std::string& picture);
engine::Node* Pop(engine::NodeBuilder seqs, const std::string& name, double seconds, engine::Node* node);
void BalloonLook(engine::NodeBuilder bln, engine::Vec2 size);
// A sequence that switches the node off when it ends (a balloon closing after a use).
engine::Node* CloseSequence(engine::NodeBuilder seqs, const std::string& name, double seconds, engine::Node* node);
// "Obj/<name>" with "bln_<name>" handing out the item of `keyword` for `quest`.
scr_03_95_TEC_BalloonGetItemCtrl* GetBalloon(engine::SceneBuilder& b, engine::NodeBuilder seqs, const std::string& name,
                                             engine::Vec3 at, engine::Color colour, const std::string& picture,
                                             const std::string& keyword, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE quest);

// The four cars' own pieces (TrainStation.cpp, TrainBerth.cpp, TrainDining.cpp,
// TrainCabin.cpp).
void AddStationPieces(engine::SceneBuilder& b);
void AddBerthPieces(engine::SceneBuilder& b);
void AddDiningPieces(engine::SceneBuilder& b);
void AddCabinPieces(engine::SceneBuilder& b);

}  // namespace content::standin::train
