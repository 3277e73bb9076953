// The event-sequence queue: requests, side-by-side play, the steps before a sequence
// starts, waits, cancels, stops and the end-of-queue restoration.
#include <algorithm>

#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_91_ProcAftSeqMng.h"
#include "field/core/scr_03_94_CharPosBefSeqStart.h"
#include "field/tracks/tlt_03_94_ChageReqCharMot.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Find.h"
#include "tests/field/EvSeqFixture.h"

namespace evseqtest {
namespace {

// Gives the position of the first match, counted from 0, or -1 when the call was never recorded.
// Later repeats are not seen, which is why the first test searches from the back for the last
// "chara stop".
int Index(const std::vector<std::string>& calls, const std::string& s) {
  auto it = std::find(calls.begin(), calls.end(), s);
  return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
}

// Writes into the same list as the completions, so the order of the two can be compared. The
// pointer to that list must be set before the sequence ends, because ExecProc uses it directly.
struct RecAft : scr_03_94_ProcAftSeqBaseCtrl {
  std::vector<std::string>* calls = nullptr;
  void ExecProc(scr_03_91_FieldManagerCtrl*, engine::Node* seq, scr_03_95_TouchEventBaseCtrl*) override {
    calls->push_back("aft " + seq->Name());
  }
};

TEST_F(EvSeqTest, TwoRequestsInOneFramePlaySideBySideAndTheQueueRestoresOnceAtTheEnd) {
  // The lengths differ on purpose: seq_A completes while seq_B is still playing, which separates
  // the end of one sequence from the end of the queue.
  engine::Node* a = Seq("seq_A", 0.3);
  engine::Node* b = Seq("seq_B", 0.6);
  Request(a);
  Request(b);
  EXPECT_TRUE(Queue().IsPlaySequence());
  EXPECT_FALSE(Queue().IsPlaySequence(a)) << "queued, not started";
  RunFrames(1);
  ASSERT_EQ(Queue().m_aryPlaySeqCtrls.size(), 2u);
  EXPECT_TRUE(Queue().IsPlaySequence(a));
  EXPECT_TRUE(Queue().IsPlaySequence(std::string("seq_B")));
  // Each controller has its own sequence manager. Both directors are playing at the same time, so
  // neither may take over the other's.
  EXPECT_NE(Queue().m_aryPlaySeqCtrls[0]->m_pSeqMngCtrl.get(), Queue().m_aryPlaySeqCtrls[1]->m_pSeqMngCtrl.get());
  EXPECT_TRUE(a->Get<tl::Director>()->IsPlaying() && b->Get<tl::Director>()->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return Count("complete seq_A") == 1; }, 30));
  EXPECT_TRUE(Queue().IsPlaySequence());
  // Each request without a walk stops the character once, which makes 2. The restoration at the
  // end of the queue adds the third, and it must not come while seq_B is still playing.
  EXPECT_EQ(Count("chara stop"), 2) << "each request's own stop, no restoration yet";
  EXPECT_TRUE(chara->m_bPlaySeq);
  ASSERT_TRUE(RunUntil([&] { return !Queue().IsPlaySequence(); }, 30));
  RunFrames(2);
  EXPECT_EQ(Count("chara stop"), 3) << "the restoration ran once, after the last completion";
  EXPECT_FALSE(chara->m_bPlaySeq);
  // Gives the position of the last stop, counted from 1. In a list of 6 with the last stop at
  // index 4, the search moves one step from the back and 6 - 1 = 5. That is one more than the
  // index, but the comparison still holds, since a stop and a completion can't share an index.
  EXPECT_GT(static_cast<int>(calls.rend() - std::find(calls.rbegin(), calls.rend(), std::string("chara stop"))),
            Index(calls, "complete seq_B"));
  EXPECT_TRUE(Queue().m_aryPlaySeqCtrls.empty());
}

// The steps before a start run one after another: walk, arrive, turn, start. The test sets the
// arrival flag and the turn count by hand, so it can hold each step and check that the sequence
// has not started yet.
TEST_F(EvSeqTest, AMarkerWalksTheCharacterThereAndTurnsItBeforeTheSequenceStarts) {
  engine::Node* seq = Seq("seq_Walk");
  engine::Node* mark = engine::Node::Create("Marker");
  mark->SetPosition({3.0f, 0.0f, 1.0f});
  seq->Add<scr_03_94_CharMoveBefSeqStart>()->PlayerTransform = mark;
  Request(seq);
  EXPECT_EQ(Count("chara stop"), 0) << "a marker moves it";
  RunFrames(3);
  ASSERT_EQ(chara->moves.size(), 1u);
  EXPECT_EQ(chara->moves[0], engine::Vec3(3.0f, 0.0f, 1.0f));
  EXPECT_EQ(Count("start seq_Walk"), 0);
  // Once arrival is reported the character stands exactly on the marker and the turn begins, which
  // puts the turn count back to 0. The sequence stays held until that count reaches 1.
  chara->bIsArriveAtPos = true;  // arrived
  RunFrames(2);
  EXPECT_EQ(chara->node()->Position(), engine::Vec3(3.0f, 0.0f, 1.0f));
  EXPECT_EQ(chara->fReqLookAtLerpCnt, 0.0f) << "turning";
  EXPECT_EQ(Count("start seq_Walk"), 0);
  chara->fReqLookAtLerpCnt = 1.0f;  // turned
  ASSERT_TRUE(RunUntil([&] { return Count("start seq_Walk") == 1; }, 3));
}

// When the walk can't reach the marker, the character is put there behind a black screen instead.
// The sequence must still wait for this and for the turn.
TEST_F(EvSeqTest, AWalkThatEndsStuckBecomesABlackFadeJumpLandingWhileTheScreenIsBlack) {
  engine::Node* seq = Seq("seq_Stuck");
  engine::Node* mark = engine::Node::Create("Marker");
  mark->SetPosition({5.0f, 0.0f, 0.0f});
  seq->Add<scr_03_94_CharMoveBefSeqStart>()->PlayerTransform = mark;
  chara->stuckNext = true;
  Request(seq);
  RunFrames(2);
  zorvFadeControl* fade = engine::FindFirst<zorvFadeControl>();
  ASSERT_TRUE(fade);
  // The fade is already set up with 0.2 in both directions while the character has not moved yet:
  // the darkening comes before the jump.
  EXPECT_EQ(fade->m_FadeSpeedOUT, 0.2f);
  EXPECT_EQ(fade->m_FadeSpeedIN, 0.2f);
  EXPECT_NE(chara->node()->Position(), engine::Vec3(5.0f, 0.0f, 0.0f));
  // Set by the predicate on the first check that finds the character at the marker, so it keeps
  // the fade value of that very moment. From 0.99 upwards counts as black, which leaves room for
  // rounding in the fade steps.
  bool landedInBlack = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!landedInBlack && chara->node()->Position() == engine::Vec3(5.0f, 0.0f, 0.0f))
          landedInBlack = fade->m_FadeValu >= 0.99f;
        return chara->node()->Position() == engine::Vec3(5.0f, 0.0f, 0.0f);
      },
      60));
  EXPECT_TRUE(landedInBlack);
  ASSERT_TRUE(RunUntil(
      [&] {
        // This predicate also acts: it marks the turn as done at every check, so only the fade and
        // the jump can delay the start.
        chara->fReqLookAtLerpCnt = 1.0f;  // every turn is done at once
        return Count("start seq_Stuck") == 1;
      },
      60));
}

TEST_F(EvSeqTest, ARequestWhileAnotherPlaysQueuesOnlyMarkerStepsAndStopsTheCharacterAtOnce) {
  engine::Node* icon = engine::Node::Create("Icon");
  auto* ev = icon->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
  engine::Node* far = engine::Node::Create("Far");
  // At a distance of 9 this icon would cause a walk if the queue were idle, and the boot through
  // the proxy would add a camera step. Both are missing below only because seq_First is still
  // playing.
  far->SetPosition({9.0f, 0.0f, 0.0f});
  ev->EnableArea_Object = far;
  Request(Seq("seq_First", 2.0));
  RunFrames(1);
  // Clears the stop made by the first request, so the count of 1 below belongs to the second
  // request alone.
  calls.clear();
  Request(Seq("seq_Second"), {}, ev, true);
  EXPECT_EQ(Count("chara stop"), 1) << "no marker moves it";
  EXPECT_FALSE(Queue().m_pProcBefPlaySeqMng->IsProcessing()) << "no boot-position walk";
  EXPECT_FALSE(Queue().m_pProcWithPlaySeqMng->IsProcessing()) << "no camera step";
}

// A boot position 1.0 or less away: no walk; farther: a walk to it.
struct IconCase {
  const char* name;
  float x;
  bool walks;
};
// The x of each case is the icon area's distance from the character, since y and z are 0. Walks is
// the expected outcome.
class EvSeqIcon : public EvSeqTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(EvSeqIcon, AnActionIconsBootPositionWalksTheCharacterOnlyWhenStrictlyFartherThanOne) {
  const IconCase& c = GetParam();
  engine::Node* area = engine::Node::Create("Area");
  area->SetPosition({c.x, 0.0f, 0.0f});
  auto* ev = engine::Node::Create("Icon")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
  ev->EnableArea_Object = area;
  Request(Seq("seq_Icon"), {}, ev);
  // Walking and stopping exclude each other. A walk gives no stop, one move and no start after the
  // first frame; without a walk there is one stop, no move, and the sequence starts in that frame.
  EXPECT_EQ(Count("chara stop"), c.walks ? 0 : 1);
  RunFrames(1);
  EXPECT_EQ(chara->moves.size(), c.walks ? 1u : 0u);
  EXPECT_EQ(Count("start seq_Icon"), c.walks ? 0 : 1);
}
// 1.0 and 1.01 enclose the limit. Exactly 1.0 does not walk, so the comparison has to be "greater
// than" and not "greater or equal".
INSTANTIATE_TEST_SUITE_P(Table, EvSeqIcon,
                         ::testing::Values(IconCase{"AtOne", 1.0f, false}, IconCase{"Near", 0.5f, false},
                                           IconCase{"JustFarther", 1.01f, true}, IconCase{"Far", 4.0f, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EvSeqTest, ABootTransformWhoseWalkMeshPointIsWhereTheCharacterStandsQueuesNothing) {
  // Without a walk mesh the projection is the character's own point.
  engine::Node* boot = engine::Node::Create("Boot");
  // A distance of 6 is well over the limit of 1, so a walk judged by the node's own position would
  // be queued. None is, which shows that the projected point decides.
  boot->SetPosition({6.0f, 0.0f, 0.0f});
  auto* ev = engine::Node::Create("Icon")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
  ev->BootCharPosition = boot;
  Request(Seq("seq_Trans"), {}, ev);
  EXPECT_FALSE(Queue().m_pProcBefPlaySeqMng->IsProcessing());
  EXPECT_EQ(Count("chara stop"), 1);
}

TEST_F(EvSeqTest, AWaitTouchHoldsTheCompletionUntilTheEventIsDisabledThenProceduresRunFirst) {
  engine::Node* seq = Seq("seq_Wait", 0.2);
  auto* aft = seq->Add<RecAft>().Get();
  aft->calls = &calls;
  // The procedure is listed in a component on the sequence's own node, which is where the queue
  // finds what to run after play.
  seq->Add<scr_03_91_ProcAftSeqMng>()->ArrayProcAfterPlay.push_back(aft);
  auto* ev = engine::Node::Create("Balloon")->Add<scr_03_95_TEC_BalloonCtrl>().Get();
  // The wait lasts as long as this flag is true. Clearing it later releases the held completion on
  // the next frame, with no other call needed.
  ev->m_bIsEnable = true;
  Request(seq);
  RunFrames(1);
  hub->ReqWaitTchEvInSeq(ev, seq);
  EXPECT_TRUE(Queue().IsSequenceWaitTchEv());
  RunFrames(30);  // well past its end
  EXPECT_TRUE(Queue().IsPlaySequence());
  EXPECT_EQ(Count("aft seq_Wait"), 0);
  EXPECT_EQ(Count("complete seq_Wait"), 0);
  ev->m_bIsEnable = false;
  RunFrames(1);
  ASSERT_EQ(Count("complete seq_Wait"), 1);
  // The procedure and the completion run in the same frame, and the completion comes second, so a
  // callback can rely on the procedures having run.
  EXPECT_LT(Index(calls, "aft seq_Wait"), Index(calls, "complete seq_Wait"));
  RunFrames(1);
  EXPECT_FALSE(Queue().IsPlaySequence());
}

TEST_F(EvSeqTest, ATouchEndingOutsideTheCancelEventStopsTheSequenceAndItCompletesNextFrame) {
  // Five seconds keep the timeline from reaching its own end here, so the completion can only come
  // from the cancel.
  engine::Node* seq = Seq("seq_Cancel", 5.0);
  auto* ev = engine::Node::Create("Balloon")->Add<scr_03_95_TEC_BalloonCtrl>().Get();
  Request(seq);
  RunFrames(1);
  ev->PostCacelTouchEvInSeq(seq);
  hub->ReqPostCancelTchEvInSeq(ev, seq);  // as the track registers it
  EXPECT_TRUE(Queue().IsSequenceCancelTchEv());
  auto& scrn = *hub->m_pTchMngCtrl->m_pTchCtrl;
  // Ended on the event itself: no cancel. The poller runs in the hub's frame, so the
  // states are set on the queue's controllers' own update directly.
  scrn.m_eState = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE::ENDED;
  // The screen touch has ended in both updates, and only the event's state differs. TOUCH means it
  // ended on the event and nothing is cancelled; TOUCH_OUTSIDE cancels.
  ev->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH;
  Queue().m_aryPlaySeqCtrls[0]->CallUpdate();
  EXPECT_TRUE(Queue().IsSequenceCancelTchEv());
  ev->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH_OUTSIDE;
  Queue().m_aryPlaySeqCtrls[0]->CallUpdate();
  EXPECT_FALSE(Queue().IsSequenceCancelTchEv());
  EXPECT_EQ(Count("complete seq_Cancel"), 0);
  // The cancel is spread over two updates. The one before this cleared the cancel test but
  // completed nothing, and this one delivers the completion.
  Queue().m_aryPlaySeqCtrls[0]->CallUpdate();
  EXPECT_EQ(Count("complete seq_Cancel"), 1);
}

TEST_F(EvSeqTest, WithNoControllerBothTouchTestsAreTrueAndAPausedHubPilesRequestsUp) {
  EXPECT_TRUE(Queue().IsSequenceWaitTchEv());
  EXPECT_TRUE(Queue().IsSequenceCancelTchEv());
  Hub::SetPause(true);
  RunFrames(1);
  Request(Seq("seq_P1"));
  Request(Seq("seq_P2"));
  RunFrames(3);
  // While the hub is paused, requests stay in the request list and are not moved to the playing
  // list. IsPlaySequence is true all the same, because it counts waiting requests.
  EXPECT_EQ(Queue().m_aryReqPlaySeqCtrls.size(), 2u);
  EXPECT_TRUE(Queue().IsPlaySequence());
  EXPECT_EQ(Count("start seq_P1"), 0);
  Hub::SetPause(false);
  RunFrames(2);
  // Adding the two counts requires both sequences to start after the pause but leaves their order
  // open.
  EXPECT_EQ(Count("start seq_P1") + Count("start seq_P2"), 2);
}

// Each of the three stops is made while a newer request is still waiting to be taken over. A stop
// only affects what is already playing, so every waiting request has to start afterwards.
TEST_F(EvSeqTest, TheThreeStopFormsAndRequestsNotYetTakenOverSurviveEach) {
  engine::Node* a = Seq("seq_S1", 5.0);
  Request(a);
  RunFrames(1);
  // By object: idle at once, no completion, the director left at its end.
  Request(Seq("seq_Late1"));
  // Stopping by node takes effect before any frame runs, and the completion of seq_S1 never
  // follows.
  hub->StopPlaySequence(a);
  EXPECT_FALSE(Queue().IsPlaySequence(a));
  RunFrames(2);
  EXPECT_EQ(Count("complete seq_S1"), 0);
  EXPECT_EQ(Count("start seq_Late1"), 1);
  // Touch cancel: completes through the player on the next update.
  Queue().StopPlaySequence(true);
  // Given five seconds so that it is still playing when the next stop drops it. A completion found
  // later could then not be blamed on its normal end.
  Request(Seq("seq_Late2", 5.0));
  RunFrames(1);
  EXPECT_EQ(Count("complete seq_Late1"), 1);
  EXPECT_EQ(Count("start seq_Late2"), 1);
  // Dropped: nothing completes, no restoration.
  Request(Seq("seq_Late3"));
  // Taken after the request for seq_Late3, whose own stop of the character is already included. An
  // unchanged count at the end therefore means that no restoration ran.
  const int stops = Count("chara stop");
  Queue().StopPlaySequence(false);
  // With false the playing list is empty at once. With true the entry has to stay until the next
  // update, which delivers its completion.
  EXPECT_TRUE(Queue().m_aryPlaySeqCtrls.empty());
  RunFrames(2);
  EXPECT_EQ(Count("complete seq_Late2"), 0);
  EXPECT_EQ(Count("start seq_Late3"), 1) << "the request survived";
  EXPECT_EQ(Count("chara stop"), stops);
}

// The callback changes the queue while the queue is in the middle of running it: it stops
// everything, adds a request and loads a stage. The queue must not depend on its lists staying the
// same across a completion.
TEST_F(EvSeqTest, ACompletionThatStopsRequestsAndLoadsAStageRunsInOrderWithoutHarm) {
  engine::Node* a = Seq("seq_CB", 0.2);
  engine::Node* next = Seq("seq_Next");
  hub->ReqBootTouchEvent_CallSeq(a, nullptr, nullptr, nullptr, [&] {
    calls.push_back("complete seq_CB");
    hub->StopPlaySequence();
    Request(next);
    hub->LoadStageScene(Hub::eSUB_STAGE::_01, 0, 0.2f, 0.2f, engine::Color::Black, false, false, false);
    // Recorded last, so finding it shows that the callback ran to its end after the stop and the
    // stage load.
    calls.push_back("complete done");
  });
  ASSERT_TRUE(RunUntil([&] { return Count("complete done") == 1; }, 30));
  // The new request was made after the stop inside the same callback, so the stop must not take it
  // away.
  ASSERT_TRUE(RunUntil([&] { return Count("start seq_Next") == 1; }, 5));
}

TEST_F(EvSeqTest, ARequestWithoutADirectorIsDroppedWithAWarningAndTheQueueIsIdleNextFrame) {
  engine::Node* bare = engine::Node::Create("seq_NoDirector");
  Request(bare);
  RunFrames(1);
  const auto log = LogLines();
  // rfind with position 0 matches only at the start of a line, so this asks for a line that begins
  // with "Warning" and also names the sequence's node.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("Warning", 0) == 0 && l.find("seq_NoDirector") != std::string::npos;
  }));
  // The first frame drops the request, and only after the second does the queue report itself
  // idle.
  RunFrames(1);
  EXPECT_FALSE(Queue().IsPlaySequence());
  EXPECT_EQ(Count("start seq_NoDirector"), 0);
}

}  // namespace
}  // namespace evseqtest

namespace evseqtest {
namespace {

// Which tracks bind "obj_CharModel" decides whether the sequence takes over the
// character's animation; a binding to the cat's model takes over the cat's.
struct BindCase {
  const char* name;
  bool motionTrack;
  bool animationTrack;
  bool catTrack;
  bool charaBound;
  bool catBound;
};
class EvSeqBindings : public wftest::EngineTest, public ::testing::WithParamInterface<BindCase> {};

// Asks BindingsOf directly about a director that is never played, so the answer comes from the
// tracks and their bindings alone, without a hub or a queue.
TEST_P(EvSeqBindings, TheCharacterAndCatFlagsFollowTheBoundTracks) {
  const BindCase& c = GetParam();
  engine::Node* model = engine::Node::Create("obj_CharModel");
  engine::Node* catModel = engine::Node::Create("mdl_10_00_Cat_Mdl");
  tl::TimelineBuilder t(1.0);
  if (c.motionTrack) t.Custom<tlt_03_94_ChageReqCharMotTrack>("Motion").Clip(0.0, 1.0);
  if (c.animationTrack) t.Animation("Anim").Clip(0.0, 1.0);
  if (c.catTrack) t.Activation("Cat").Clip(0.0, 1.0);
  auto* d = engine::Node::Create("seq_Bind")->Add<tl::Director>().Get();
  d->SetAsset(t.Build("tl_bind"));
  // A binding is found by its track's name, so these names must match the ones given to the
  // builder above.
  if (c.motionTrack) d->SetBinding("Motion", model);
  if (c.animationTrack) d->SetBinding("Anim", model);
  if (c.catTrack) d->SetBinding("Cat", catModel);
  const auto flags = Q::PlaySeqCtrlI::BindingsOf(d);
  EXPECT_EQ(flags.chara, c.charaBound);
  EXPECT_EQ(flags.cat, c.catBound);
}
// The second and third cases belong together. An animation track bound to the character's model
// takes over its animation, but a motion track bound to the same model prevents that. A motion
// track alone takes over nothing.
INSTANTIATE_TEST_SUITE_P(Table, EvSeqBindings,
                         ::testing::Values(BindCase{"MotionTrackOnly", true, false, false, false, false},
                                           BindCase{"MotionAndAnimation", true, true, false, false, false},
                                           BindCase{"AnimationOnly", false, true, false, true, false},
                                           BindCase{"CatModel", false, false, true, false, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace evseqtest

namespace evseqtest {
namespace {

// Booted through the boot proxy, the with-start steps follow the hub's move type.
using MoveType = Hub::eBOOT_ActIcn_MOVE_TYPE;
struct ProxyCase {
  const char* name;
  MoveType type;
  Step::TYPE camera;  // NONE: no camera step
  Step::TYPE chara;   // NONE: no character step
};
class EvSeqProxy : public EvSeqTest, public ::testing::WithParamInterface<ProxyCase> {};

TEST_P(EvSeqProxy, TheCameraAndCharacterStepsFollowTheMoveType) {
  const ProxyCase& c = GetParam();
  // The move type has to be set before the request. The steps are queued during Request itself,
  // and this test reads them without running a frame.
  hub->m_eBootActIcnMoveType = c.type;
  auto* ev = engine::Node::Create("Icon")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
  Request(Seq("seq_Proxy"), {}, ev, true);
  const auto& with = *Queue().m_pProcWithPlaySeqMng;
  const auto& cam = with.m_pCamProcCtrl->m_aryReqProcessList;
  const auto& ch = with.m_pCharProcCtrl->m_aryReqProcessList;
  // The size is asserted first, because the lines below read entry 0. NONE in a case means an
  // empty list, not an entry of type NONE.
  ASSERT_EQ(cam.size(), c.camera == Step::TYPE::NONE ? 0u : 1u);
  if (!cam.empty()) { EXPECT_EQ(cam[0]->m_eType, c.camera); }
  ASSERT_EQ(ch.size(), c.chara == Step::TYPE::NONE ? 0u : 1u);
  if (!ch.empty()) {
    EXPECT_EQ(ch[0]->m_eType, c.chara);
    // The jump has to carry the fade flag, which is what sets this move type apart from a plain
    // jump.
    if (c.chara == Step::TYPE::CHAR_JUMP) { EXPECT_EQ(ch[0]->m_iOptionFlag, Step::OPT_FLAG_JUMP_FADE); }
  }
  // Only the walking type leaves the character moving. The fade jump queues a character step too,
  // yet still stops it at once.
  EXPECT_EQ(Count("chara stop"), c.type == MoveType::BootActIcn_CharMOVE ? 0 : 1);
}
// NONE and CharNotMove both leave the character without a step, but they differ for the camera:
// CharNotMove holds it with CAM_STAY, while NONE queues nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, EvSeqProxy,
    ::testing::Values(ProxyCase{"CharMove", MoveType::BootActIcn_CharMOVE, Step::TYPE::CAM_STAY, Step::TYPE::CHAR_MOVE},
                      ProxyCase{"None", MoveType::BootActIcn_NONE, Step::TYPE::NONE, Step::TYPE::NONE},
                      ProxyCase{"CharNotMove", MoveType::BootActIcn_CharNOT_MOVE, Step::TYPE::CAM_STAY,
                                Step::TYPE::NONE},
                      ProxyCase{"FadeJump", MoveType::BootActIcn_CharFadeJUMP, Step::TYPE::CAM_STAY,
                                Step::TYPE::CHAR_JUMP}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace evseqtest
