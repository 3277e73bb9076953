// The Park's balloons as its scene builds them: kinds, quests, sequences and bindings,
// their sprites from the field's sprite-info list, and the camera that casts at their
// 2D boxes.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/storage/Asset.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
namespace tl = engine::timeline;

// Loads the Park scene through the fixture and reads the built node tree, with no taps and no
// frames run by the tests themselves. The first test goes from the Obj root to each balloon, then
// through the balloon's component to its sequence objects and on to the nodes their directors are
// bound to. The second parses the sprite-info list separately and compares each balloon's loader
// with it, then with the sprites the cache returns and with the collider's size. Each test loads
// its own scene, so neither depends on the other having run.
TEST_F(FieldContentTest, TheParkCarriesItsThreeBalloonsOpenAtLoad) {
  engine::Scene* s = Load("scn_03_01_Park");
  ASSERT_TRUE(s);
  // Looks only at the scene's root nodes and gives null when none has the name. Deeper nodes are
  // reached with FindPath from the root found here.
  const auto root = [&](const char* name) -> engine::Node* {
    for (engine::Node* n : s->RootNodes())
      if (n->Name() == name) return n;
    return nullptr;
  };
  engine::Node* obj = root("Obj");
  ASSERT_TRUE(obj);
  EXPECT_TRUE(root("Main Camera")->Get<engine::render::Camera>()->Raycasts2D());
  // The paths are relative to Obj. Each step asserts its pointer before using it, so a missing
  // node or collider ends the test with the path in the trace instead of a crash.
  for (const char* path : {"Signpost/bln_Signpost", "Bench/bln_Bench", "Well/bln_Well"}) {
    SCOPED_TRACE(path);
    engine::Node* n = obj->FindPath(path);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->IsActiveInTree());
    ASSERT_TRUE(n->Get<engine::physics2d::BoxCollider2D>());
    EXPECT_TRUE(n->Get<engine::physics2d::BoxCollider2D>()->HasSize());
  }

  auto* post = obj->FindPath("Signpost/bln_Signpost")->Get<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>();
  // One assertion covers both the component and its boot sequence, because the lines below
  // dereference both.
  ASSERT_TRUE(post && post->GetBootSequenceObject());
  EXPECT_EQ(post->MainQueType, Q::MAIN_Q_TYPE::NO_1);
  EXPECT_EQ(post->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  EXPECT_EQ(post->SubStepAchieveInfo.Achieve_MainQueSubStep, 0);
  EXPECT_EQ(post->GetBootSequenceObject()->Name(), "seq_03_01_Signpost");
  // Compares node pointers, not names: the director's Lamp binding has to be the very node under
  // Obj, so a second node called Lamp would not pass.
  EXPECT_EQ(post->GetBootSequenceObject()->Get<tl::Director>()->GetBinding("Lamp"), obj->FindPath("Lamp"));
  EXPECT_FALSE(obj->FindPath("Lamp")->IsOwnActive());

  auto* bench = obj->FindPath("Bench/bln_Bench")->Get<scr_03_95_TEC_BalloonCallSeqStepCtrl>();
  // Unlike the signpost's check, this one also needs the touch-outside sequence, whose director is
  // read below.
  ASSERT_TRUE(bench && bench->GetBootSequenceObject() && bench->GetPlaySequenceTouchOutside());
  EXPECT_EQ(bench->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);
  EXPECT_EQ(bench->SubStepAchieveInfo.Achieve_MainQueSubStep, 1);
  EXPECT_DOUBLE_EQ(bench->GetBootSequenceObject()->Get<tl::Director>()->Duration(), 2.0);
  auto* close = bench->GetPlaySequenceTouchOutside()->Get<tl::Director>();
  // 0.3 has no exact binary form. EXPECT_DOUBLE_EQ accepts a difference of up to four units in the
  // last place, where a plain equality could fail on rounding.
  EXPECT_DOUBLE_EQ(close->Duration(), 0.3);
  // The closing sequence's binding has to lead back to the balloon that owns it. Bound to another
  // balloon's node, it would act on the wrong one.
  EXPECT_EQ(close->GetBinding("Balloon Off"), bench->node());

  auto* well = obj->FindPath("Well/bln_Well")->Get<scr_03_95_TEC_BalloonCallSeqCtrl>();
  ASSERT_TRUE(well);
  // Empty is the expected state here: the well has neither a boot sequence nor one for a touch
  // outside, and this keeps either from being filled in unnoticed.
  EXPECT_FALSE(well->GetBootSequenceObject());
  EXPECT_FALSE(well->GetPlaySequenceTouchOutside());
}

TEST_F(FieldContentTest, EachParkBalloonLoadsItsSpriteFromALineOfTheSpriteInfoList) {
  engine::Scene* s = Load("scn_03_01_Park");
  ASSERT_TRUE(s);
  // A local manager filled from the list's text, independent of the loaded scene, so the
  // comparison below is between two separate sources.
  scr_03_00_FieldSpriteManager list;
  list.LoadSpriteInfos(engine::Assets::LoadText(content::kFieldSpriteList));
  struct Row {
    const char* path;
    const char* sprite;
  };
  const Row rows[] = {{"Obj/Signpost/bln_Signpost", "spr_03_01_Park_Bln_Signpost"},
                      {"Obj/Bench/bln_Bench", "spr_03_01_Park_Bln_Bench"},
                      {"Obj/Well/bln_Well", "spr_03_01_Park_Bln_Well"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    engine::Node* n = nullptr;
    // The table's paths begin with the root's name, and substr(4) drops "Obj/":
    // "Obj/Well/bln_Well" becomes "Well/bln_Well". The test on n keeps the first match.
    for (engine::Node* root : s->RootNodes())
      if (!n && root->Name() == "Obj") n = root->FindPath(std::string(r.path).substr(4));
    ASSERT_TRUE(n);
    auto* loader = n->Get<scr_03_00_FieldSpriteLoader>();
    ASSERT_TRUE(loader && n->Get<engine::render::SpriteView>());
    const auto& mine = loader->m_pSprInfo;
    EXPECT_EQ(mine.m_strSprName, r.sprite);
    const auto listed = list.GetSpriteInfo(r.sprite);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->m_strAssetPath, mine.m_strAssetPath);
    EXPECT_FLOAT_EQ(listed->m_fWidth, mine.m_fWidth);
    EXPECT_FLOAT_EQ(listed->m_fHeight, mine.m_fHeight);
    // What the sprite cache loads for that asset holds the sprite by name.
    bool found = false;
    // One match among the asset's sprites is enough, so an asset holding several sprites also
    // passes. An empty result leaves found false and fails the check.
    for (const auto& sp : engine::render::Sprites::LoadAll(scr_03_00_FieldSpriteManager::ResourcePathOf(mine.m_strAssetPath)))
      found = found || sp->Name() == r.sprite;
    EXPECT_TRUE(found);
    // The box the camera casts at has the sprite's size.
    EXPECT_EQ(n->Get<engine::physics2d::BoxCollider2D>()->Size(), n->Get<engine::render::SpriteView>()->Size());
  }
}

}  // namespace
}  // namespace fieldtest
