// The timer and the base's rules, one fresh flow per row: added time, its caps and limit,
// the ceiling display, the hurry-up and fever music, the score caps and a paused clock.
#include <functional>

#include "platform/core/Clock.h"
#include "tests/minigames/MgBaseFixture.h"

namespace {
using mgtest::MgBaseTest;
using Fever = MiniGameBase::eFEVER_STEP_LIST;

// Row is declared ahead of Rules because Rules takes it as its parameter type. A check therefore
// receives the base fixture and casts it back to Rules.
struct Row {
  const char* name;
  std::function<void(MgBaseTest&)> check;
};

// The using lines make the helpers public here, since the checks are free functions and not
// members.
class Rules : public MgBaseTest, public ::testing::WithParamInterface<Row> {
 public:
  // The fixture's helpers for the rows.
  using MgBaseTest::flow;
  using MgBaseTest::game;
  using MgBaseTest::Music;
  using MgBaseTest::Playing;
  using MgBaseTest::RunFrames;
  using MgBaseTest::RunUntil;
  using MgBaseTest::Shown;
  using MgBaseTest::StartRun;
  using MgBaseTest::T;
};

void TimeAfterZeroAddsNothing(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  r.StartRun(1.0f);
  // One second is 30 frames here, so 60 frames leave a second of slack for the display to reach 0.
  ASSERT_TRUE(r.RunUntil([&] { return r.Shown() == 0; }, 60));
  EXPECT_TRUE(r.T().IsEnd());
  EXPECT_FALSE(r.T().IsPlayTimmer());
  // Once the timer has ended, added time is refused: the remaining time stays 0 and the total
  // stays at the starting 1.
  r.T().AddTime(10.0f);
  EXPECT_EQ(r.T().GetNowTime(), 0.0f);
  EXPECT_EQ(r.T().m_TotalMaxTime, 1.0f);
}

void AddedTimeStopsAt999(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  r.StartRun(980.0f);
  r.T().AddTime(30.0f);
  // 980 + 30 would be 1010; the remaining time and the total are both cut to 999.
  EXPECT_EQ(r.T().GetNowTime(), 999.0f);
  EXPECT_EQ(r.T().m_TotalMaxTime, 999.0f);
}

void NoTimeItemsOnceTotalAndRemainingReach180(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  r.StartRun(100.0f);
  // Thirty frames move one second from the remaining time to the elapsed time, so the sum stays 1
  // + 99 = 100. The ratio checked at the end is that same second over 180.
  r.RunFrames(30);
  EXPECT_NEAR(r.T().m_TotalTime + r.T().GetNowTime(), 100.0f, 1e-3f);
  r.T().AddTime(79.0f);
  // 1 + 99 + 79 = 179 is still under the limit; the next second makes 180, which already counts as
  // reached.
  EXPECT_TRUE(r.T().IsAddTime());
  r.T().AddTime(1.0f);
  EXPECT_FALSE(r.T().IsAddTime());
  // Added time leaves the difficulty ramp alone.
  EXPECT_NEAR(r.T().GetTotalNowRatio(), 1.0f / 180.0f, 1e-4f);
}

void ShowsTheCeilingAndZeroOnlyAtTimeUp(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  r.StartRun(1.0f);
  // Stops with a fraction of a second left, where rounding down or to the nearest would show 0 but
  // the ceiling shows 1.
  ASSERT_TRUE(r.RunUntil([&] { return r.T().GetNowTime() <= 0.2f; }, 60));
  EXPECT_GT(r.T().GetNowTime(), 0.0f);
  EXPECT_EQ(r.Shown(), 1);
  ASSERT_TRUE(r.RunUntil([&] { return r.T().IsEnd(); }, 60));
  EXPECT_EQ(r.Shown(), 0);
}

void HurryUpUnder20AndBackWhenTimeIsAdded(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  r.StartRun(15.0f);
  r.RunFrames(1);
  EXPECT_EQ(r.Music(), "Bgm_HurryUp");
  // About 14.97 seconds remain after one frame; adding 10 gives 24.97, above 20, and the next
  // update changes the music back.
  r.T().AddTime(10.0f);
  r.RunFrames(1);
  EXPECT_EQ(r.Music(), "Bgm_Game");
  EXPECT_TRUE(r.game->m_IsNormalBgm);
}

void FeverStandsTheClockAndEndingUnder20ResumesHurryUp(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  // Starting below 20 means the end of fever has to pick the hurry-up music, not the normal game
  // music.
  r.StartRun(19.0f);
  r.RunFrames(1);
  ASSERT_EQ(r.Music(), "Bgm_HurryUp");
  r.game->StartFeverTime();
  r.RunFrames(1);
  EXPECT_EQ(r.Music(), "Bgm_Fever");
  EXPECT_EQ(r.T().m_IsStart, 2);
  const float clock = r.T().GetNowTime();
  // With the frame before, 291 frames are 9.7 seconds of fever. The wait of up to 30 more frames
  // then crosses the ten seconds.
  r.RunFrames(290);  // under ten seconds
  EXPECT_EQ(r.T().GetNowTime(), clock);
  EXPECT_EQ(r.Music(), "Bgm_Fever");
  EXPECT_TRUE(r.game->IsFeverTime());
  ASSERT_TRUE(r.RunUntil([&] { return !r.game->IsFeverTime(); }, 30));
  EXPECT_EQ(r.game->m_FeverEnds, 1);
  EXPECT_EQ(r.Music(), "Bgm_HurryUp");
  EXPECT_TRUE(r.T().IsPlayTimmer());
  r.RunFrames(3);
  EXPECT_LT(r.T().GetNowTime(), clock);
}

void ScoreAndRareStopAtTheirCaps(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  r.game->m_NumScore = 9990;
  r.game->m_NumRare = 98;
  // 9990 + 50 and 98 + 5 both overshoot, to 10040 and 103, and are cut to 9999 and 99.
  r.game->AddScore(50, 5);
  EXPECT_EQ(r.game->m_NumScore, 9999);
  EXPECT_EQ(r.game->m_NumRare, 99);
  r.RunFrames(8);  // the counter sound is short
  // The first sound must have ended, or the count of 1 below could come from the earlier call.
  ASSERT_EQ(r.Playing("Se_Counter"), 0);
  r.game->AddScore(0, 0);  // the counter sounds also when nothing is added
  EXPECT_EQ(r.Playing("Se_Counter"), 1);
}

void TimeScaleZeroStopsClockAndFever(MgBaseTest& t) {
  auto& r = static_cast<Rules&>(t);
  r.StartRun(40.0f);
  r.game->StartFeverTime();
  r.RunFrames(2);
  ASSERT_EQ(r.game->m_eFeverStep, Fever::FEVER);
  const float fever = r.game->m_NowFeverTime;
  // Fever already stands the clock, so without this restart the clock check would pass at any time
  // scale.
  r.T().TimmerStart(false);  // a running clock as well
  engine::Clock::SetScale(0.0f);
  const float clock = r.T().GetNowTime();
  r.RunFrames(60);
  EXPECT_EQ(r.T().GetNowTime(), clock);
  EXPECT_EQ(r.game->m_NowFeverTime, fever);
  // The scale belongs to the engine clock and not to this fixture, so it is put back for the tests
  // that follow.
  engine::Clock::SetScale(1.0f);
}

const Row kRows[] = {
    {"TimeAfterZeroAddsNothing", TimeAfterZeroAddsNothing},
    {"AddedTimeStopsAt999", AddedTimeStopsAt999},
    {"NoTimeItemsOnceTotalAndRemainingReach180", NoTimeItemsOnceTotalAndRemainingReach180},
    {"ShowsTheCeilingAndZeroOnlyAtTimeUp", ShowsTheCeilingAndZeroOnlyAtTimeUp},
    {"HurryUpUnder20AndBackWhenTimeIsAdded", HurryUpUnder20AndBackWhenTimeIsAdded},
    {"FeverStandsTheClockAndEndingUnder20ResumesHurryUp", FeverStandsTheClockAndEndingUnder20ResumesHurryUp},
    {"ScoreAndRareStopAtTheirCaps", ScoreAndRareStopAtTheirCaps},
    {"TimeScaleZeroStopsClockAndFever", TimeScaleZeroStopsClockAndFever},
};

// The cast in each check holds because the object passed here is a Rules. A failed ASSERT only
// leaves the check, but nothing follows the call, so the test ends too.
TEST_P(Rules, HoldAsTheRowSays) { GetParam().check(*this); }

INSTANTIATE_TEST_SUITE_P(TimerAndBase, Rules, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });
}  // namespace
