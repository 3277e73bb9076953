// The hub's per-frame order against recording neighbours, and its play time.
#include <gtest/gtest.h>

#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

// The middle of a frame once a stage is loaded. It comes out the same in each stage case below,
// loading and busy included, so those cases spell out just what runs before and after it.
const Calls kStageSteps = {"save", "touch", "touchev", "ui", "stage", "stageev"};

// Joins the parts in argument order and keeps duplicates, so a comparison with a whole frame fails
// on an extra, missing or swapped call.
Calls Concat(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(FieldHubTest, WithoutAStageManagerOnlyTheQueueTheSoundAndThePlayTimeRun) {
  hub->StartMeasurePlayTime();
  EXPECT_EQ(Frame(), (Calls{"evseq", "sound"}));
  EXPECT_FLOAT_EQ(hub->GetPlayTime(), wftest::kFrame);
}

TEST_F(FieldHubTest, WithAStageTheStepsRunInTheirOrderAndTheTargetGoesToTheCharacter) {
  LoadStage();
  charMove->target = std::make_shared<MoveAtPosI>(engine::Vec3(1, 0, 0), MoveType::GROUND, nullptr);
  // This flag is what the expected "nav=1" reads back.
  charMove->m_pReqMoveAt->m_bIsUseNav = true;
  charMove->m_bTouchMoving = true;
  EXPECT_EQ(Frame(), Concat({{"evseq", "sound", "home on", "option on"},
                             kStageSteps,
                             {"charmove", "chara", "respawn", "target", "chara move nav=1 marker=0", "chara touch"}}));
}

TEST_F(FieldHubTest, ACharPosTargetStopsTheCharacter) {
  LoadStage();
  charMove->target = std::make_shared<MoveAtPosI>(engine::Vec3(0), MoveType::CHAR_POS, nullptr);
  const Calls c = Frame();
  // Keeps c.end() - 2 inside the vector; with fewer than two calls the subtraction would be
  // undefined.
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ((Calls{c.end() - 2, c.end()}), (Calls{"target", "chara stop"}));
}

TEST_F(FieldHubTest, BeforeTheStageStartedCharacterMovesAreNotStepped) {
  LoadStage();
  // Clearing the flag takes just "charmove" out of the frame; "chara", "respawn" and "target"
  // still run.
  hub->m_bIsCallStageStart = false;
  EXPECT_EQ(Frame(),
            Concat({{"evseq", "sound", "home on", "option on"}, kStageSteps, {"chara", "respawn", "target"}}));
}

TEST_F(FieldHubTest, WhileTheStageLoadsNeitherRespawnNorMoveTargetRun) {
  LoadStage();
  // The reverse split from the case before the stage start: "charmove" and "chara" go on, while
  // "respawn" and "target" drop out.
  stage->m_eLoadProcState = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::LOADING;
  EXPECT_EQ(Frame(), Concat({{"evseq", "sound", "home on", "option on"}, kStageSteps, {"charmove", "chara"}}));
}

TEST_F(FieldHubTest, WhileBusyHomeAndOptionAreOffAndNoTargetIsAskedForUntilTheFrameAfter) {
  LoadStage();
  evseq->busy = true;
  EXPECT_EQ(Frame(),
            Concat({{"evseq", "sound", "home off", "option off"}, kStageSteps, {"charmove", "chara", "respawn"}}));
  evseq->busy = false;
  EXPECT_EQ(Frame(), Concat({{"evseq", "sound", "home on", "option on"},
                             kStageSteps,
                             {"charmove", "chara", "respawn", "target"}}));
}

TEST_F(FieldHubTest, NoTargetIsAskedForWhilePausedMovePausedOrSwiped) {
  LoadStage();
  struct Row {
    const char* name;
    std::function<void()> set, reset;
  };
  // The rows share one loaded stage, so each reset must undo its set. The count of 1 after the
  // reset shows that the row's own condition held the target back and that nothing carries over to
  // the next row.
  const Row rows[] = {
      {"move pause", [&] { hub->ReqCharMovePause(); }, [&] { hub->ReqCharMovePlay(); }},
      {"swipe", [&] { ui->swipe = true; }, [&] { ui->swipe = false; }},
      {"extra-stage clear", [&] { hub->m_bClearExStage = true; }, [&] { hub->m_bClearExStage = false; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.set();
    const Calls c = Frame();
    EXPECT_EQ(std::count(c.begin(), c.end(), "target"), 0);
    r.reset();
    const Calls after = Frame();
    EXPECT_EQ(std::count(after.begin(), after.end(), "target"), 1);
  }
}

TEST_F(FieldHubTest, PlayTimeStopsAtTheCapAndAValueAboveItIsKept) {
  hub->StartMeasurePlayTime();
  // A step of 0.1 from 0.05 below the cap would overshoot by 0.05, so the exact comparison shows
  // that the sum is cut to the cap.
  hub->SetPlayTime(Hub::MEASURE_PLAY_TIME_MAX - 0.05f);
  engine::Engine::Current().Step(0.1f);
  EXPECT_EQ(hub->GetPlayTime(), Hub::MEASURE_PLAY_TIME_MAX);
  RunFrames(3);
  EXPECT_EQ(hub->GetPlayTime(), Hub::MEASURE_PLAY_TIME_MAX);
  // A value set above the cap is neither pulled down to it nor advanced, although measuring is
  // still on.
  hub->SetPlayTime(36500.0f);
  RunFrames(3);
  EXPECT_EQ(hub->GetPlayTime(), 36500.0f);
}

TEST_F(FieldHubTest, PlayTimeDoesNotRunWhileNotMeasuring) {
  hub->SetPlayTime(12.0f);
  RunFrames(5);
  EXPECT_EQ(hub->GetPlayTime(), 12.0f);
  EXPECT_FALSE(hub->IsMeasurePlayTime());
}

}  // namespace
}  // namespace fieldtest
