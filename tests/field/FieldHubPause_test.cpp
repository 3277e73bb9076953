// The field pause: requested and applied, the callees' order, and the application going
// to the background while the field runs or is paused by a menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

Calls Head(const Calls& c, size_t n) { return Calls(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(std::min(n, c.size()))); }

TEST_F(FieldHubTest, SetPauseTakesEffectAtTheNextFrameInTheCalleesOrder) {
  LoadStage();
  Hub::SetPause(true);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(hub->m_bPauseFlag);
  const Calls c = Frame();
  EXPECT_EQ(Head(c, kPauseCalls.size()), kPauseCalls);
  EXPECT_TRUE(hub->m_bPauseFlag);
  Hub::SetPause(false);
  EXPECT_EQ(Head(Frame(), kReleaseCalls.size()), kReleaseCalls);
  EXPECT_FALSE(hub->m_bPauseFlag);
}

TEST_F(FieldHubTest, PauseWithoutStageUISkipsWhatIsMissing) {
  Hub::SetPause(true);
  EXPECT_EQ(Frame(), (Calls{"respawn pause", "evseq pause", "sound pause", "evseq", "sound"}));
}

TEST_F(FieldHubTest, BackgroundPausesAtOnceAndTheReturnIsReleasedByTheNextFrame) {
  LoadStage();
  Hub::CallOnApplicationPause(true);
  Calls expected = kPauseCalls;
  expected.push_back("ui stopswipe");
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(hub->m_bPauseFlag);
  calls.clear();
  Hub::CallOnApplicationPause(false);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Head(Frame(), kReleaseCalls.size()), kReleaseCalls);
  EXPECT_FALSE(hub->m_bPauseFlag);
}

TEST_F(FieldHubTest, BackgroundWhileMenuPausedChangesNothingAndTheFieldStaysPaused) {
  LoadStage();
  Hub::SetPause(true);
  RunFrames(1);
  calls.clear();
  Hub::CallOnApplicationPause(true);
  Hub::CallOnApplicationPause(false);
  EXPECT_TRUE(calls.empty());
  RunFrames(3);
  EXPECT_TRUE(hub->m_bPauseFlag);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "stage release"), 0);
}

// The application's notices as the engine delivers them: at the start of a frame whose
// hub step still runs, and the window then shows nothing until the return.
struct AppNotices : engine::Component {
  void OnAppBackground(bool paused) override { Hub::CallOnApplicationPause(paused); }
};

struct AwayRow {
  const char* name;
  bool menuPaused;               // SetPause(true) applied before the application leaves
  std::optional<bool> requested;  // SetPause(x) asked for, not applied yet, when it leaves
  int releasesAfterReturn;       // each of the seven release calls, this many times
  bool pausedAfterReturn;
};

class FieldHubAwayTest : public FieldHubTest, public ::testing::WithParamInterface<AwayRow> {};

TEST_P(FieldHubAwayTest, NothingIsReleasedInTheBackgroundAndTheReturnReleasesOnce) {
  const AwayRow& row = GetParam();
  LoadStage();
  engine::Node::Create("AppNotices")->Add<AppNotices>();
  if (row.menuPaused) {
    Hub::SetPause(true);
    RunFrames(1);
  }
  if (row.requested) Hub::SetPause(*row.requested);
  engine::Engine::Current().NotifyBackground(true);
  const Calls away = Frame();
  for (const std::string& release : kReleaseCalls) EXPECT_EQ(std::count(away.begin(), away.end(), release), 0) << release;
  EXPECT_TRUE(hub->m_bPauseFlag);
  engine::Engine::Current().NotifyBackground(false);
  calls.clear();
  RunFrames(3);
  for (const std::string& release : kReleaseCalls) {
    EXPECT_EQ(std::count(calls.begin(), calls.end(), release), row.releasesAfterReturn) << release;
  }
  EXPECT_EQ(hub->m_bPauseFlag, row.pausedAfterReturn);
}

INSTANTIATE_TEST_SUITE_P(Rows, FieldHubAwayTest,
                         ::testing::Values(AwayRow{"Running", false, std::nullopt, 1, false},
                                           AwayRow{"PauseAskedBeforeLeaving", false, true, 0, true},
                                           AwayRow{"MenuReleaseAskedBeforeLeaving", true, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldHubTest, BackgroundWithoutAStageManagerDoesNothing) {
  Hub::CallOnApplicationPause(true);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(hub->m_bPauseFlag);
}

TEST(FieldHubStatics, SetPauseAndTheApplicationPauseWithoutAHubDoNothing) {
  Hub::SetPause(true);
  Hub::CallOnApplicationPause(true);
  EXPECT_FALSE(Hub::IsPlayFieldSequence());
}

}  // namespace
}  // namespace fieldtest
