#pragma once
// The character scene on the stand-in stage, driven by a hub whose neighbours are the
// hub tests' recording stand-ins: the hub steps the character each frame and pauses it,
// the engine runs its fixed steps. A probe after the character records every fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/models/CharaModels.h"
#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "platform/core/Find.h"
#include "platform/nav/Agent.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {

using Chara = scr_03_92_FieldCharaCtrl;
using engine::Vec3;

// One fixed step as the character left it.
struct StepRec {
  float rotDelta = 0.0f;
  Vec3 velocity{0.0f};
  float speed() const { return engine::Length(velocity); }
};

struct StepProbe : engine::Component {
  engine::Ref<Chara> chara;
  std::vector<StepRec> steps;
  int ExecutionPriority() const override { return 1000; }
  void OnFixedStep() override {
    Chara* c = chara.Get();
    auto* b = c && c->node() ? c->node()->Get<engine::physics3d::Body3D>() : nullptr;
    steps.push_back({c ? c->m_fRotMoveDelta : 0.0f, b ? b->Velocity() : Vec3(0.0f)});
  }
};

class FieldCharaTest : public FieldHubTest {
 public:
  using FieldHubTest::hub;
  using FieldHubTest::stage;
  using wftest::EngineTest::E;
  using wftest::EngineTest::RunFrames;
  using wftest::EngineTest::RunUntil;

 protected:
  void SetUp() override {

    FieldHubTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    content::RegisterCharaAnimator();
    content::RegisterCharaModels();
    content::RegisterFieldCharScene();
    engine::Content::Scene("stage_standin", [](engine::SceneBuilder& b) { content::standin::AddStandInStage(b); });
    engine::Scenes::Load("stage_standin");
    engine::Scenes::Load("03_92_FieldChar");
    ASSERT_TRUE(RunUntil([] { return engine::Exists<Chara>() && engine::FindFirst<Chara>()->HasStarted(); }, 10));
    chara = engine::FindFirst<Chara>();
    LoadStage();
    hub->m_pCharCtrl = chara;
    probe = engine::Node::Create("probe")->Add<StepProbe>();
    probe->chara = chara;
    Place({0, 0, 1}, 0.0f);
  }

 public:

  // On the ground at x and z, facing yawDeg from +z.
  void Place(Vec3 at, float yawDeg) {
    at.y = Ground(at.z);
    chara->SetTransform(at, engine::AxisAngle(engine::axis::Up, yawDeg));
    RunFrames(1);
    probe->steps.clear();
  }
  static float Ground(float z) { return content::standin::GroundHeight(content::standin::StageLayout{}, z); }
  Vec3 Pos() const { return chara->node()->Position(); }
  // A ground point relative to the character's x and z.
  Vec3 Ahead(float dx, float dz) const {
    const Vec3 p = Pos() + Vec3(dx, 0, dz);
    return {p.x, Ground(p.z), p.z};
  }
  void Move(Vec3 to, bool nav = false, Chara::eMOVE_CTRL_LIST type = Chara::eMOVE_CTRL_LIST::SWIPE,
            MoveType kind = MoveType::GROUND) {
    chara->ReqMoveAtPos(MoveAtPosI(to, kind, nullptr), nav, false);
    chara->SetMoveType(type);
  }
  bool RunUntilArrived(int maxFrames) {
    return RunUntil([&] { return chara->IsArriveAtPos(); }, maxFrames);
  }
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : trace) {
      auto at = l.find(": ");
      if (at != std::string::npos && l.compare(at + 2, prefix.size(), prefix) == 0) out.push_back(l.substr(at + 2));
    }
    return out;
  }

  std::vector<std::string> trace;
  engine::Ref<Chara> chara;
  engine::Ref<StepProbe> probe;
};

}  // namespace fieldtest
