// Stage id 3's four sub-stages, each the stand-in stage of stage id 3 (ramp, camera,
// markers, roots, stage manager) with the view fixed across the car, the carousel's
// pictures of the stage's items and the car's own pieces (content/stages/TrainPieces.h):
//   "scn_03_04_00_Train_Sta"  panels, window keys, bench and rack; door to the berth
//   "scn_03_04_01_Train_Beh"  colour game, memo and bed; doors to station, dining car, cabin
//   "scn_03_04_02_Train_Din"  glass and waiter; door to the berth
//   "scn_03_04_03_Train_Cab"  suitcase, lamp and cabinet; door to the berth
// The story event in front of the station is the hub's (content/stages/scn_10_07_StageEvents.cpp).
#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/StagePieces.h"
#include "content/stages/TrainPieces.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
namespace train = standin::train;
using Hub = scr_03_91_FieldManagerCtrl;
using Builder = void (*)(engine::SceneBuilder&);

constexpr Builder kCars[] = {train::AddStationPieces, train::AddBerthPieces, train::AddDiningPieces,
                             train::AddCabinPieces};

void BuildTrainCar(engine::SceneBuilder& b, int sub) {
  standin::BuildStandInStageScene(b, train::kTrainStage, sub, false);
  // The pieces' touch events carry 2D boxes.
  if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
  train::TrainView(b);
  standin::AddItemSprites(b.Node("StageManager"), {{20, "spr_03_04_Itm_Panel_1"},
                                                   {21, "spr_03_04_Itm_Panel_2"},
                                                   {22, "spr_03_04_Itm_KeyBag"},
                                                   {23, "spr_03_04_Itm_Camera"},
                                                   {25, "spr_03_04_Itm_Magnifier"},
                                                   {26, "spr_03_04_Itm_MemoWhite"},
                                                   {27, "spr_03_04_Itm_Frame"}});
  kCars[sub](b);
}
}  // namespace

void RegisterTrainScenes() {
  const auto& row = Hub::ArrayStageScnInfoList()[static_cast<size_t>(train::kTrainStage)];
  for (size_t sub = 0; sub < row.size() && sub < std::size(kCars); ++sub) {
    const int s = static_cast<int>(sub);
    engine::Content::Scene(row[sub].m_strStageScnName, [s](engine::SceneBuilder& b) { BuildTrainCar(b, s); });
  }
}

}  // namespace content
