// The flow through the mini games' scenes: the how-to bit, the scene table's default, the
// steps that take no pause, the background pause, retry, the finish made once, play time
// without pauses, the abort and a whole run to the result.
#include "platform/core/Node.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "tests/minigames/MgFlowFixture.h"

namespace {
using mgtest::MgFlowTest;
using Step = MgCommon::eSTEP_LIST;
using Bonus = MgCommon::eBonusSTAGE;
using Win = scr_10_00_MessageWindowBaseCtrl;

class MgFlow : public MgFlowTest {
 protected:
  // Leaves as the way to the world map does; frames until the flow is gone.
  void Leave() {
    // Start waits for a flow to appear, so the old one must be gone first or the next visit could
    // pick it up.
    scr_00_00_SystemBaseLinks::MgUnloadScene();
    ASSERT_TRUE(RunUntil([] { return !engine::FindFirst<MgCommon>(true); }, 60));
    flow = nullptr;
  }
  // The abort question, once it takes answers.
  bool AnswerAbort(R result) {
    // The window can exist before it accepts input, so the wait also asks for m_IsClickEnable. If
    // that does not come within 120 frames the answer is not given and the caller's assertion
    // fails.
    Win* w = nullptr;
    if (!RunUntil([&] { return (w = Window("prf_MsgWin_10_00_PupMsg_02_REditQue_L")) && w->m_IsClickEnable; }, 120)) {
      return false;
    }
    w->_ReqClose(result);
    return true;
  }
};

// Three visits to the same stage: left before the tap, tapped through, and then without the
// how-to. The seen bit is written by the tap and not by showing the page, so the first visit
// leaves the preference at 0.
TEST_F(MgFlow, HowToShowsOnAFirstVisitAndAgainWhenLeftBeforeTheTap) {
  Start(Bonus::_04);
  ASSERT_TRUE(RunToStep(Step::DESCRIPTION));
  RunFrames(30);
  EXPECT_EQ(flow->m_eStep, Step::DESCRIPTION);
  EXPECT_TRUE(HowToShown());
  EXPECT_TRUE(scr_10_01_MenuIconController::refacc->m_BlackBoard->IsOwnActive());
  EXPECT_EQ(Pref("MiniGameHowToPlay"), 0);
  Leave();

  Start(Bonus::_04);
  ASSERT_TRUE(RunToStep(Step::DESCRIPTION));
  EXPECT_TRUE(HowToShown());
  TapScreen();
  EXPECT_EQ(flow->m_eStep, Step::SEL_PIGMENT);
  EXPECT_FALSE(HowToShown());
  EXPECT_FALSE(scr_10_01_MenuIconController::refacc->m_BlackBoard->IsOwnActive());
  // Stage _04 has index 3, so its bit is 1 << 3, which is 8.
  EXPECT_EQ(Pref("MiniGameHowToPlay"), 1 << 3);
  EXPECT_EQ(MgLines("howto 3 done"), 1);
  Leave();

  Start(Bonus::_04);
  ASSERT_TRUE(RunToStep(Step::SEL_PIGMENT));
  EXPECT_FALSE(HowToShown());
  // The trace runs on across the visits, so a count still at 1 means the third visit did not mark
  // the how-to again.
  EXPECT_EQ(MgLines("howto 3 done"), 1);
}

// Both _nMAX and the out-of-range value 12 must fall back to the first scene's name instead of
// failing to load.
TEST_F(MgFlow, ABonusStageOf8OrMorePlaysTheFirstScene) {
  Start(Bonus::_nMAX);
  EXPECT_EQ(flow->GetMiniGameSceneName(static_cast<Bonus>(12)), "04_01_FrogJump");
  ASSERT_TRUE(RunToStep(Step::DESCRIPTION));
  EXPECT_TRUE(Traced("scene activated 04_01_FrogJump"));
  EXPECT_NE(Game(), nullptr);
}

TEST_F(MgFlow, PauseDoesNothingOutsideStartWaitAndMainAndARunEndsOnTheResult) {
  // Runs to the step, clicks pause there and checks that the flag, the clock and the dialog are
  // untouched. An assertion that fails in here leaves only the lambda, not the test.
  auto pauseDoesNothing = [&](Step at) {
    SCOPED_TRACE(std::string(engine::EnumName(at)));
    ASSERT_TRUE(RunToStep(at, 900));
    flow->ClickPause();
    EXPECT_FALSE(flow->m_IsPause);
    EXPECT_EQ(engine::Clock::Scale(), 1.0f);
    EXPECT_FALSE(DialogShown());
  };
  Start(Bonus::_04);
  pauseDoesNothing(Step::LOAD_WAIT);
  pauseDoesNothing(Step::DESCRIPTION);
  TapScreen();
  pauseDoesNothing(Step::SEL_PIGMENT);
  ChooseAndStart(1);
  ASSERT_TRUE(RunToStep(Step::MAIN, 300));
  RunFrames(2);
  Game()->AddScore(10, 0);  // as two knocked-off cans score
  Game()->AddScore(10, 0);
  // Brings the timer to its end, so the run finishes without playing out its full time.
  flow->m_MgTimmer->Test();
  // After the end a finished game keeps its payout: no pause, so no abort or retry.
  pauseDoesNothing(Step::END_WAIT);
  // The tap that moves the flow on is made only once the finish display reports that its sequence
  // is over.
  ASSERT_TRUE(RunUntil([&] { return flow->m_MgFinish && flow->m_MgFinish->IsFinishSeqEnd(); }, 300));
  TapScreen();
  pauseDoesNothing(Step::FADE_WAIT);
  ASSERT_TRUE(RunToStep(Step::NONE, 900));
  // The score is the two calls of 10 added above, and slot 1 is the red pigment.
  EXPECT_EQ(MgLines("result stage 3 pigment _01_Red score 20 rare 0"), 1);
  EXPECT_TRUE(Traced("scene activated scn_10_12_Result_MGameClear"));
  EXPECT_EQ(Pref("BonusClear_3"), 1);
  // The stage index 3 is stored together with the flag 0x100, which makes 259.
  EXPECT_EQ(Pref("LastPlayStageId"), 3 | 0x100);
  EXPECT_EQ(MgCommon::m_eLastSelPigment[3], MgCommon::ePigmentID::_01_Red);
}

// Coming back to the foreground does not lift the pause, and a second trip to the background finds
// the flow already paused. The trace therefore holds a single pause line.
TEST_F(MgFlow, TheBackgroundDuringMainOpensThePauseMenuOnce) {
  PlayToMain(Bonus::_04, 0);
  E().NotifyBackground(true);
  RunFrames(1);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(DialogShown());
  E().NotifyBackground(false);
  RunFrames(1);
  E().NotifyBackground(true);
  RunFrames(1);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(MgLines("pause on"), 1);
}

TEST_F(MgFlow, ARetryKeepsThePauseUntilContinueAndCountsPlayTimeAfresh) {
  PlayToMain(Bonus::_04, 1);
  Game()->AddScore(10, 0);
  // Sixty frames are two seconds. The play time is above 2 before the retry and must be below 2 in
  // the new MAIN, so time carried over from the old run would show.
  RunFrames(60);
  ASSERT_GT(Game()->m_NumScore, 0);
  ASSERT_GT(flow->m_PlayTime, 2.0f);
  Press("Canvas/Btn_Pause");
  ASSERT_TRUE(Paused());
  Press("Canvas_Front/Dialog/Btn_Retry");
  // The clock scale stays at 0 through these frames, yet the retry must still have reset the
  // score, its display and the play time.
  RunFrames(20);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(flow->m_eStep, Step::START_WAIT);  // the same pigment, at once
  EXPECT_EQ(Game()->m_NumScore, 0);
  EXPECT_EQ(flow->m_ScoreNum->m_iNumber, 0);
  EXPECT_EQ(flow->m_PlayTime, 0.0f);
  Press("Canvas_Front/Dialog/Btn_Continue");
  EXPECT_FALSE(Paused());
  EXPECT_EQ(engine::Clock::Scale(), 1.0f);
  ASSERT_TRUE(RunToStep(Step::MAIN, 120));
  EXPECT_EQ(MgCommon::m_eGetPigment, MgCommon::ePigmentID::_01_Red);
  EXPECT_LT(flow->m_PlayTime, 2.0f);
}

// The game goes on returning END on every later frame, so the flow must act on it once. Thirty
// frames in END_WAIT would otherwise pile up finish displays and trace lines.
TEST_F(MgFlow, TheFinishIsMadeOnceThoughTheGameReportsItsEndOnLaterFrames) {
  PlayToMain(Bonus::_04, 0);
  flow->m_MgTimmer->Test();
  ASSERT_TRUE(RunToStep(Step::END_WAIT, 60));
  RunFrames(30);
  EXPECT_EQ(Game()->GetResult(), MgCommon::eRESULT_LIST::END);
  EXPECT_EQ(engine::FindAll<MgFinish>().size(), 1u);
  EXPECT_EQ(MgLines("finish stage 3"), 1);
}

TEST_F(MgFlow, PlayTimeLeavesOutTimeSpentPaused) {
  PlayToMain(Bonus::_04, 0);
  const float before = flow->m_PlayTime;
  RunFrames(150);
  Press("Canvas/Btn_Pause");
  RunFrames(150);  // five seconds paused
  Press("Canvas_Front/Dialog/Btn_Continue");
  RunFrames(150);
  // Only the two unpaused stretches count: 150 + 150 frames at 30 a second make 10 seconds. With
  // the pause counted it would be 15. The tolerance is a little more than one frame.
  EXPECT_NEAR(flow->m_PlayTime - before, 10.0f, 0.05f);
}

TEST_F(MgFlow, AbortAsksFirstAndLeavesForTheWorldMapWithoutAResult) {
  PlayToMain(Bonus::_04, 0);
  TapScreen();
  Press("Canvas/Btn_Pause");
  Press("Canvas_Front/Dialog/Btn_Abort");
  EXPECT_FALSE(DialogShown());
  // Cancel brings the pause dialog back with the run still in MAIN and paused. Only the later Ok
  // leaves the game.
  ASSERT_TRUE(AnswerAbort(R::Cancel));
  ASSERT_TRUE(RunUntil([&] { return DialogShown(); }, 60));
  EXPECT_EQ(flow->m_eStep, Step::MAIN);
  EXPECT_TRUE(Paused());
  Press("Canvas_Front/Dialog/Btn_Abort");
  ASSERT_TRUE(AnswerAbort(R::Ok));
  ASSERT_TRUE(RunToStep(Step::NONE, 300));
  // The abort has to lift the pause itself, since a clock left at scale 0 would carry over into
  // the world map.
  EXPECT_FALSE(flow->m_IsPause);
  EXPECT_EQ(engine::Clock::Scale(), 1.0f);
  ASSERT_TRUE(RunUntil([] { return !engine::FindFirst<MgCommon>(true); }, 300));
  EXPECT_TRUE(Traced("scene unload Mg_BootMain"));
  EXPECT_TRUE(RunUntil([&] { return Traced("scene activated scn_02_WorldMap"); }, 300));
  // An abort writes no result line and leaves the stage's clear flag at 0, unlike a run played to
  // its end.
  EXPECT_EQ(MgLines("result stage"), 0);
  EXPECT_EQ(Pref("BonusClear_3"), 0);
  EXPECT_EQ(Ctl::m_ItemNum, 0.0f);
}
}  // namespace
