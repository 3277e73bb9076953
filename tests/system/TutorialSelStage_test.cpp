// The world-map tutorial run to its end against a stand-in world map: taps are stood in
// for by the fades they start.
#include <gtest/gtest.h>

#include "content/templates/TutorialOverlays.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_Stage1Tutorial.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/system/MessageWindowFixture.h"

namespace {

using Step = scr_10_00_Stage1Tutorial::eTUTORIAL_LIST;
using Links = scr_10_00_TutorialLinks;

// Loads the tutorial scene in SetUp, so each test begins with a running instance in t. Progress
// comes from two outside signs, a fade control existing and the world map being present, and the
// tests create or remove these between waits. The tutorial unloads its own scene at the end, after
// which t must not be used.
class TutorialSelStage : public msgwintest::MessageWindowTest {
 protected:
  void SetUp() override {
    MessageWindowTest::SetUp();
    content::RegisterTutorialOverlays();
    if (!game->m_AtachUGDI) game->_StartUpDataSet();
    Links::IsWorldMapPresent = [this] { return worldMap; };
    mgr = zorvSceneManager::_Create();
    mgr->_Request_LoadScene(scr_10_00_Stage1Tutorial::kSceneName, nullptr, true, false);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use t without
    // checking it.
    ASSERT_TRUE(RunUntil([this] { return (t = engine::FindFirst<scr_10_00_Stage1Tutorial>()) != nullptr; }, 10));
  }
  void TearDown() override {
    Links::Clear();
    MessageWindowTest::TearDown();
  }
  bool Masked() const { return t->m_CommonMask->IsActiveInTree(); }
  bool Reach(Step s, int frames = 60) {
    return RunUntil([&] { return t->m_eNowStep == s; }, frames);
  }
  // Returns the node so that a test can end the fade by destroying it.
  static engine::Node* Fade() {
    engine::Node* n = engine::Node::Create("fade");
    n->Add<zorvFadeControl>();
    return n;
  }

  zorvSceneManager* mgr = nullptr;
  scr_10_00_Stage1Tutorial* t = nullptr;
  bool worldMap = false;
};

TEST_F(TutorialSelStage, RunsFromTheEntryToTheStageAndUnloadsItsScene) {
  EXPECT_EQ(t->m_eNowStep, Step::SEL_CANVAS);
  EXPECT_TRUE(Masked());
  ASSERT_TRUE(Reach(Step::SEL_CANVAS_WAIT));
  EXPECT_FALSE(Masked());

  engine::Node* fade = Fade();  // the world-map entry was tapped
  ASSERT_TRUE(Reach(Step::LOAD_WORLDMAP, 2));
  // The map is present while the fade still exists, which shows that presence alone is not enough
  // to go on.
  worldMap = true;
  RunFrames(20);
  EXPECT_EQ(t->m_eNowStep, Step::LOAD_WORLDMAP);  // the screen change is still fading
  engine::Destroy(fade);
  ASSERT_TRUE(Reach(Step::SEL_STAGE_WAIT));
  RunFrames(10);
  EXPECT_EQ(t->m_eNowStep, Step::SEL_STAGE_WAIT);

  // This fade is left alive, since the tutorial ends when it appears and does not wait for it to
  // finish.
  Fade();  // a stage was started
  EXPECT_TRUE(RunUntil([] { return !engine::Exists<scr_10_00_Stage1Tutorial>(); }, 10));
  // Read from the game data because the tutorial is gone. 0x20 is the bit expected from this run;
  // 0x04, which the closet tutorial sets, must stay clear.
  const int bits = game->_order_GetFirstPlayFlag();
  EXPECT_EQ(bits & 0x20, 0x20);
  EXPECT_EQ(bits & 0x04, 0);
}

TEST_F(TutorialSelStage, AMissingTimelineLeavesItWaitingAtItsStep) {
  // Removed while the tutorial is still at its first step, before that timeline is needed.
  t->m_TimeLineList[0] = nullptr;
  // Longer than the 60 frames in which the full run must get past this step, so it is stuck and
  // not merely slow.
  RunFrames(90);
  EXPECT_EQ(t->m_eNowStep, Step::SEL_CANVAS_IN_WAIT);
  EXPECT_TRUE(Masked());
}

TEST_F(TutorialSelStage, LeavesTheInterstitialFlagAloneWithoutASystemBase) {
  // The start ran with no system base; a flag cleared now stays cleared.
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = false;
  mgr->_Request_UnloadScene(scr_10_00_Stage1Tutorial::kSceneName);
  // Waits until the old instance is gone; otherwise the check after the reload could find that one
  // and pass too early.
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<scr_10_00_Stage1Tutorial>(); }, 10));
  mgr->_Request_LoadScene(scr_10_00_Stage1Tutorial::kSceneName, nullptr, true, false);
  ASSERT_TRUE(RunUntil([] { return engine::Exists<scr_10_00_Stage1Tutorial>(); }, 10));
  // Gives the new instance a frame to run its start before the flag is read.
  RunFrames(1);
  EXPECT_FALSE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);
  // The flag is static, so it is put back for the tests that run after this one.
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
}

}  // namespace
