// Touch phases from events: every phase seen for a frame, multi-touch switch, pointer.
#include <gtest/gtest.h>

#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::input;

namespace {

using K = TouchEventKind;
using P = TouchPhase;

// One step of a sequence: the events pushed before a snapshot and the touches it must report.
// Empty events stand for a frame without input, and an empty expected list for no touches left.
struct Frame {
  std::vector<TouchEvent> events;
  std::vector<std::pair<int, P>> expected;  // (finger, phase) reported, in order
};

// Plays the frames on a fresh tracker, one snapshot per frame, so state carries over from step to
// step within one sequence only.
void Sequence(const char* name, bool multi, const std::vector<Frame>& frames) {
  TouchTracker t;
  t.SetMulti(multi);
  for (size_t f = 0; f < frames.size(); ++f) {
    for (auto& e : frames[f].events) t.Push(e);
    t.Snapshot(1.0f / 30.0f);
    const auto& got = t.Touches();
    // Stops the helper on a size mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(got.size(), frames[f].expected.size()) << name << " frame " << f;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].fingerId, frames[f].expected[i].first) << name << " frame " << f;
      // Names are compared so that a failure prints the phase as a word.
      EXPECT_EQ(EnumName(got[i].phase), EnumName(frames[f].expected[i].second)) << name << " frame " << f;
    }
  }
}

TEST(TouchTracker, PhaseSequences) {
  const Vec2 a{10, 10}, b{20, 30};
  Sequence("press hold move release", true,
      {{{{K::Press, 0, a}}, {{0, P::Began}}},
       {{}, {{0, P::Stationary}}},
       {{{K::Move, 0, b}}, {{0, P::Moved}}},
       {{}, {{0, P::Stationary}}},
       {{{K::Release, 0, b}}, {{0, P::Ended}}},
       {{}, {}}});
  // The release is held back one frame; otherwise code that looks once a frame would never see the
  // press.
  Sequence("press and release in one frame", true,
      {{{{K::Press, 0, a}, {K::Release, 0, a}}, {{0, P::Began}}}, {{}, {{0, P::Ended}}}, {{}, {}}});
  // Three events from one frame are spread over three: the second press has to wait until the
  // first touch has been reported as ended.
  Sequence("tap then press again at once", true,
      {{{{K::Press, 0, a}, {K::Release, 0, a}, {K::Press, 0, b}}, {{0, P::Began}}},
       {{}, {{0, P::Ended}}},
       {{}, {{0, P::Began}}},
       {{}, {{0, P::Stationary}}}});
  Sequence("cancel", true, {{{{K::Press, 1, a}}, {{1, P::Began}}}, {{{K::Cancel, 1, a}}, {{1, P::Canceled}}}, {{}, {}}});
  // The phase depends on the position against the last snapshot, not on whether move events came:
  // going to b and back to a is no movement.
  Sequence("move back to the same place is stationary", true,
      {{{{K::Press, 0, a}}, {{0, P::Began}}}, {{{K::Move, 0, b}, {K::Move, 0, a}}, {{0, P::Stationary}}}});
  Sequence("two fingers", true,
      {{{{K::Press, 0, a}, {K::Press, 1, b}}, {{0, P::Began}, {1, P::Began}}},
       {{{K::Release, 0, a}}, {{0, P::Ended}, {1, P::Stationary}}},
       {{}, {{1, P::Stationary}}}});
  // Finger 1 stays ignored even after finger 0 has gone, so the third frame is empty. Only its own
  // release clears that, and its next press counts.
  Sequence("multi off: a second finger is ignored until it lifts", false,
      {{{{K::Press, 0, a}, {K::Press, 1, b}}, {{0, P::Began}}},
       {{{K::Release, 0, a}, {K::Move, 1, a}}, {{0, P::Ended}}},
       {{}, {}},
       {{{K::Release, 1, a}, {K::Press, 1, b}}, {{1, P::Began}}}});
  Sequence("events for unknown fingers are dropped", true, {{{{K::Move, 4, a}, {K::Release, 4, a}}, {}}});
}

TEST(TouchTracker, PositionsDeltasAndHeldTime) {
  TouchTracker t;
  t.Push({K::Press, 0, {10, 10}});
  t.Snapshot(0.5f);
  EXPECT_EQ(t.Touches()[0].delta, Vec2(0, 0));
  EXPECT_FLOAT_EQ(t.Touches()[0].heldTime, 0.0f);
  t.Push({K::Move, 0, {14, 7}});
  t.Snapshot(0.5f);
  EXPECT_EQ(t.Touches()[0].position, Vec2(14, 7));
  // The delta runs from the previous snapshot: (14 - 10, 7 - 10) = (4, -3). The start position
  // stays at the press.
  EXPECT_EQ(t.Touches()[0].delta, Vec2(4, -3));
  EXPECT_EQ(t.Touches()[0].startPosition, Vec2(10, 10));
  // The frame of the press counts as 0, and each later snapshot adds its own time step.
  EXPECT_FLOAT_EQ(t.Touches()[0].heldTime, 0.5f);
  t.Push({K::Press, 0, {1, 1}});  // already down: ignored
  t.Push({K::Release, 0, {20, 20}});
  t.Snapshot(0.5f);
  EXPECT_EQ(t.Touches()[0].phase, P::Ended);
  // A release also moves the touch: (20 - 14, 20 - 7) = (6, 13). Had the ignored press at (1, 1)
  // counted, the delta would differ.
  EXPECT_EQ(t.Touches()[0].delta, Vec2(6, 13));
  EXPECT_EQ(t.LastPosition(), Vec2(20, 20));
}

TEST(TouchTracker, CancelAllLiftsEveryFinger) {
  TouchTracker t;
  t.Push({K::Press, 0, {1, 1}});
  t.Push({K::Press, 1, {2, 2}});
  t.Snapshot(0.0f);
  // The fingers are not dropped at once: the next snapshot still lists both, as canceled, so that
  // users of the touches can react.
  t.CancelAll();
  t.Snapshot(0.0f);
  ASSERT_EQ(t.Touches().size(), 2u);
  EXPECT_EQ(t.Touches()[1].phase, P::Canceled);
}

class TouchInput : public wftest::EngineTest {};

TEST_F(TouchInput, InjectedPressAndReleaseDriveThePrimaryPointer) {
  Touches::InjectPress(0, {100, 50});
  Touches::InjectRelease(0, {100, 50});
  RunFrames(1);
  ASSERT_EQ(Touches::Count(), 1);
  EXPECT_TRUE(Touches::PointerDown());
  // Held is already true in the frame of the press, and already false in the frame of the release.
  EXPECT_TRUE(Touches::PointerHeld());
  EXPECT_FALSE(Touches::PointerUp());
  EXPECT_EQ(Touches::PointerPosition(), Vec2(100, 50));
  RunFrames(1);
  EXPECT_FALSE(Touches::PointerDown());
  EXPECT_FALSE(Touches::PointerHeld());
  EXPECT_TRUE(Touches::PointerUp());
  RunFrames(1);
  EXPECT_EQ(Touches::Count(), 0);
  EXPECT_FALSE(Touches::PointerUp());
  // The pointer keeps its last position after the touch has gone.
  EXPECT_EQ(Touches::PointerPosition(), Vec2(100, 50));
  EXPECT_EQ(Touches::At(3).fingerId, 0);  // out of range: a default touch
}

TEST_F(TouchInput, MultiSwitchReportsOnlyTheFirstFinger) {
  Touches::SetMulti(false);
  Touches::InjectPress(0, {1, 1});
  Touches::InjectPress(1, {2, 2});
  RunFrames(1);
  EXPECT_EQ(Touches::Count(), 1);
  Touches::SetMulti(true);
  // Turning the switch on does not bring back finger 1, whose press was ignored. Only the new
  // press joins, so index 1 holds finger 2: an index is not a finger id.
  Touches::InjectPress(2, {3, 3});
  RunFrames(1);
  EXPECT_EQ(Touches::Count(), 2);
  EXPECT_EQ(Touches::At(1).fingerId, 2);
}

// Runs without the engine fixture: with no pad, each query gives false or zero.
TEST(GamepadFacade, AnswersNothing) {
  for (int b = 0; b <= int(PadButton::DpadRight); ++b) {
    EXPECT_FALSE(Gamepad::Held(PadButton(b)));
    EXPECT_FALSE(Gamepad::Pressed(PadButton(b)));
    EXPECT_FALSE(Gamepad::Released(PadButton(b)));
  }
  EXPECT_FALSE(Gamepad::Held("Fire1"));
  EXPECT_FALSE(Gamepad::AnyHeld());
  EXPECT_EQ(Gamepad::LeftStick(), Vec2(0.0f));
  EXPECT_EQ(Gamepad::RightStick(), Vec2(0.0f));
  EXPECT_EQ(Gamepad::Axis("Horizontal"), 0.0f);
  EXPECT_EQ(Gamepad::Count(), 0);
}

// Injected pad input lands in phase 2 like device input: one frame of Pressed, then Held
// until a state without the button brings one frame of Released.
TEST_F(TouchInput, InjectedPadStateIsSeenFromTheNextFrame) {
  RunFrames(1);
  EXPECT_FALSE(Gamepad::Connected());
  Gamepad::Inject(PadState{}.Hold(PadButton::East));
  EXPECT_FALSE(Gamepad::Held(PadButton::East));
  RunFrames(1);
  EXPECT_EQ(Gamepad::Count(), 1);
  EXPECT_TRUE(Gamepad::Pressed(PadButton::East) && Gamepad::Held(PadButton::East));
  EXPECT_FALSE(Gamepad::Held(PadButton::East, 1));  // one pad only
  // Nothing is injected before this frame: the last state stays in force, so the button is still
  // held but no longer newly pressed.
  RunFrames(1);
  EXPECT_FALSE(Gamepad::Pressed(PadButton::East));
  EXPECT_TRUE(Gamepad::AnyHeld());
  // An empty state lifts all buttons; the release shows up by comparison with the state before.
  Gamepad::Inject(PadState{});
  RunFrames(1);
  EXPECT_TRUE(Gamepad::Released(PadButton::East));
  EXPECT_FALSE(Gamepad::AnyHeld());
  RunFrames(1);
  EXPECT_FALSE(Gamepad::Released(PadButton::East));
}

}  // namespace
