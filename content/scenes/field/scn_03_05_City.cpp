// Stage id 4's "scn_03_05_City": the stand-in stage of stage id 4 (ramp, camera, markers,
// roots, stage manager) with the whole street in view, the carousel's pictures of the
// battery and the empty cup, and the city's pieces (content/stages/CityPieces.h): the
// battery, the cup, the signal button and the two power boards.
#include "content/animators/CityAnimators.h"
#include "content/scenes/Scenes.h"
#include "content/stages/CityPieces.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/StagePieces.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
constexpr int kCity = 4;
}  // namespace

void RegisterCityScenes() {
  RegisterCityAnimators();
  engine::Content::Scene("scn_03_05_City", [](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, kCity, 0, false);
    // The pieces' touch events carry 2D boxes.
    if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
    standin::HoldViewAcross(b);
    standin::AddItemSprites(b.Node("StageManager"), {{30, "spr_03_05_Itm_Battery"}, {33, "spr_03_05_Itm_CupEmpty"}});
    standin::city::AddCityPieces(b);
  });
}

}  // namespace content
