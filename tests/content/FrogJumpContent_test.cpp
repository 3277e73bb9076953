// The frog jump's content: the committed tuning file reads without a Warning and reaches
// the game, the finish template's stage-0 thresholds and the item templates; bad values
// keep their defaults with a Warning each; a frog template without a splash warns.
#include <gtest/gtest.h>

#include <string>

#include "content/minigames/FrogJumpTuning.h"
#include "content/minigames/MgScenes.h"
#include "minigames/Mg01FrogController.h"
#include "minigames/Mg01FrogManager.h"
#include "minigames/Mg01ItemData.h"
#include "minigames/Mg01LeafManager.h"
#include "minigames/Mg01Main.h"
#include "minigames/Mg01Rain.h"
#include "minigames/MgFinish.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "tests/content/MgContentFixture.h"

namespace {
using content::FrogJumpTuning;

using FrogJumpContent = mgcontent::MgContentTest;

TEST_F(FrogJumpContent, TheTuningFileReachesGameLeavesItemsAndFinish) {
  // The expected values come from the same file the game reads, so retuning a number there needs
  // no change here. What is tested is that each value arrives where it is used.
  const FrogJumpTuning t = FrogJumpTuning::Load();
  EXPECT_EQ(Warnings(FrogJumpTuning::kPath), 0);
  ASSERT_TRUE(engine::Scenes::Load("04_01_FrogJump"));
  RunFrames(1);
  Mg01Main* game = engine::FindFirst<Mg01Main>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->m_MaxTime, t.maxTime);
  EXPECT_EQ(game->m_CreateFeverItemTime, t.createFeverItemTime);
  Mg01LeafManager* leaves = game->m_LeafManager.Get();
  ASSERT_NE(leaves, nullptr);
  // Asserted, not just expected, because the loop below indexes the list from 0 to 6.
  ASSERT_EQ(leaves->m_ItemTemplateList.size(), 7u);
  // The item type is the index everywhere: template list, ratio list and the tuning's weight and
  // score arrays share one order. Spawning each template proves that the item at place `type`
  // really carries that type.
  for (int type = 0; type < 7; ++type) {
    EXPECT_EQ(leaves->m_ItemRatioList[size_t(type)], t.weight[size_t(type)]);
    engine::Node* item = engine::Spawn(leaves->m_ItemTemplateList[size_t(type)]);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Get<Mg01ItemData>(), nullptr);
    EXPECT_EQ(static_cast<int>(item->Get<Mg01ItemData>()->m_eType), type);
    EXPECT_EQ(item->Get<Mg01ItemData>()->m_Score, t.score[size_t(type)]);
  }
  EXPECT_EQ(game->m_FrogManager->m_FrogList.size(), 5u);
  EXPECT_EQ(game->m_RainManager->m_RainList.size(), 3u);
  engine::Node* finish = engine::Spawn(engine::TemplateRef{content::kMgFinishTemplate});
  MgFinish* f = finish->Get<MgFinish>();
  // Levels count from 1 and trophies from 0: level 1 takes trophy[0] and level 3 takes trophy[2].
  // Entry 0 of the evaluation points is not checked.
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(f->m_AryEvaluationPoint[size_t(level)], t.trophy[size_t(level - 1)]);
}

TEST_F(FrogJumpContent, BadValuesKeepTheirDefaultsWithAWarningEach) {
  const FrogJumpTuning d;
  // The five warnings are for the zero maxTime, the leafSpeed that is a string, the negative COIN
  // score, the unknown type GOLD, and the trophy list that falls from 300 to 200.
  const FrogJumpTuning t = FrogJumpTuning::Parse(
      R"({"maxTime": 0, "leafSpeed": "fast", "rainInitTime": 4.5,
          "items": [{"type": "COIN", "score": -3, "weight": 7}, {"type": "GOLD", "score": 1}],
          "trophy": [300, 200, 400]})",
      "test");
  EXPECT_EQ(t.maxTime, d.maxTime);
  EXPECT_EQ(t.leafSpeed, d.leafSpeed);
  EXPECT_EQ(t.rainInitTime, 4.5f);
  EXPECT_EQ(t.score[1], d.score[1]);
  // COIN is index 1. Its score of -3 is refused while the weight of 7 beside it is taken, so one
  // bad field does not discard the rest of its item.
  EXPECT_EQ(t.weight[1], 7);
  // The trophies stand or fall together: one value out of order keeps all the defaults.
  EXPECT_EQ(t.trophy, d.trophy);
  EXPECT_EQ(Warnings("test: "), 5);
  // Valid JSON with a list at the top gives one warning for the whole text and a tuning made of
  // defaults.
  const FrogJumpTuning none = FrogJumpTuning::Parse("[1, 2]", "list");
  EXPECT_EQ(none.maxTime, d.maxTime);
  EXPECT_EQ(Warnings("list: not a JSON object"), 1);
}

TEST_F(FrogJumpContent, AFrogWithoutSplashIsAWarningAtSceneBuild) {
  engine::Content::Template("prf_test_FrogNoSplash", [](engine::TemplateBuilder& tb) {
    tb.Root().Add<Mg01FrogController>();
  });
  engine::Node* n = engine::Node::Create("Frogs");
  // The node is inactive while the manager is added, so the template is set before activation. No
  // frame runs before the checks, so the list must be filled by the activation itself.
  n->Activate(false);
  n->Add<Mg01FrogManager>()->m_FrogTemplate = {"prf_test_FrogNoSplash"};
  n->Activate(true);
  EXPECT_EQ(n->Get<Mg01FrogManager>()->m_FrogList.size(), 5u);
  // Five frogs share the faulty template, yet the warning comes once and not once per frog.
  EXPECT_EQ(Warnings("has no splash template"), 1);
}

}  // namespace
