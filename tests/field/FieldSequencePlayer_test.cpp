// The sequence player by frame number: completion and end of a timeline that runs out,
// a stop in mid-play and one at the end, replays, objects without a director, pause.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_94_FieldSequenceManagerCtrl.h"
#include "field/core/scr_03_94_SeqTimelineClipStateMng.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace tl = engine::timeline;
using Seq = scr_03_94_FieldSequenceManagerCtrl;

// A track kind that fires once per clip and play, as the character-motion track does.
struct FireBehaviour : tl::BehaviourBase {};
// Adds nothing of its own; the type exists so that TrackBase and Mixer can be bound to a clip type
// of this test.
struct FireClip : tl::ClipBase<FireBehaviour> {};
// Counts clip starts rather than frames: each clip's state object holds how many frames it has
// been processed, and a start is counted while that number is still zero.
struct FireMixer : tl::Mixer<FireClip> {
  // The counter is static and so outlives a test; SetUp sets it back to zero, and without that the
  // totals would depend on test order.
  static int& Fired() {
    static int n = 0;
    return n;
  }
  void Process(const tl::Frame& f, engine::Object*) override {
    auto* states = f.director->node()->Get<scr_03_94_SeqTimelineClipStateMng>();
    // Without the state component on the director's node no clip is counted at all, so the totals
    // also show that the component is there during a play.
    if (!states) return;
    for (FireClip* c : MixClips()) {
      if (!c->Contains(f.time)) continue;
      auto* s = states->FindStateCtrl(c);
      if (!s) s = states->AddStateCtrl(c);
      // A replay counts again only if the clip's state is gone or back at zero by then.
      if (s->m_iStates == 0) ++Fired();
      ++s->m_iStates;
    }
  }
};
struct FireTrack : tl::TrackBase<FireClip, FireMixer> {};

class FieldSequencePlayer : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FireMixer::Fired() = 0;
    player = std::make_unique<Seq>([this] { Note("start"); }, [this] { Note("end"); }, [this] { Note("complete"); });
  }
  // The frame number makes the timing part of the comparison: a callback inside PlaySequence
  // before the first frame reads "start@0", one in the first update "complete@1".
  void Note(const std::string& what) { calls.push_back(what + "@" + std::to_string(frame)); }
  // Two clips split the length in half, so a full play fires twice; 0.5 seconds gives clips from 0
  // to 0.25 and from 0.25 to 0.5.
  engine::Node* Sequence(double seconds) {
    tl::TimelineBuilder t(seconds);
    t.Custom<FireTrack>("Fire").Clip(0.0, seconds / 2.0).Clip(seconds / 2.0, seconds);
    engine::Node* n = engine::Node::Create("seq_test");
    n->Add<tl::Director>()->SetAsset(t.Build("seq_test"));
    return n;
  }
  // One frame, then the player's update as its controller calls it.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // The engine frame comes first so that the player's update sees the director's new time, and
      // the counter rises before the update so that its callbacks carry this frame's number.
      RunFrames(1);
      ++frame;
      player->CallUpdate();
    }
  }
  std::unique_ptr<Seq> player;
  std::vector<std::string> calls;
  int frame = 0;
};

// The start is reported inside PlaySequence, but completion waits for an update even when there is
// nothing to play. The second frame shows that neither callback repeats.
TEST_F(FieldSequencePlayer, ATimelineOfLengthZeroCompletesAtTheFirstUpdateAfterItsPlay) {
  player->PlaySequence(Sequence(0.0));
  EXPECT_TRUE(player->IsPlaying());
  Frame(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"start@0", "complete@1", "end@1"}));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->GetNowPlaySeqObject(), nullptr);
}

TEST_F(FieldSequencePlayer, ATimelineCompletesOnceItsTimeHasReachedItsEnd) {
  player->PlaySequence(Sequence(1.0));
  Frame(40);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].substr(0, 9), "complete@");
  const int at = std::stoi(calls[1].substr(9));
  // One second is 30 frames at 1/30 second each; the two frames above that leave room for the
  // start frame and for rounding.
  EXPECT_GE(at, 30);
  EXPECT_LE(at, 32);
  EXPECT_EQ(calls[2], "end@" + std::to_string(at));
}

// A stop pauses the director at once, yet the player counts as playing until its next update
// reports the finish, here in frame 11 after ten frames of play.
TEST_F(FieldSequencePlayer, AStopInMidPlayBringsCompletionAndEndAtTheNextUpdate) {
  engine::Node* seq = Sequence(2.0);
  player->PlaySequence(seq);
  Frame(10);
  player->ReqStopSequence();
  EXPECT_EQ(seq->Get<tl::Director>()->State(), tl::PlayState::Paused);
  EXPECT_TRUE(player->IsPlaying());
  Frame(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"start@0", "complete@11", "end@11"}));
  EXPECT_FALSE(player->IsPlaying());
}

// Unlike a stop in mid-play, this one clears the player within the call, so the later updates have
// nothing left to report.
TEST_F(FieldSequencePlayer, AStopAtTheEndClearsWithoutCallbacks) {
  player->PlaySequence(Sequence(2.0));
  Frame(5);
  player->ReqSkipSequence();  // at its end, not yet seen by an update
  player->ReqStopSequence();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->GetNowPlaySeqObject(), nullptr);
  Frame(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"start@0"}));
}

TEST_F(FieldSequencePlayer, PlayingAnObjectTwiceFiresEveryClipAgain) {
  engine::Node* seq = Sequence(0.5);
  player->PlaySequence(seq);
  Frame(20);
  EXPECT_EQ(FireMixer::Fired(), 2);
  player->PlaySequence(seq);
  Frame(20);
  EXPECT_EQ(FireMixer::Fired(), 4);
  // Also after a stop that left the director paused at its end.
  player->PlaySequence(seq);
  // Three frames are about 0.1 seconds, still inside the first clip, so this play adds one to the
  // four before it; the full replay adds two and makes seven.
  Frame(3);
  player->ReqStopSequence();
  player->PlaySequence(seq);
  Frame(20);
  EXPECT_EQ(FireMixer::Fired(), 7);
}

TEST_F(FieldSequencePlayer, AnObjectWithoutADirectorPlaysNothingAndCallsNothing) {
  player->PlaySequence(engine::Node::Create("no_director"));
  player->PlaySequence(nullptr);
  Frame(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(player->IsPlaying());
}

// The 40 paused frames are longer than the whole timeline, so a clock that still ran would have
// completed it. One call is the start alone; completion and end follow after the release.
TEST_F(FieldSequencePlayer, APauseHoldsTheTimeUntilTheRelease) {
  engine::Node* seq = Sequence(1.0);
  auto* d = seq->Get<tl::Director>();
  player->PlaySequence(seq);
  Frame(5);
  player->ReqPauseSequence();
  const double held = d->Time();
  Frame(40);
  EXPECT_EQ(d->Time(), held);
  EXPECT_EQ(calls.size(), 1u);
  player->ReqRelasePauseSequence();
  Frame(40);
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
