// The extra stage's timer switch: one entry on at a time for a random time within its
// range, in order and round again; held while the field is paused or busy.
#include <gtest/gtest.h>

#include <vector>

#include "field/interaction/scr_03_96_ExStage_TimerSwitchObjCtrl.h"
#include "tests/field/FieldHubFixture.h"

namespace {

using Switch = scr_03_96_ExStage_TimerSwitchObjCtrl;
// Seconds per frame at 30 fps, used to turn frame counts into times.
constexpr float kFrame = 1.0f / 30.0f;

class TimerSwitch : public fieldtest::FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    a = engine::Node::Create("A");
    b = engine::Node::Create("B");
  }
  engine::Node* a = nullptr;
  engine::Node* b = nullptr;

  // Each entry is an object with its shortest and longest time in seconds. The list is filled
  // before any frame runs, so the switch finds it when it starts.
  Switch* Make(std::vector<Switch::SwitchObjectPARAM_I> entries) {
    Switch* s = engine::Node::Create("TimerSwitch")->Add<Switch>().Get();
    s->ArraySwitchObjects = std::move(entries);
    return s;
  }
  // Seconds until `obj` changes from its present state, at most `limit` and two frames.
  float SecondsUntilFlip(engine::Node* obj, float limit) {
    const bool was = obj->IsOwnActive();
    // The limit is turned into frames with two to spare: 3 seconds give 92. If nothing flips, the
    // result is -1, which fails the callers' range checks instead of passing as a short time.
    for (int n = 1; n <= static_cast<int>(limit * 30.0f) + 2; ++n) {
      RunFrames(1);
      if (obj->IsOwnActive() != was) return n * kFrame;
    }
    return -1.0f;
  }
};

TEST_F(TimerSwitch, ShowsAForOneToTwoSecondsThenBForThreeThenAAgain) {
  Switch* s = Make({{a, 1.0f, 2.0f}, {b, 3.0f, 3.0f}});
  RunFrames(1);
  EXPECT_TRUE(a->IsOwnActive());
  EXPECT_FALSE(b->IsOwnActive());
  // The timer may already have lost the start frame when it is read, so a frame is added back for
  // the lower bound. The upper bound needs no such allowance.
  EXPECT_GE(s->m_fTimer + kFrame, 1.0f);
  EXPECT_LE(s->m_fTimer, 2.0f);
  const float first = SecondsUntilFlip(a, 2.0f) + kFrame;  // the start frame counts
  EXPECT_GE(first, 1.0f - kFrame);
  EXPECT_LE(first, 2.0f + kFrame);
  EXPECT_TRUE(b->IsOwnActive());
  EXPECT_NEAR(SecondsUntilFlip(b, 3.0f), 3.0f, 1.5f * kFrame);
  EXPECT_TRUE(a->IsOwnActive());
  // From entry 1 the index goes back to 0, which shows the list running round.
  EXPECT_EQ(s->m_iEnableIdx, 0);
}

struct HoldCase {
  const char* name;
  bool paused;
  bool sequence;
};
class TimerSwitchHold : public TimerSwitch, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(TimerSwitchHold, TheTimerHoldsWhileTheFieldIsPausedOrBusy) {
  const HoldCase& c = GetParam();
  SCOPED_TRACE(c.name);
  Switch* s = Make({{a, 1.0f, 1.0f}, {b, 1.0f, 1.0f}});
  RunFrames(1);
  if (c.paused) fieldtest::Hub::SetPause(true);
  evseq->busy = c.sequence;
  // Lets the hold take effect before the timer is sampled. The 60 frames after it make 2 seconds,
  // twice the entry's time, so a timer still running would have switched.
  RunFrames(1);
  const float held = s->m_fTimer;
  RunFrames(60);
  EXPECT_FLOAT_EQ(s->m_fTimer, held);
  EXPECT_TRUE(a->IsOwnActive());
}

INSTANTIATE_TEST_SUITE_P(Rows, TimerSwitchHold,
                         ::testing::Values(HoldCase{"paused", true, false}, HoldCase{"sequence", false, true}));

TEST_F(TimerSwitch, ASequenceThatPlaysFromTheStartHoldsTheFirstEntry) {
  // Set before the switch exists, so the hold covers its very first frame. The first entry must
  // come on all the same; only the countdown waits.
  evseq->busy = true;
  Make({{a, 0.5f, 0.5f}, {b, 0.5f, 0.5f}});
  // Ninety frames are 3 seconds, six times the entry's half second. Once the sequence is over, 30
  // frames are enough for that half second to run out and bring b on.
  RunFrames(90);
  EXPECT_TRUE(a->IsOwnActive());
  EXPECT_FALSE(b->IsOwnActive());
  evseq->busy = false;
  RunFrames(30);
  EXPECT_TRUE(b->IsOwnActive());
}

TEST_F(TimerSwitch, OneEntryStaysOnAndRestartsItsTimer) {
  Switch* s = Make({{a, 0.5f, 0.5f}});
  // Twenty frames are about 0.67 seconds, so the half second has run out once. A timer above 0
  // then shows that it was set again, with the next index wrapping to the same entry.
  RunFrames(20);
  EXPECT_TRUE(a->IsOwnActive());
  EXPECT_EQ(s->m_iEnableIdx, 0);
  EXPECT_GT(s->m_fTimer, 0.0f);
  EXPECT_LE(s->m_fTimer, 0.5f);
}

TEST_F(TimerSwitch, AnEmptyListDoesNothing) {
  // With no entries there is no index to wrap and no time to draw; index and timer must keep their
  // starting values.
  Switch* s = Make({});
  RunFrames(40);
  EXPECT_EQ(s->m_iEnableIdx, 0);
  EXPECT_FLOAT_EQ(s->m_fTimer, 0.0f);
}

}  // namespace
