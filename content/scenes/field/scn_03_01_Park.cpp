// "scn_03_01_Park", stage id 0's only sub-stage: the stand-in ramp, walls, camera and
// foot steps, the start and arrival markers, the classified roots ("Obj", "Question",
// "TreBox", "Cat", "CatWalk", "MapSequence", "BG") and the unclassified ones
// ("Objects", "Sequence", "StageMng", "Dummy_Chara"), the stage manager with the Park's
// art, item sprites, loaders and map director. Each further piece of Park content is
// one call at the end of BuildParkStage.
#include "content/scenes/Scenes.h"
#include "content/scenes/field/ParkObjects.h"
#include "content/scenes/field/ParkStageArt.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/FieldStandInCharaPieces.h"
#include "content/stages/ParkBalloons.h"
#include "content/stages/ParkCat.h"
#include "content/stages/ParkGetUse.h"
#include "content/stages/ParkKiosk.h"
#include "content/stages/ParkLoaders.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/TrackKindsSet.h"
#include "content/stages/ParkSmallEvents.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
using Stage = scr_03_96_StageManagerCtrl;

constexpr const char* kParkMixerGroup = "Stage_03_01";
constexpr float kParkRarePigmentRatio = 7.0f;  // the start puts 5 in its place

engine::NodeBuilder Marker(engine::SceneBuilder& b, const char* name, float x, float z, float yawDeg) {
  const standin::StageLayout l;
  return b.Root(name).Pos({x, standin::GroundHeight(l, z), z}).Rot({0.0f, yawDeg, 0.0f});
}

void BuildParkStage(engine::SceneBuilder& b) {
  standin::AddStandInStage(b);
  const auto footSteps = standin::AddStandInFootSteps(b);
  auto start = Marker(b, "Field_StartPos", 0.0f, 1.5f, 0.0f);
  auto move0 = Marker(b, "Field_MovePos_00", -5.0f, 2.0f, 90.0f);
  auto move1 = Marker(b, "Field_MovePos_01", 5.0f, 2.0f, -90.0f);

  park::AddParkObjects(b.Root("Obj"));
  b.Root("Question");
  standin::AddStandInTreBox(b);
  park::AddParkCatRoots(b);
  const auto mapDirector = park::AddParkMapSequence(b);
  b.Root("BG");
  b.Root("Objects");
  b.Root("Sequence");
  auto mng = b.Root("StageMng");
  park::AddParkDummyChara(b);

  standin::AddParkLoaders(b, mng);
  const auto art = park::AddParkStageArt(mng);
  park::AddParkItemSprites(mng);
  mng.Add<Stage>([&](Stage& m) {
    m.Stage = Stage::eFieldStageID::_01;
    m.SubStage = Stage::eSUB_STAGE::_00;
    m.PlayerStartTransform = start.node();
    m.ArrayPlayerMoveStageTransform = {move0.node(), move1.node()};
    m.PlayerFootStepEffList = footSteps;
    m.CharNotDoorOpenBalloonSprite = standin::StandInNotDoorOpenSprite();
    m.ArrayRecommendMainQueType = {Stage::MAIN_Q_TYPE::NO_1, Stage::MAIN_Q_TYPE::NO_2, Stage::MAIN_Q_TYPE::NO_3,
                                   Stage::MAIN_Q_TYPE::NO_4, Stage::MAIN_Q_TYPE::CAT};
    m.RarePigmentArriveRatio = kParkRarePigmentRatio;
    m.AudioMixerGrp = engine::audio::AudioSystem::Get().DefineGroup(kParkMixerGroup);
    m.StageCommonInfo = art;
    m.ArrayMapObjectPlayables = {mapDirector};
  });

  // Park content of later pieces, one call each.
  standin::AddParkBalloons(b);
  standin::AddParkGetUse(b);
  standin::AddParkPuzzles(b);
  standin::AddParkTrackKinds(b);
  standin::AddParkSmallEvents(b);
  standin::AddParkCat(b);
  standin::AddParkKiosk(b);
}
}  // namespace

void RegisterParkStageScene() {
  park::RegisterParkAnimators();
  engine::Content::Scene("scn_03_01_Park", BuildParkStage);
}

}  // namespace content
