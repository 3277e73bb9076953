// Stage id 8's first sub-stage on the stand-in stage with its own pieces
// (content/stages/FlowersPieces.h); the stand-in builder keeps building the second.
#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/FlowersPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"

namespace content {

void RegisterFlowersScenes() {
  engine::Content::Scene("scn_03_09_00_Flowers", [](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, 8, 0, false);
    // The pieces' touch events carry 2D boxes.
    if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
    standin::AddItemSprites(b.Node("StageManager"), {{92, "spr_03_09_Itm_Flower"}});
    auto seqs = standin::parkpzl::SequenceRoot(b);
    standin::AddFlowersTrees(b, seqs);
    standin::AddFlowersEnd(b, seqs);
  });
}

}  // namespace content
