// Stage id 8's two sub-stages on the stand-in stage with their own pieces
// (content/stages/FlowersPieces.h).
#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/FlowersPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
// Every stage 9 item the carousel may show.
const std::vector<std::pair<int, std::string>> kItems = {
    {87, "spr_03_09_Itm_Apple"},   {88, "spr_03_09_Itm_Ball"},      {89, "spr_03_09_Itm_Berry"},
    {90, "spr_03_09_Itm_BtnPink"}, {91, "spr_03_09_Itm_BtnPurple"}, {92, "spr_03_09_Itm_Flower"},
    {95, "spr_03_09_Itm_Key"}};

void Register(const char* name, int sub, void (*add)(engine::SceneBuilder&, engine::NodeBuilder)) {
  engine::Content::Scene(name, [sub, add](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, 8, sub, false);
    // The pieces' touch events carry 2D boxes.
    if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
    standin::AddItemSprites(b.Node("StageManager"), kItems);
    // Everything lies within one view; the honeycomb is dragged on, so the view stays put.
    standin::HoldViewAcross(b);
    add(b, standin::parkpzl::SequenceRoot(b));
  });
}

void AddGarden(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  standin::AddFlowersTrees(b, seqs);
  standin::AddFlowersSlots(b, seqs);
  standin::AddFlowersEnd(b, seqs);
}
}  // namespace

void RegisterFlowersScenes() {
  Register("scn_03_09_00_Flowers", 0, AddGarden);
  Register("scn_03_09_01_Flowers", 1, standin::AddFlowersQuestion);
}

}  // namespace content
