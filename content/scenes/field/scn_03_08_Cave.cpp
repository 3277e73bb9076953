// Stage id 7's authored sub-stages on the stand-in stage (content/stages/CavePieces.h
// lists their pieces); the stand-in builder keeps building the other four.
#include "content/animators/CaveAnimators.h"
#include "content/scenes/Scenes.h"
#include "content/stages/CavePieces.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
namespace cave = standin::cave;

// Every stage 8 item the carousel may show.
const std::vector<std::pair<int, std::string>> kItems = {
    {69, "spr_03_08_Itm_Acorn"},     {70, "spr_03_08_Itm_AcornBra"}, {73, "spr_03_08_Itm_Crank"},
    {84, "spr_03_08_Itm_Pencil"},    {85, "spr_03_08_Itm_PencilBrk"}, {113, "spr_03_08_Itm_Bell"},
    {114, "spr_03_08_Itm_AcornSet"}};

void Register(const char* name, int sub, void (*add)(engine::SceneBuilder&)) {
  engine::Content::Scene(name, [sub, add](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, cave::kStage, sub, false);
    // The pieces' touch events carry 2D boxes.
    if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
    standin::AddItemSprites(b.Node("StageManager"), kItems);
    add(b);
  });
}

void AddQuestionRoom(engine::SceneBuilder& b) {
  auto seqs = standin::parkpzl::SequenceRoot(b);
  cave::AddWeather(b, seqs);
  cave::AddPlugBoard(b, seqs);
  cave::AddSliders(b, seqs);
}
}  // namespace

void RegisterCaveScenes() {
  RegisterCaveAnimators();
  Register("scn_03_08_00_Gate", 0, standin::AddCaveGate);
  Register("scn_03_08_01_00_Liv", 1, standin::AddCaveLiving);
  Register("scn_03_08_02_Pra", 4, standin::AddCavePrairie);
  Register("scn_03_08_03_00_Frst", 5, standin::AddCaveForest);
  Register("scn_03_08_04_ORoom", 7, AddQuestionRoom);
}

}  // namespace content
