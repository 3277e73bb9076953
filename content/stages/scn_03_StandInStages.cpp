// Stand-in stage scenes for every stage and extra-stage scene of the field's tables that
// no other content builds: the stand-in ramp with its camera, root "StageManager" with
// the stage's manager (its Stage and SubStage), the start marker "Field_StartPos", two
// arrival markers "Field_MovePos_00" and "_01", and root "Obj" with a sign (sprite view),
// a sound post (audio source) and a box. Stage id 1's scenes add their own pieces on top
// (content/stages/HouseStage.h); extra-stage scenes add the extra-stage manager with four
// object sets. The tutorial's scene is authored on its own (scn_03_10_Tutorial.cpp).
#include <string>

#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/FieldStandInCharaPieces.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/audio/Source.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {
namespace {
using Hub = scr_03_91_FieldManagerCtrl;
using Stage = scr_03_96_StageManagerCtrl;

struct StandInRow {
  int stage = 0;
  int sub = 0;
  bool ex = false;
};

engine::NodeBuilder Marker(engine::SceneBuilder& b, const char* name, float x, float z, float yawDeg) {
  const standin::StageLayout l;
  return b.Root(name).Pos({x, standin::GroundHeight(l, z), z}).Rot({0.0f, yawDeg, 0.0f});
}

// Root "ExStage" with one set per extra stage ("Set_00" to "Set_03", each with an object
// "obj_ExStage_0N"); sets 1 and 3 have a start place of their own ("Field_ExStartPos"),
// sets 0 and 2 keep the scene's.
void AddExStageSets(engine::SceneBuilder& b) {
  using Ex = scr_03_96_ExStageManagerCtrl;
  const standin::StageLayout l;
  std::vector<Ex::ExStageUseObject_I> sets(Ex::kExStageCount);
  auto root = b.Root("ExStage");
  for (int i = 0; i < Ex::kExStageCount; ++i) {
    const std::string n = "0" + std::to_string(i);
    auto set = root.Child("Set_" + n);
    const float x = -4.5f + 3.0f * static_cast<float>(i);
    sets[static_cast<size_t>(i)].m_aryUseObjects = {set.Child("obj_ExStage_" + n).Pos({x, 1.0f, 5.0f}).node()};
    if (i % 2 == 1) {
      sets[static_cast<size_t>(i)].m_CharaStartPlace =
          set.Child("Field_ExStartPos").Pos({x, standin::GroundHeight(l, 2.5f), 2.5f}).node();
    }
  }
  b.Root("ExStageManager").Add<Ex>([&](Ex& m) { m.ArrayExStageUseObj = sets; });
}

void BuildStandInStage(engine::SceneBuilder& b, const StandInRow& r, const standin::StageLayout& l = {}) {
  standin::AddStandInStage(b, l);
  auto start = Marker(b, "Field_StartPos", 0.0f, 1.5f, 0.0f);
  auto move0 = Marker(b, "Field_MovePos_00", -5.0f, 2.0f, 90.0f);
  auto move1 = Marker(b, "Field_MovePos_01", 5.0f, 2.0f, -90.0f);
  auto obj = b.Root("Obj");
  obj.Child("obj_StandIn_Sign").Pos({-2.5f, 1.0f, 4.0f}).Add<engine::render::SpriteView>(
      [](engine::render::SpriteView& v) {
        v.SetSize({1.0f, 1.0f});
        v.SetColor({0.85f, 0.75f, 0.45f, 1.0f});
      });
  obj.Child("obj_StandIn_Sound").Pos({2.5f, 1.0f, 4.0f}).Add<engine::audio::Source>([](engine::audio::Source& s) {
    s.SetMinDistance(1.0f);
    s.SetMaxDistance(12.0f);
  });
  obj.Child("obj_StandIn_Box").Pos({0.0f, 1.0f, 6.0f});
  auto startNode = start.node();
  auto moves = std::vector<engine::Ref<engine::Node>>{move0.node(), move1.node()};
  const auto footSteps = standin::AddStandInFootSteps(b);
  standin::AddStandInTreBox(b);
  b.Root("StageManager").Add<Stage>([&](Stage& m) {
    m.PlayerFootStepEffList = footSteps;
    m.CharNotDoorOpenBalloonSprite = standin::StandInNotDoorOpenSprite();
    m.Stage = static_cast<Stage::eFieldStageID>(r.stage);
    m.SubStage = static_cast<Stage::eSUB_STAGE>(r.sub);
    m.PlayerStartTransform = startNode;
    m.ArrayPlayerMoveStageTransform = moves;
  });
  if (r.ex) AddExStageSets(b);
}

void RegisterTable(const fieldtables::StageRows& table, bool ex) {
  for (size_t s = 0; s < table.size(); ++s) {
    for (size_t sub = 0; sub < table[s].size(); ++sub) {
      const std::string& name = table[s][sub].m_strStageScnName;
      // A stage authored elsewhere keeps its own scene.
      if (engine::Content::Find<engine::SceneKind>(name)) continue;
      const StandInRow r{static_cast<int>(s), static_cast<int>(sub), ex};
      engine::Content::Scene(name, [r](engine::SceneBuilder& b) { BuildStandInStage(b, r); });
    }
  }
}
}  // namespace

void standin::BuildStandInStageScene(engine::SceneBuilder& b, int stage, int sub, bool ex) {
  BuildStandInStage(b, StandInRow{stage, sub, ex});
}

void standin::BuildStandInStageScene(engine::SceneBuilder& b, int stage, int sub, bool ex, const StageLayout& l) {
  BuildStandInStage(b, StandInRow{stage, sub, ex}, l);
}

void RegisterStandInStageScenes() {
  RegisterTable(Hub::ArrayStageScnInfoList(), false);
  RegisterTable(Hub::ArrayExStageScnInfoList(), true);
}

}  // namespace content
