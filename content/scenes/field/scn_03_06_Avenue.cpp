// Stage id 5's three sub-stages, each the stand-in stage of stage id 5 (ramp, camera,
// markers, roots, stage manager) with the stage's own pieces:
//   "scn_03_06_00_Avenue_Plz"  the plaza: Obj/ForestPath/icn_ForestPath changes to the
//                              forest (its story event plays first), walk-to point
//                              Markers/mk_ForestPath; the plaza's own pieces
//   "scn_03_06_01_Avenue_Lst"  the phantom forest (content/stages/Forest.h), on a ground
//                              whose two walls stand in its front corners
//   "scn_03_06_02_Avenue_Fls"  the goal's arrival
#include "content/animators/PlazaAnimators.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/field/AvenuePlaza.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/Forest.h"
#include "content/stages/ForestPieces.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
using Stage = scr_03_96_StageManagerCtrl;
constexpr int kAvenue = 5;

// The wall carries the input window; the not-over wall stands in the far corner, clear
// of the statues, the candle trees and the lantern.
standin::StageLayout PlazaLayout() {
  standin::StageLayout l;
  l.wallX0 = -1.9f, l.wallX1 = 1.9f, l.wallZ0 = 4.6f, l.wallZ1 = 5.0f;
  l.notOverX0 = 7.0f, l.notOverX1 = 7.8f, l.notOverZ0 = 7.3f, l.notOverZ1 = 7.6f;
  return l;
}

standin::StageLayout ForestLayout() {
  standin::StageLayout l;
  l.wallX0 = -7.9f, l.wallX1 = -7.4f, l.wallZ0 = 0.1f, l.wallZ1 = 0.5f;
  l.notOverX0 = 7.4f, l.notOverX1 = 7.9f, l.notOverZ0 = 0.1f, l.notOverZ1 = 0.5f;
  return l;
}

void AddForestPath(engine::SceneBuilder& b) {
  auto path = b.Node("Obj").Child("ForestPath").Pos(forest::Ground(5.5f, 2.6f));
  forest::Picture(path.Child("Trees").Pos({0.0f, 0.6f, 0.2f}), {1.4f, 1.2f}, "spr_03_06_Plz_ForestPath");
  auto area = forest::TriggerBox(path, "area_ForestPath", {0.0f, 0.5f, 0.0f}, {1.6f, 1.6f, 1.6f});
  forest::Icon<scr_03_95_TEC_ActionIconStgChgCtrl>(path, "icn_ForestPath", {0.0f, 1.6f, -0.3f},
                                                   "spr_03_06_Plz_Icn_Forest",
                                                   [&](scr_03_95_TEC_ActionIconStgChgCtrl& c) {
                                                     c.EnableArea_Object = area.node();
                                                     c.StageChange.SubStageSceneIndex = Stage::eSUB_STAGE::_01;
                                                     c.StageChange.CharTransformIndex = 0;
                                                     c.StageChange.FadeOutTime = 0.3f;
                                                     c.StageChange.FadeInTime = 0.3f;
                                                   });
  standin::RootNamed(b, "Markers").Child("mk_ForestPath").Pos(forest::Ground(5.5f, 2.2f));
}
}  // namespace

void RegisterAvenueScenes() {
  RegisterPlazaAnimators();
  engine::Content::Scene("scn_03_06_00_Avenue_Plz", [](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, kAvenue, 0, false, PlazaLayout());
    if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
    AddForestPath(b);
    avenue::AddPlazaPieces(b);
  });
  engine::Content::Scene("scn_03_06_01_Avenue_Lst", [](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, kAvenue, 1, false, ForestLayout());
    if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
    forest::AddForest(b);
  });
  engine::Content::Scene("scn_03_06_02_Avenue_Fls", [](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, kAvenue, 2, false);
  });
}

}  // namespace content
