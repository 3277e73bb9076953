// The Park's balloons as its scene builds them: kinds, quests, sequences and bindings,
// and the camera that casts at their 2D boxes.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
namespace tl = engine::timeline;

TEST_F(FieldContentTest, TheParkCarriesItsThreeBalloonsOpenAtLoad) {
  engine::Scene* s = Load("scn_03_01_Park");
  ASSERT_TRUE(s);
  const auto root = [&](const char* name) -> engine::Node* {
    for (engine::Node* n : s->RootNodes())
      if (n->Name() == name) return n;
    return nullptr;
  };
  engine::Node* obj = root("Obj");
  ASSERT_TRUE(obj);
  EXPECT_TRUE(root("Main Camera")->Get<engine::render::Camera>()->Raycasts2D());
  for (const char* path : {"Signpost/bln_Signpost", "Bench/bln_Bench", "Well/bln_Well"}) {
    SCOPED_TRACE(path);
    engine::Node* n = obj->FindPath(path);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->IsActiveInTree());
    ASSERT_TRUE(n->Get<engine::physics2d::BoxCollider2D>());
    EXPECT_TRUE(n->Get<engine::physics2d::BoxCollider2D>()->HasSize());
  }

  auto* post = obj->FindPath("Signpost/bln_Signpost")->Get<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>();
  ASSERT_TRUE(post && post->GetBootSequenceObject());
  EXPECT_EQ(post->MainQueType, Q::MAIN_Q_TYPE::NO_1);
  EXPECT_EQ(post->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  EXPECT_EQ(post->SubStepAchieveInfo.Achieve_MainQueSubStep, 0);
  EXPECT_EQ(post->GetBootSequenceObject()->Name(), "seq_03_01_Signpost");
  EXPECT_EQ(post->GetBootSequenceObject()->Get<tl::Director>()->GetBinding("Lamp"), obj->FindPath("Lamp"));
  EXPECT_FALSE(obj->FindPath("Lamp")->IsOwnActive());

  auto* bench = obj->FindPath("Bench/bln_Bench")->Get<scr_03_95_TEC_BalloonCallSeqStepCtrl>();
  ASSERT_TRUE(bench && bench->GetBootSequenceObject() && bench->GetPlaySequenceTouchOutside());
  EXPECT_EQ(bench->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);
  EXPECT_EQ(bench->SubStepAchieveInfo.Achieve_MainQueSubStep, 1);
  EXPECT_DOUBLE_EQ(bench->GetBootSequenceObject()->Get<tl::Director>()->Duration(), 2.0);
  auto* close = bench->GetPlaySequenceTouchOutside()->Get<tl::Director>();
  EXPECT_DOUBLE_EQ(close->Duration(), 0.3);
  EXPECT_EQ(close->GetBinding("Balloon Off"), bench->node());

  auto* well = obj->FindPath("Well/bln_Well")->Get<scr_03_95_TEC_BalloonCallSeqCtrl>();
  ASSERT_TRUE(well);
  EXPECT_FALSE(well->GetBootSequenceObject());
  EXPECT_FALSE(well->GetPlaySequenceTouchOutside());
}

}  // namespace
}  // namespace fieldtest
