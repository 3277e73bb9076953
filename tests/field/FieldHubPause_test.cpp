// The field pause: requested and applied, the callees' order, and the application going
// to the background while the field runs or is paused by a menu.
#include <gtest/gtest.h>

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
