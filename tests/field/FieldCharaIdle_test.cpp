// The character's idle motions and blinks: the weighted lottery of the stage and
// sub-stage, the release rule, the random fallback, loop times, blink timing, sequence
// mode and the timer restarts.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "platform/anim/Animator.h"
#include "platform/storage/Asset.h"
#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

using Stage = scr_03_96_StageManagerCtrl;

// Twelve lines; row w gives line i the weight w(i, column) for all 29 columns.
std::string Table(const std::function<int(int line, int column)>& w, const std::string& loopLine = {}) {
  std::string text;
  for (int i = 0; i < Chara::kIdlingMotionCount; ++i) {
    // Both forms put two fields between the name and the weights, so the 29 weights start at the
    // same place in each line. An empty pair means no loop time, and a text such as ",2,2" fills
    // the pair for motion 6 only.
    text += "M" + std::to_string(i) + (i == 6 && !loopLine.empty() ? loopLine : std::string(",,"));
    for (int c = 0; c < 29; ++c) text += "," + std::to_string(w(i, c));
    text += "\n";
  }
  return text;
}

class FieldCharaIdle : public FieldCharaTest {
 protected:
  // Feeds the text through the real list loader and swaps the result in for the character's own
  // table. The ASSERT leaves only this helper, so a test goes on after a failure here.
  void UseTable(const std::string& text) {
    chara->m_aryIdolMotInfos = scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(
        std::make_shared<engine::TextAsset>("idle", engine::crypto::Bytes(text.begin(), text.end())));
    ASSERT_EQ(chara->m_aryIdolMotInfos.size(), 12u);
    // The ratio array needs one slot per motion, so it is sized anew with each table.
    chara->m_aryIdleMotRatio.assign(chara->m_aryIdolMotInfos.size(), 0.0f);
  }
  // Calls the draw directly, without running frames. Each result is stored as the previous motion,
  // because the fallback reads that field to avoid a repeat. The last draw also stays there for
  // the next call.
  std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(chara->DrawIdleMotion());
      chara->m_iBefIdlAnmPtn = out.back();
    }
    return out;
  }
  engine::anim::Animator& Anim() { return *chara->m_pAnimator.Get(); }
  // The transition test matters because a state counts as reached here only once blending has
  // ended.
  bool Standing() { return !Anim().InTransition(0) && Anim().Current(0).Is("Idle_Def"); }
  bool InRange(float v, float lo, float hi) { return v >= lo && v <= hi; }
};

struct LotteryCase {
  const char* what;
  int stage, sub;
  std::function<int(int, int)> weights;
  std::function<void(const std::vector<int>&)> check;
};

// In the first case, stage 3 sub-stage 2 is column 5 + 2 = 7. There only motion 4 has weight,
// while the other columns weight all motions but 4, so reading a wrong column shows at once. In
// the second, stage 1 has three sub-stages, so sub-stage 3 reads column 1 and gives motion 2;
// motion 5 would betray column 2. Both expect one motion 10000 times running: the ban on repeats
// belongs to the fallback alone.
TEST_F(FieldCharaIdle, LotteryTable) {
  // Columns: stage 1 holds 1..3, stage 3 holds 5..8.
  const std::vector<LotteryCase> cases = {
      {"the stage's and sub-stage's column decides", 3, 2, [](int i, int c) { return (c == 7) == (i == 4) ? 10 : 0; },
       [](const std::vector<int>& d) { EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int n) { return n == 4; })); }},
      {"a sub-stage past the stage's count reads the first", 1, 3,
       [](int i, int c) { return (c == 1 && i == 2) || (c == 2 && i == 5) ? 10 : 0; },
       [](const std::vector<int>& d) { EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int n) { return n == 2; })); }},
      {"weight 0 and unreleased motions never come", 1, 0, [](int i, int) { return i == 0 || i == 3 ? 0 : 10; },
       [](const std::vector<int>& d) {
         // Motions 0 and 3 have weight 0, while 7, 8 and 9 have weight 10 and are held back only
         // by the release rule.
         for (int never : {0, 3, 7, 8, 9}) EXPECT_EQ(std::count(d.begin(), d.end(), never), 0) << never;
         // Seven motions of equal weight come about 1430 times each in 10000 draws, so 500 leaves
         // ample room for chance.
         for (int some : {1, 2, 4, 5, 6, 10, 11}) EXPECT_GT(std::count(d.begin(), d.end(), some), 500) << some;
       }},
      {"only unreleased motions weighted: the fallback", 1, 0, [](int i, int) { return i >= 7 && i <= 9 ? 50 : 0; },
       [](const std::vector<int>& d) {
         for (size_t k = 0; k < d.size(); ++k) {
           ASSERT_TRUE(d[k] >= 1 && d[k] <= 11) << d[k];
           ASSERT_FALSE(d[k] >= 7 && d[k] <= 9) << k;
           // The first draw has no predecessor in the list, so the comparison starts at the
           // second.
           if (k > 0) { ASSERT_NE(d[k], d[k - 1]) << k; }
         }
         // Eight motions remain for the fallback, about 1250 draws each.
         for (int some : {1, 2, 3, 4, 5, 6, 10, 11}) EXPECT_GT(std::count(d.begin(), d.end(), some), 500) << some;
       }},
  };
  for (const LotteryCase& c : cases) {
    SCOPED_TRACE(c.what);
    stage->Stage = static_cast<Stage::eFieldStageID>(c.stage);
    stage->SubStage = static_cast<Stage::eSUB_STAGE>(c.sub);
    UseTable(Table(c.weights));
    c.check(Draws(10000));
  }
}

TEST_F(FieldCharaIdle, WithoutATableTheFallbackPicksReleasedMotionsNeverTwiceInARow) {
  chara->m_aryIdolMotInfos.clear();
  chara->m_aryIdleMotRatio.clear();
  const std::vector<int> d = Draws(2000);
  for (size_t k = 1; k < d.size(); ++k) {
    ASSERT_NE(d[k], d[k - 1]);
    ASSERT_FALSE(d[k] >= 7 && d[k] <= 9);
  }
}

TEST_F(FieldCharaIdle, AMotionWithALoopTimePlaysForItsTimeThenTheStandingIdleReturns) {
  UseTable(Table([](int i, int) { return i == 6 ? 10 : 0; }, ",2,2"));
  ASSERT_TRUE(RunUntil([&] { return Standing(); }, 30));
  // Cuts the wait short: at 30 frames a second the countdown of 0.05 s runs out in the second
  // frame.
  chara->m_fBootIdleMotTime = 0.05f;
  ASSERT_TRUE(RunUntil([&] { return Anim().Current(0).Is("Idle_SLEEPY"); }, 30));
  EXPECT_FALSE(Lines("field char idle 6").empty());
  int frames = 0;
  // The cap of 200 ends the loop if the motion never stops, and the range check below then fails
  // on that count. The two seconds take 60 frames, which leaves up to 15 for the transition back.
  while (!Standing() && frames < 200) {
    RunFrames(1);
    ++frames;
  }
  // Two seconds of loop and the way back.
  EXPECT_TRUE(InRange(float(frames), 60.0f, 75.0f)) << frames;
  EXPECT_EQ(chara->iAnimPrm_IdlePtn, 0);
  EXPECT_TRUE(InRange(chara->m_fBootIdleMotTime, 9.0f, 20.0f)) << chara->m_fBootIdleMotTime;
}

TEST_F(FieldCharaIdle, AMotionWithoutLoopTimeEndsByItselfAndDoesNotStartAgain) {
  UseTable(Table([](int i, int) { return i == 2 ? 10 : 0; }));
  ASSERT_TRUE(RunUntil([&] { return Standing(); }, 30));
  chara->m_fBootIdleMotTime = 0.05f;
  ASSERT_TRUE(RunUntil([&] { return Anim().Current(0).Is("Idle_SQUAT"); }, 30));
  // A negative loop time marks a motion that has none, so its end has to come from the animator
  // and not from a countdown.
  EXPECT_LT(chara->m_fIdlMotLoopSec, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return Standing(); }, 120));
  // One more second would expose a second start, which would also add another log line.
  RunFrames(30);
  EXPECT_TRUE(Standing());
  EXPECT_EQ(Lines("field char idle").size(), 1u);
}

TEST_F(FieldCharaIdle, BlinksComeEveryFiveToTenSeconds) {
  // An interval of 1000 s keeps idle motions out of this one-minute run. The reset has to follow,
  // since the timer already running was drawn from the old limits.
  chara->BootIdolingMotion_Min = chara->BootIdolingMotion_Max = 1000.0f;
  chara->ResetBootIdleMotTime();
  std::vector<int> blinks;
  bool was = false;
  for (int f = 0; f < 30 * 60; ++f) {
    RunFrames(1);
    const bool now = chara->iAnimPrm_FaceAddPtn == 1;
    // The parameter may stay at 1 for several frames, so only the change to 1 counts as a blink.
    if (now && !was) blinks.push_back(f);
    was = now;
  }
  ASSERT_GE(blinks.size(), 6u);
  for (size_t k = 1; k < blinks.size(); ++k) {
    const float gap = float(blinks[k] - blinks[k - 1]) / 30.0f;
    // The extra 0.1 s allows three frames for timers that run out between frames.
    EXPECT_TRUE(InRange(gap, 5.0f, 10.1f)) << gap;
  }
}

TEST_F(FieldCharaIdle, StandingInSequenceModeNeverStartsAnIdleMotion) {
  chara->StartPlaySequence(false);
  // Set after the sequence starts, so an idle motion would be due at once if the mode did not hold
  // it back.
  chara->m_fBootIdleMotTime = 0.0f;
  RunFrames(30 * 30);
  EXPECT_TRUE(Lines("field char idle").empty());
  EXPECT_EQ(chara->iAnimPrm_IdlePtn, 0);
  EXPECT_EQ(Anim().GetInt("iIdlePtn"), 0);
}

TEST_F(FieldCharaIdle, AMoveAResetAndTheEndOfASequenceRestartBothTimers) {
  const std::vector<std::pair<const char*, std::function<void()>>> restarts = {
      {"move", [&] {
         Move(Ahead(1, 0));
         ASSERT_TRUE(RunUntilArrived(120));
       }},
      {"reset", [&] { chara->ResetAnimation(); }},
      {"end of sequence", [&] {
         chara->StartPlaySequence(false);
         chara->EndPlaySequence();
       }},
  };
  for (const auto& [what, run] : restarts) {
    SCOPED_TRACE(what);
    chara->m_fBootIdleMotTime = 0.5f;
    chara->m_fBootBlinkMotTime = 0.5f;
    run();
    // Both timers count down from 0.5, so a larger value can only come from a restart. The bounds
    // lie a little below the shortest intervals because frames may pass after the restart.
    EXPECT_GT(chara->m_fBootIdleMotTime, 9.0f);
    EXPECT_GT(chara->m_fBootBlinkMotTime, 4.0f);
  }
}

TEST_F(FieldCharaIdle, ResetFiresIdleCancelOnlyWhenAnIdleMotionWasAskedFor) {
  chara->iAnimPrm_IdlePtn = 0;
  chara->ResetAnimation();
  // The case that must not fire comes first, since no frame runs in this test for the animator to
  // take up a trigger once set.
  EXPECT_FALSE(Anim().GetBool("IdleCancel"));
  chara->iAnimPrm_IdlePtn = 3;
  chara->ResetAnimation();
  EXPECT_TRUE(Anim().GetBool("IdleCancel"));
  EXPECT_EQ(chara->iAnimPrm_IdlePtn, 0);
}

}  // namespace
}  // namespace fieldtest
