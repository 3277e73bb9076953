// The field's touch phase and touch-event dispatch, driven by device touches over a HUD
// image, a stage object and a board behind them: which event a press or a release runs,
// the touch states it leaves, and the gates of pause and sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "framework/zorvUtilSoundManager.h"
#include "tests/field/FieldTouchFixture.h"
#include "tests/support/TestClips.h"

namespace {

using fieldtest::kAtNothing;
using fieldtest::kAtObj;
using fieldtest::kAtOther;
using Base = scr_03_95_TouchEventBaseCtrl;
using St = Base::eTOUCH_STATE;
using Pt = Base::eTOUCH_REF_POINT;
using Phase = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;
using Names = std::vector<std::string>;

// Selects the component that Make() adds to the node; two kinds on one node show which of them the
// dispatch prefers.
enum class Kind { Stage, Hud, HudIcon, HudSwipe };

struct Ev {
  const char* node;
  Kind kind;
  Pt point;
  bool touchable;
};

// Press, Move and Release use the position; Hold ignores it and only lets two frames pass with the
// finger where it is.
struct Step {
  enum Op { Press, Move, Hold, Release } op;
  engine::Vec2 at{0.0f};
};

// The defaults describe no running sequence. While busy is set, the rows below let ordinary events
// run if either wait or cancel is true; only with both false does the sequence block them.
struct Seq {
  bool busy = false, wait = true, cancel = true;
};

// The states are listed in the order of the events, so the second state belongs to the second
// event. The clicks are the complete list in order, and an empty one means that nothing may run.
struct Row {
  const char* name;
  std::vector<Ev> events;
  std::vector<Step> gesture;
  Names clicks;
  std::vector<St> afterPress;  // empty: not checked
  std::vector<St> atEnd;
  bool paused = false;
  Seq seq{};
};

constexpr Pt kClick = Pt::ON_CLICK, kRelease = Pt::ON_RELEASE;
constexpr St B = St::BEF_TOUCH, T = St::TOUCH, O = St::TOUCH_OUTSIDE;
// Busy, not waiting for a touch event and not cancelled by one: the one combination in which
// ordinary events are passed over.
const Seq kBlocking{true, false, false};

// A row reads as a short story. For an ON_CLICK event on StageObj released elsewhere, the press
// runs it and leaves TOUCH, and the release away from it turns that into TOUCH_OUTSIDE, so
// afterPress is {T} and atEnd is {O}. Where two events share a node, their order in the row is
// part of the case.
const Row kRows[] = {
    {"AnOnClickEventIsClickedAtTouchDown", {{"StageObj", Kind::Stage, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Hold}, {Step::Release, kAtObj}}, {"StageObj ON_CLICK"}, {T}, {T}},
    {"AReleaseOnTheNodeTouchedDownOnClicks", {{"StageObj", Kind::Stage, kRelease, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {"StageObj ON_RELEASE"}, {B}, {T}},
    {"SlidingOntoAnObjectAndLiftingFiresNothingThere", {{"StageObj", Kind::Stage, kRelease, true}},
     {{Step::Press, kAtOther}, {Step::Move, kAtObj}, {Step::Release, kAtObj}}, {}, {}, {B}},
    {"LiftingElsewhereLeavesAReleaseEventBefTouch", {{"StageObj", Kind::Stage, kRelease, false}},
     {{Step::Press, kAtObj}, {Step::Move, kAtOther}, {Step::Release, kAtOther}}, {}, {}, {B}},
    {"LiftingElsewhereTurnsATouchableReleaseEventOutside", {{"StageObj", Kind::Stage, kRelease, true}},
     {{Step::Press, kAtObj}, {Step::Move, kAtOther}, {Step::Release, kAtOther}}, {}, {}, {O}},
    {"AnOnClickEventReleasedElsewhereGoesTouchThenOutside", {{"StageObj", Kind::Stage, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtOther}}, {"StageObj ON_CLICK"}, {T}, {O}},
    {"PressEventsFireOnBeganOnly", {{"StageObj", Kind::Stage, kClick, true}},
     {{Step::Press, kAtOther}, {Step::Move, kAtObj}, {Step::Hold}, {Step::Release, kAtObj}}, {}, {}, {B}},
    {"AnEventNotTouchEnabledIsPassedOverToTheNextNode",
     {{"StageObj", Kind::Stage, kClick, false}, {"Ground", Kind::Stage, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtOther}}, {"Ground ON_CLICK"}, {B, T}, {B, T}},
    {"WhilePausedNoEventRunsNorTurnsOutside",
     {{"StageObj", Kind::Stage, kClick, true}, {"OtherObj", Kind::Stage, kRelease, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {}, {B, B}, {B, B}, true},
    {"ATouchEndingOnNothingTurnsEveryTouchableEventOutside",
     {{"StageObj", Kind::Stage, kRelease, true}, {"OtherObj", Kind::Stage, kClick, true},
      {"HudImage", Kind::Hud, kRelease, true}, {"Ground", Kind::Stage, kClick, false}},
     {{Step::Press, kAtNothing}, {Step::Release, kAtNothing}}, {}, {}, {O, O, O, B}},
    {"TheHudOutsideTestHoldsDuringABlockingSequence",
     {{"HudImage", Kind::Hud, kRelease, true}, {"OtherObj", Kind::Stage, kRelease, true}},
     {{Step::Press, kAtNothing}, {Step::Release, kAtNothing}}, {}, {}, {B, O}, false, kBlocking},
    {"ABlockingSequenceLetsOnlyTheSwipeTrackerTakeTheTouch",
     {{"HudImage", Kind::Hud, kClick, true}, {"HudImage", Kind::HudSwipe, kClick, true},
      {"StageObj", Kind::Stage, kClick, true}},
     // The tracker resets and re-arms its touch on the click: the trace shows it ran.
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {"HudImage ON_CLICK"}, {B, B, B}, {B, B, B}, false, kBlocking},
    {"ABlockingSequenceLetsTheHudIconTakeTheTouch",
     {{"StageObj", Kind::Stage, kClick, true}, {"StageObj", Kind::HudIcon, kClick, true}},
     // The icon's tap area also resets and re-arms its touch on the click.
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {"StageObj ON_CLICK"}, {B, B}, {B, B}, false, kBlocking},
    {"ABlockingSequencePassesOverOtherEvents",
     {{"HudImage", Kind::Hud, kClick, true}, {"StageObj", Kind::Stage, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {}, {B, B}, {B, B}, false, kBlocking},
    {"ASequenceThatWaitsForATouchEventLetsEventsRun", {{"StageObj", Kind::Stage, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {"StageObj ON_CLICK"}, {T}, {T}, false, {true, true, false}},
    {"ASequenceThatATouchEventMayCancelLetsEventsRun", {{"StageObj", Kind::Stage, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {"StageObj ON_CLICK"}, {T}, {T}, false, {true, false, true}},
    {"OfTwoStageEventsOnANodeOnlyTheFirstRuns",
     {{"StageObj", Kind::Stage, kClick, true}, {"StageObj", Kind::Stage, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {"StageObj ON_CLICK"}, {T, B}, {T, B}},
    {"AHudEventOnANodeComesBeforeAStageEvent",
     {{"StageObj", Kind::Stage, kClick, true}, {"StageObj", Kind::Hud, kClick, true}},
     {{Step::Press, kAtObj}, {Step::Release, kAtObj}}, {"StageObj ON_CLICK"}, {B, T}, {B, T}},
};

// GoogleTest finds this overload by the argument's type and prints the row's name in messages;
// without it the row would be dumped as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class Dispatch : public fieldtest::FieldTouchTest, public ::testing::WithParamInterface<Row> {
 protected:
  // Adds the event to a node that the fixture already has and returns a plain pointer, since the
  // node keeps the component. An event that isn't touchable is just left without SetEnableTouch(),
  // which is the resting state of a new stage event.
  Base* Make(const Ev& e) {
    engine::Node* n = Find(e.node);
    Base* b = nullptr;
    switch (e.kind) {
      case Kind::Stage: b = n->Add<scr_03_95_TouchEventCtrl>().Get(); break;
      case Kind::Hud: b = n->Add<scr_03_95_TouchUIEventCtrl>().Get(); break;
      case Kind::HudIcon: b = n->Add<scr_03_00_FieldCmn_UIExIcnCtrl>().Get(); break;
      case Kind::HudSwipe: b = n->Add<scr_03_00_FieldCmn_UIExSwipeCtrl>().Get(); break;
    }
    b->TouchPoint = e.point;
    if (e.touchable) b->SetEnableTouch();
    return b;
  }
  // Reads the states in the order the events were made, which is what lets them be compared with a
  // row's lists by position.
  std::vector<St> States() const {
    std::vector<St> out;
    for (Base* b : events) out.push_back(b->m_eTouchState);
    return out;
  }
  std::vector<Base*> events;
};

TEST_P(Dispatch, AsTheRulesSay) {
  const Row& r = GetParam();
  for (const Ev& e : r.events) events.push_back(Make(e));
  evseq->busy = r.seq.busy;
  evseq->waitTchEv = r.seq.wait;
  evseq->cancelTchEv = r.seq.cancel;
  if (r.paused) {
    // The frame after it lets the field run once in pause before the finger comes down.
    fieldtest::Hub::SetPause(true);
    RunFrames(1);
  }
  Clicks();
  for (const Step& s : r.gesture) {
    switch (s.op) {
      case Step::Press:
        Press(s.at);
        // An empty list means that the row makes no statement about the press, not that it expects
        // no events.
        if (!r.afterPress.empty()) {
          EXPECT_EQ(States(), r.afterPress) << "after the press";
        }
        break;
      case Step::Move: Move(s.at); break;
      case Step::Hold: RunFrames(2); break;
      case Step::Release: Release(s.at); break;
    }
  }
  // Compared after the whole gesture, so an event that runs twice, or at the wrong end of the
  // touch, shows up here or in the states.
  EXPECT_EQ(Clicks(), r.clicks);
  EXPECT_EQ(States(), r.atEnd);
}

INSTANTIATE_TEST_SUITE_P(Touches, Dispatch, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

using TouchPhase = fieldtest::FieldTouchTest;

TEST_F(TouchPhase, AHeldTouchIsMovedAndItsTimeGrowsByTheFrameTime) {
  Press(kAtObj);
  EXPECT_EQ(touch->m_pTchCtrl->m_eState, Phase::BEGAN);
  EXPECT_EQ(touch->m_pTchCtrl->m_vPos_Began, kAtObj);
  // The frame of the press adds no time; counting starts with the first MOVED frame, so three
  // frames later the value is three frame times.
  EXPECT_FLOAT_EQ(touch->m_fSwipeSec, 0.0f);
  float expected = 0.0f;
  for (int i = 0; i < 3; ++i) {
    RunFrames(1);
    // Summed frame by frame, as the field does it, so that both sides gather the same rounding.
    expected += wftest::kFrame;
    EXPECT_EQ(touch->m_pTchCtrl->m_eState, Phase::MOVED);
    EXPECT_FLOAT_EQ(touch->m_fSwipeSec, expected);
  }
  Release(kAtOther);
  EXPECT_EQ(touch->m_pTchCtrl->m_eState, Phase::ENDED);
  EXPECT_EQ(touch->m_pTchCtrl->m_vPos_Ended, kAtOther);
  // ENDED lasts a single frame. In the next one the phase is NONE and the position is back at
  // zero, so the end position must be read in the frame of the release.
  RunFrames(1);
  EXPECT_EQ(touch->m_pTchCtrl->m_eState, Phase::NONE);
  EXPECT_EQ(touch->m_pTchCtrl->m_vPos, engine::Vec2(0.0f));
  EXPECT_FLOAT_EQ(touch->m_fSwipeSec, expected);  // kept until the next touch begins
}

TEST_F(TouchPhase, WhilePausedTheListsAreStillFilled) {
  fieldtest::Hub::SetPause(true);
  RunFrames(1);
  Press(kAtObj);
  // The point lies over the HUD image, the stage object and the board behind them, which makes
  // three hits, with the HUD image in front.
  EXPECT_EQ(hub->GetTouchEvObjCnt(), 3);
  const auto objs = hub->GetTouchEvObjs();
  EXPECT_EQ(objs[0].Get(), Find("HudImage"));
  // This test adds no touch event to any node, so all three hits are expected in this list.
  EXPECT_EQ(dispatch->m_pTchEvList.m_aryNotTchEvObjList.size(), 3u);
  RunFrames(1);
  EXPECT_EQ(hub->GetTouchEvObjCnt(), 3);
  Release(kAtObj);
  RunFrames(1);
  // The hits are still there in the frame of the release; the list is empty only one frame later.
  EXPECT_EQ(hub->GetTouchEvObjCnt(), 0);
}

TEST_F(TouchPhase, OnTheEndedFrameAnEventNotUnderTheFingerWasNotTouched) {
  // Neither event is made touchable: the answer depends on what lies under the finger, not on
  // whether the event could take the touch.
  auto* under = Find("StageObj")->Add<scr_03_95_TouchEventCtrl>().Get();
  auto* away = Find("OtherObj")->Add<scr_03_95_TouchEventCtrl>().Get();
  Press(kAtObj);
  EXPECT_FALSE(hub->IsNotTouch_TouchEvent(away));  // not the ENDED frame
  Release(kAtObj);
  EXPECT_TRUE(hub->IsNotTouch_TouchEvent(away));
  EXPECT_FALSE(hub->IsNotTouch_TouchEvent(under));
  RunFrames(1);
  EXPECT_TRUE(dispatch->IsNotTouch_TouchEvent(away));  // no touch: nothing was hit
  EXPECT_FALSE(hub->IsNotTouch_TouchEvent(away));     // but the hub answers only on ENDED
}

TEST_F(TouchPhase, TheStageEventThatTookTheTouchIsKeptForTheFrame) {
  auto* e = Find("StageObj")->Add<scr_03_95_TouchEventCtrl>().Get();
  e->TouchPoint = Pt::ON_CLICK;
  e->SetEnableTouch();
  Press(kAtObj);
  EXPECT_EQ(dispatch->m_pBootTchEvBaseCtrl.Get(), e);
  // The finger is still down here. The event is forgotten because a new frame has begun, not
  // because the touch ended, so code that needs it must read it in the frame of the press.
  RunFrames(1);
  EXPECT_EQ(dispatch->m_pBootTchEvBaseCtrl.Get(), nullptr);
}

TEST_F(TouchPhase, EnablingResetsAndDisablingEndsTouchability) {
  auto* e = Find("StageObj")->Add<scr_03_95_TouchEventCtrl>().Get();
  EXPECT_TRUE(e->m_bIsEnable);
  EXPECT_FALSE(e->m_bIsEnableTouch);
  // Already set although the test has run no frame since the component was added.
  EXPECT_EQ(e->m_pFieldMngCtrl.Get(), hub.Get());
  e->SetEnableTouch();
  // Called directly, without a touch, to bring the event into the TOUCH state that the next steps
  // work on.
  e->OnClick();
  e->SetEnabled(false);
  EXPECT_FALSE(e->m_bIsEnable);
  EXPECT_FALSE(e->m_bIsEnableTouch);
  // Disabling ends touchability but keeps the touch state; only enabling again puts it back to
  // BEF_TOUCH and clears the touched flag.
  EXPECT_EQ(e->m_eTouchState, St::TOUCH);
  e->SetEnabled(true);
  EXPECT_TRUE(e->m_bIsEnable);
  EXPECT_EQ(e->m_eTouchState, St::BEF_TOUCH);
  EXPECT_FALSE(e->m_bIsTouched);
}

// An event not touchable for a while rests; made touchable again, a touch ending away
// from it turns it outside, whether it was never touchable or reset after a click.
TEST_F(TouchPhase, AnEventMadeTouchableAfterFramesUntouchableTurnsOutsideOnATouchEndingAway) {
  // The flag tells the two ways to the same rest apart: an event that was never touchable, and one
  // that was clicked and then reset.
  struct Case {
    const char* what;
    Kind kind;
    bool clickedAndReset;
  };
  const Case cases[] = {{"stage event, never touchable", Kind::Stage, false},
                        {"HUD event, never touchable", Kind::Hud, false},
                        {"stage event, reset after a click", Kind::Stage, true},
                        {"HUD event, reset after a click", Kind::Hud, true},
                        {"carousel tap area, never touchable", Kind::HudIcon, false},
                        {"carousel tap area, reset after a click", Kind::HudIcon, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Node* n = Find("StageObj");
    // The casts give the branches one common type, which the conditional operator needs for
    // pointers to different classes.
    Base* e = c.kind == Kind::Stage ? static_cast<Base*>(n->Add<scr_03_95_TouchEventCtrl>().Get())
              : c.kind == Kind::Hud ? static_cast<Base*>(n->Add<scr_03_95_TouchUIEventCtrl>().Get())
                                    : static_cast<Base*>(n->Add<scr_03_00_FieldCmn_UIExIcnCtrl>().Get());
    // A tap area is touchable from its start: made untouchable as the others are.
    if (c.kind == Kind::HudIcon) e->ResetTouch();
    // The frames between enabling and clicking let the event live as a touchable one first, so the
    // reset ends a real touchable spell and not one of zero length.
    if (c.clickedAndReset) {
      e->SetEnableTouch();
      RunFrames(2);
      e->OnClick();
      e->ResetTouch();
    }
    // The rest has to last some frames, because the case is about an event that was updated while
    // untouchable and must still react once it is touchable again.
    RunFrames(3);
    e->SetEnableTouch();
    Press(kAtOther);
    Release(kAtOther);
    RunFrames(1);
    EXPECT_EQ(e->m_eTouchState, St::TOUCH_OUTSIDE);
    // All the cases use the same node. Without removing the event and running a frame, the next
    // case would share StageObj with the events of earlier ones.
    engine::Destroy(e);
    RunFrames(1);
  }
}

// The three small events stay touchable after a tap, so a second tap acts again; the
// sound caller does not start its sound while it plays.
class SmallEvents : public fieldtest::FieldTouchTest {
 protected:
  // The base class goes first because it provides the hub. The sound manager's node is there
  // before the field's sound control is initialised, and the hub already holds that control when
  // Init() is given the hub.
  void SetUp() override {
    FieldTouchTest::SetUp();
    engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
    snd = std::make_shared<scr_03_91_FieldSoundMngCtrl>();
    hub->SoundMngCtrl = snd;
    snd->Init(hub.Get());
  }
  // Pressing and releasing at one point is what an ON_RELEASE event needs to run, as the release
  // has to hit the node that was touched down.
  void Tap(engine::Vec2 at) {
    Press(at);
    Release(at);
  }
  std::shared_ptr<scr_03_91_FieldSoundMngCtrl> snd;
};

TEST_F(SmallEvents, TwoTapsOnASoundEventWhileItPlaysStartItOnce) {
  auto* data = Find("StageObj")->Add<scr_03_00_FieldAudioClipData>().Get();
  // Five seconds outlast both taps, so the sound is surely still playing when the second one
  // comes.
  data->AudioClipData = wftest::MakeClip("Sounds/SE/se_bell", 5.0f);
  data->UseAudioMixer = false;
  auto* se = Find("StageObj")->Add<scr_03_95_TEC_CallSECtrl>().Get();
  se->SEData = data;
  RunFrames(1);
  Tap(kAtObj);
  Tap(kAtObj);
  // Both taps reach the event, so the single player below shows that the second start is refused
  // by the event's own check and not by the dispatch.
  EXPECT_EQ(Clicks(), (Names{"StageObj ON_RELEASE", "StageObj ON_RELEASE"}));
  EXPECT_EQ(snd->m_arySndPlayerSE.size(), 1u);
  EXPECT_TRUE(snd->IsPlaySE(data));
}

TEST_F(SmallEvents, SequenceAndMoveAtEventsTakeASecondTapWithoutAReset) {
  auto* seq = Find("StageObj")->Add<scr_03_95_TEC_CallSeqCtrl>().Get();
  seq->SeqObj = engine::Node::Create("seq_Bell");
  auto* moveAt = Find("OtherObj")->Add<scr_03_95_TEC_ReqMoveAtCtrl>().Get();
  // The events are touchable after one frame, with no call to SetEnableTouch() in the test.
  RunFrames(1);
  EXPECT_TRUE(seq->m_bIsEnableTouch);
  EXPECT_TRUE(moveAt->m_bIsEnableTouch);
  // Only the taps may count towards the two sequence plays checked below, so calls from the setup
  // are dropped.
  calls.clear();
  // The taps alternate between the two objects, so each event gets its second tap after the other
  // has run, with no reset in between.
  for (int i = 0; i < 2; ++i) {
    Tap(kAtObj);
    Tap(kAtOther);
  }
  EXPECT_EQ(Clicks(), (Names{"StageObj ON_RELEASE", "OtherObj ON_RELEASE", "StageObj ON_RELEASE",
                             "OtherObj ON_RELEASE"}));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "evseq play seq_Bell"), 2);
  EXPECT_TRUE(moveAt->m_bIsEnableTouch);
}

}  // namespace
