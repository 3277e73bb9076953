// Director traces at 30 fps: wrap modes, pause, replay, time set while processing,
// bindings, exposed references and update modes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Clock.h"
#include "tests/platform/anim/TimelineKinds.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::timeline;
using namespace tltest;

namespace {
struct RefBehaviour : BehaviourBase {
  Node* target = nullptr;
};
// Resolves its reference through the director that plays it and records the name found, or "none"
// when nothing is set. The result goes into the behaviour and not the clip, since two directors
// may play the same asset with different targets.
struct RefClip : ClipBase<RefBehaviour> {
  ExposedRef<Node> m_Target;
  // One list shared by all clips of this kind. It outlives a test, so SetUp clears it.
  static std::vector<std::string>& Resolved() {
    static std::vector<std::string> r;
    return r;
  }
  void Resolve(RefBehaviour& b, Director& d) override {
    b.target = m_Target.Resolve(d);
    Resolved().push_back(b.target ? b.target->Name() : "none");
  }
};
struct RefMixer : Mixer<RefClip> {};
struct RefTrack : TrackBase<RefClip, RefMixer> {};

// Clip behaviours that process, however their class comes by its Process.
struct ProcBehaviour : RecBehaviour {
  // Logs the tag with the time to one decimal, so that a line in the trace shows both which
  // behaviour ran and when.
  void Process(const Frame& f, Object*) override { Trace().push_back(fmt::format("{} {:.1f}", tag, f.time)); }
};
// Declares no Process of its own, so it covers a behaviour that merely inherits one.
struct InheritedProcBehaviour : ProcBehaviour {};
// As a class its Process is private. A virtual call through the base still reaches it, but code
// that names the member on this type could not, so finding out whether a behaviour processes must
// not depend on access.
class HiddenProcBehaviour : public RecBehaviour {
  void Process(const Frame& f, Object*) override { Trace().push_back(fmt::format("{} {:.1f}", tag, f.time)); }
};
template <typename B>
struct ProcClip : ClipBase<B> {};
template <typename B>
struct ProcTrack : TrackBase<ProcClip<B>, Mixer<ProcClip<B>>> {};

// The kinds record into function-local statics, which live as long as the process. SetUp empties
// them after the engine is set up, so each test compares its own events alone.
class DirectorTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Trace().clear();
    ProbeMixer::Seen().clear();
    RefClip::Resolved().clear();
  }
  // Gives a director that is set up but not started, on its own node. The pointer is borrowed: the
  // component belongs to the node.
  Director* Make(std::shared_ptr<TimelineAsset> asset, Wrap wrap = Wrap::Hold) {
    Node* n = Node::Create("seq");
    Director* d = n->Add<Director>().Get();
    d->SetAsset(std::move(asset));
    d->SetWrapMode(wrap);
    return d;
  }
  // The two numbers of a clip are its start and end, not its length: c1 runs from 0.5 to 0.8.
  static std::shared_ptr<TimelineAsset> Recorded(double duration) {
    TimelineBuilder t(duration);
    t.Custom<RecTrack>("Rec").Clip(0.5, 0.8, [](RecBehaviour& b) { b.tag = "c1"; });
    return t.Build("rec");
  }
};

// Counts the evaluations of all probe mixers since SetUp, so with several directors playing their
// numbers add up.
size_t Evaluations() { return ProbeMixer::Seen().size(); }
std::shared_ptr<TimelineAsset> Probed(double duration) {
  TimelineBuilder t(duration);
  t.Custom<ProbeTrack>("Probe").Clip(0.0, duration);
  return t.Build("probe");
}
}  // namespace

// With no length the start is also the end. Hold reports that end and goes on playing, while None
// must still show time 0 once before it stops, which is why two evaluations are counted.
TEST_F(DirectorTest, ZeroDurationReportsItsEndOnTheFirstUpdate) {
  Director* hold = Make(Probed(0.0), Wrap::Hold);
  Director* none = Make(Probed(0.0), Wrap::None);
  int stops = 0;
  none->stopped += [&](Director&) { ++stops; };
  hold->Play();
  none->Play();
  RunFrames(1);
  EXPECT_GE(hold->Time(), hold->Duration());
  EXPECT_TRUE(hold->IsPlaying());
  EXPECT_EQ(none->State(), PlayState::Stopped);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Evaluations(), 2u) << "both were evaluated once, at 0";
}

TEST_F(DirectorTest, HoldKeepsTimeAtTheDurationAndGoesOnEvaluating) {
  Director* d = Make(Probed(1.0), Wrap::Hold);
  d->Play();
  // The first frame evaluates at 0, so 1.0 is reached on frame 31 after 30 steps. The nine frames
  // after it are evaluated too, with the time held at exactly the duration.
  RunFrames(40);
  EXPECT_EQ(d->Time(), 1.0);
  EXPECT_EQ(d->State(), PlayState::Playing);
  EXPECT_EQ(Evaluations(), 40u);
  EXPECT_EQ(ProbeMixer::Seen().back().first, 1.0);
  // Set past the end: the next evaluation shows the final state.
  d->SetTime(7.0);
  // The time set is beyond the end, and the evaluation brings it back to the duration: 7 is shown
  // as 1.
  RunFrames(1);
  EXPECT_EQ(ProbeMixer::Seen().back().first, 1.0);
}

TEST_F(DirectorTest, LoopNeverEnds) {
  Director* d = Make(Probed(1.0), Wrap::Loop);
  int stops = 0;
  d->stopped += [&](Director&) { ++stops; };
  d->Play();
  double maxTime = 0.0;
  for (int i = 0; i < 100; ++i) {
    RunFrames(1);
    maxTime = std::max(maxTime, d->Time());
  }
  EXPECT_TRUE(d->IsPlaying());
  EXPECT_EQ(stops, 0);
  // The end itself wraps to the start, so a reading of exactly 1.0 would already be a failure.
  EXPECT_LT(maxTime, 1.0);
  // A hundred frames make 99 steps, because the first evaluates at 0: 99 / 30 = 3.3, which leaves
  // 0.3 after three loops. The step is computed as a float and then widened, as the frame time is.
  EXPECT_NEAR(d->Time(), std::fmod(99.0 * double(1.0f / 30.0f), 1.0), 1e-6);
}

TEST_F(DirectorTest, NoneStopsAtTheEndAfterShowingTheLastFrame) {
  Director* d = Make(Probed(0.5), Wrap::None);
  int stops = 0;
  d->stopped += [&](Director&) { ++stops; };
  d->Play();
  // The end at 0.5 comes on frame 16, after 15 steps. The four frames left over show that the stop
  // is reported once and that nothing is evaluated later.
  RunFrames(20);
  EXPECT_EQ(d->State(), PlayState::Stopped);
  EXPECT_EQ(d->Time(), 0.0);
  EXPECT_EQ(stops, 1);
  // Stopping puts the director's time back to 0, but the last evaluation before that was at the
  // end itself.
  EXPECT_EQ(ProbeMixer::Seen().back().first, 0.5);
}

TEST_F(DirectorTest, MixerSettingTheTimeBackLoopsItsClip) {
  TimelineBuilder t(3.0);
  // The loop track comes before the probe track, so within one frame the probe runs after the time
  // has been set back and can see both the old frame time and the new director time.
  t.Custom<LoopTrack>("Loop").Clip(1.0, 1.5);
  t.Custom<ProbeTrack>("Probe").Clip(0.0, 3.0);
  Director* d = Make(t.Build("loop"));
  d->Play();
  // The clip end at 1.5 is first reached on frame 46. The next frame is at 1.0 and 15 more steps
  // lead back to the end, so a lap takes 16 frames: the jumps fall on frames 46, 62, 78, 94 and
  // 110, which makes five.
  RunFrames(120);
  EXPECT_TRUE(d->IsPlaying());
  EXPECT_LT(d->Time(), 1.5 + 1.0 / 30.0);
  // The frame that reached the end goes on with the old frame time while the director
  // already reads the clip start; the next evaluation is at the clip start.
  const auto& seen = ProbeMixer::Seen();
  size_t jumps = 0;
  // Stops one short of the end because each jump is checked against the evaluation after it.
  for (size_t i = 0; i + 1 < seen.size(); ++i) {
    if (seen[i].first >= 1.5) {
      ++jumps;
      EXPECT_EQ(seen[i].second, 1.0);
      EXPECT_EQ(seen[i + 1].first, 1.0);
    }
  }
  EXPECT_GE(jumps, 5u);
}

TEST_F(DirectorTest, PausedDirectorIsNotEvaluatedButItsTimeCanBeSet) {
  Director* d = Make(Probed(2.0));
  d->Play();
  RunFrames(5);
  d->Pause();
  const size_t before = Evaluations();
  RunFrames(10);
  EXPECT_EQ(Evaluations(), before);
  // Setting the time of a paused director shows in Time() at once, without an evaluation.
  d->SetTime(1.25);
  EXPECT_EQ(d->Time(), 1.25);
  d->Play();  // resumes the same graph
  // The first evaluation after resuming is at the time that was set, with no frame step added to
  // it.
  RunFrames(1);
  EXPECT_EQ(ProbeMixer::Seen().back().first, 1.25);
}

TEST_F(DirectorTest, StopThenPlayRebuildsTheGraphAndFiresClipsAgain) {
  Director* d = Make(Recorded(1.0));
  d->Play();
  // Frame 16 is the first inside c1: 15 steps of 1.0f / 30.0f come to just over 0.5, as that float
  // lies slightly above one thirtieth.
  RunFrames(30);
  d->Pause();
  d->Play();  // resume: no new graph, the clip does not fire again
  // 0.6 is inside the clip, yet it must not fire: the mixer counts firings in its own states, and
  // those last as long as the graph.
  d->SetTime(0.6);
  RunFrames(2);
  d->Stop();
  EXPECT_EQ(d->Time(), 0.0);
  d->Play();
  RunFrames(30);
  // The mixer's hooks come before the clip's. The mixer kind logs no pause, so a pause adds one
  // line and a resume two. Stop pauses the clip before the teardown, and the next Play builds a
  // new mixer with empty states, which lets c1 fire again.
  const std::vector<std::string> expected = {
      "build mixer", "build c1", "play mixer", "play c1", "fire c1 at 0.5000",  // first play
      "pause c1",    "play mixer", "play c1",                                 // pause, resume
      "pause c1",    "teardown mixer", "teardown c1",                         // stop
      "build mixer", "build c1", "play mixer", "play c1", "fire c1 at 0.5000",  // replay
  };
  EXPECT_EQ(Trace(), expected);
}

TEST_F(DirectorTest, ClipBehavioursProcessInsideTheirClipAndTheRestOnlyGetTheirHooks) {
  TimelineBuilder t(1.0);
  // This behaviour has no Process, so after its build and play hooks its tag appears just once
  // more, in the line its mixer writes when firing.
  t.Custom<RecTrack>("Rec").Clip(0.0, 1.0, [](RecBehaviour& b) { b.tag = "silent"; });
  t.Custom<ProcTrack<ProcBehaviour>>("Own").Clip(0.1, 0.2, [](ProcBehaviour& b) { b.tag = "own"; });
  t.Custom<ProcTrack<InheritedProcBehaviour>>("Inherited").Clip(0.1, 0.2, [](InheritedProcBehaviour& b) {
    b.tag = "inherited";
  });
  t.Custom<ProcTrack<HiddenProcBehaviour>>("Hidden").Clip(0.1, 0.2, [](HiddenProcBehaviour& b) { b.tag = "hidden"; });
  Director* d = Make(t.Build("proc"));
  // The time is set before Play, and the first evaluation is at that time and not at 0.
  d->SetTime(0.1);
  d->Play();
  RunFrames(1);  // at 0.1
  // Outside the three processing clips. The silent clip still covers 0.5 but has already fired, so
  // this frame must add nothing to the trace.
  d->SetTime(0.5);
  RunFrames(1);  // outside every processing clip
  const std::vector<std::string> expected = {
      "build mixer",       "build silent", "build own",     "build inherited", "build hidden",
      "play mixer",        "play silent",  "play own",      "play inherited",  "play hidden",
      "fire silent at 0.1000", "own 0.1",  "inherited 0.1", "hidden 0.1"};
  EXPECT_EQ(Trace(), expected);
}

TEST_F(DirectorTest, TimeScaleZeroStopsScaledDirectorsOnly) {
  Director* scaled = Make(Probed(5.0));
  Director* real = Make(Probed(5.0));
  real->SetMode(UpdateMode::Unscaled);
  Director* manual = Make(Probed(5.0));
  manual->SetMode(UpdateMode::Manual);
  scaled->Play();
  real->Play();
  manual->Play();
  Clock::SetScale(0.0f);
  // 31 frames make 30 steps of real time, so the unscaled director reaches 1 second while the
  // scaled one stays at 0.
  RunFrames(31);
  // The scale belongs to the clock and not to a director, so it is put back before the rest of the
  // test.
  Clock::SetScale(1.0f);
  EXPECT_EQ(scaled->Time(), 0.0);
  EXPECT_NEAR(real->Time(), 30.0 / 30.0, 1e-5);
  EXPECT_EQ(manual->Time(), 0.0);
  manual->SetTime(2.0);
  const size_t before = Evaluations();
  // A manual director moves only when told to: one call makes one evaluation, at the time that was
  // set.
  manual->Evaluate();
  EXPECT_EQ(Evaluations(), before + 1);
  EXPECT_EQ(ProbeMixer::Seen().back().first, 2.0);
}

TEST_F(DirectorTest, OutputsAndBindingsByStreamName) {
  TimelineBuilder t(1.0);
  t.Activation("Activation Track").Clip(0.0, 1.0);
  t.Custom<ProbeTrack>("Motion Request Track").Clip(0.0, 1.0);
  Director* d = Make(t.Build("outputs"));
  auto outs = d->Outputs();
  // Asserted because the lines below index the list, which follows the order in which the tracks
  // were added.
  ASSERT_EQ(outs.size(), 2u);
  EXPECT_EQ(outs[0].streamName, "Activation Track");
  EXPECT_EQ(outs[1].streamName, "Motion Request Track");
  EXPECT_TRUE(dynamic_cast<ProbeTrack*>(outs[1].track));
  Node* model = Node::Create("mdl");
  Director* onModel = model->Add<Director>().Get();
  EXPECT_TRUE(d->SetBinding("Activation Track", onModel));
  EXPECT_EQ(d->GetBinding("Activation Track"), onModel);
  EXPECT_EQ(AsNode(d->GetBinding("Activation Track")), model) << "a bound component counts as its object";
  // The result tells whether a track of that name exists, so a misspelt name can be noticed by the
  // caller.
  EXPECT_FALSE(d->SetBinding("No Such Track", model));
  d->SetBinding(outs[0].track, nullptr);
  EXPECT_EQ(d->GetBinding("Activation Track"), nullptr);
  Destroy(model);
  d->SetBinding(outs[1].track, model);
  EXPECT_EQ(d->GetBinding(outs[1].track), nullptr);
}

TEST_F(DirectorTest, ExposedReferencesResolveThroughThePlayingDirector) {
  TimelineBuilder t(1.0);
  // The clip stores just a name. The node behind it is looked up in the director's own references.
  t.Custom<RefTrack>("Refs").Clip(0.0, 1.0).Setup([](RefClip& c) { c.m_Target.name = "TargetObj"; });
  auto asset = t.Build("refs");
  // Both directors share one asset, so a target kept in the asset would be overwritten by
  // whichever played last.
  Director* a = Make(asset);
  Director* b = Make(asset);
  a->SetReference("TargetObj", Node::Create("first"));
  b->SetReference("TargetObj", Node::Create("second"));
  a->Play();
  b->Play();
  // References are resolved when Play builds the graph. Stopping first makes the next Play build
  // anew and look the name up again, and no frame has to run for that.
  a->Stop();
  a->SetReference("TargetObj", Node::Create("repointed"));
  a->Play();
  b->Stop();
  b->ClearReference("TargetObj");
  b->Play();
  EXPECT_EQ(RefClip::Resolved(), (std::vector<std::string>{"first", "second", "repointed", "none"}));
}

TEST_F(DirectorTest, PlayOnEnableAndDeactivation) {
  Director* d = Make(Probed(2.0));
  d->SetPlayOnEnable(true);
  Node* n = d->node();
  n->Activate(false);
  EXPECT_EQ(d->State(), PlayState::Stopped);
  // Enabling the node starts playback, and disabling it stops the director and resets its time
  // instead of pausing it.
  n->Activate(true);
  EXPECT_TRUE(d->IsPlaying());
  RunFrames(3);
  n->Activate(false);
  EXPECT_EQ(d->State(), PlayState::Stopped);
  EXPECT_EQ(d->Time(), 0.0);
}

namespace {
// Counts evaluations by the director's node name.
struct CountMixer : Mixer<RecClip> {
  // Keyed by node name, so the test below gives its directors different names.
  static std::map<std::string, int>& Counts() {
    static std::map<std::string, int> c;
    return c;
  }
  void Process(const Frame& f, Object*) override { ++Counts()[f.director->node()->Name()]; }
};
struct CountTrack : TrackBase<RecClip, CountMixer> {};
// Runs the command it is given once, while its director is processed.
struct CommandMixer : Mixer<RecClip> {
  static std::function<void()>& Command() {
    static std::function<void()> c;
    return c;
  }
  void Process(const Frame&, Object*) override {
    // The slot is emptied before the command runs, so the command runs once, and one that sets a
    // follow-up does not have it wiped afterwards.
    if (auto c = std::exchange(Command(), nullptr)) c();
  }
};
struct CommandTrack : TrackBase<RecClip, CommandMixer> {};
}  // namespace

// The animation phase keeps which directors play: one started, paused, resumed or stopped
// between frames, or by an earlier director in the same frame, is seen when its turn comes.
TEST_F(DirectorTest, DirectorsStartedOrStoppedAreSeenWhenTheirTurnComes) {
  // SetUp does not clear these counts.
  CountMixer::Counts().clear();
  // The command track is added before the count track, and a director without it cannot take a
  // command meant for another.
  auto counted = [](bool command) {
    TimelineBuilder t(10.0);
    if (command) t.Custom<CommandTrack>("Command").Clip(0.0, 10.0);
    t.Custom<CountTrack>("Count").Clip(0.0, 10.0);
    return t.Build(command ? "commanding" : "counted");
  };
  auto make = [&](const char* name, bool command) {
    Director* d = Node::Create(name)->Add<Director>().Get();
    d->SetAsset(counted(command));
    return d;
  };
  // a starts first and carries the commands, so what it does to b and c happens before their turn
  // in the same frame. d is left alone and shows that the changes do not make the phase skip a
  // later director.
  Director* a = make("a", true);
  Director* b = make("b", false);
  Director* c = make("c", false);
  Director* d = make("d", false);  // plays throughout, after them
  a->Play();
  c->Play();
  d->Play();
  auto counts = [] {
    auto& n = CountMixer::Counts();
    // Reading through operator[] adds a missing name with 0, which is what b needs before its
    // first evaluation.
    return std::vector<int>{n["a"], n["b"], n["c"], n["d"]};
  };
  RunFrames(1);
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 1, 1}));
  b->Play();
  RunFrames(1);
  EXPECT_EQ(counts(), (std::vector<int>{2, 1, 2, 2})) << "started between frames";
  // Runs inside the next RunFrames, while a is processed. The references it captures are still
  // alive then, and the slot is empty again afterwards.
  CommandMixer::Command() = [&] {
    b->Pause();
    c->Stop();
  };
  RunFrames(1);
  EXPECT_EQ(counts(), (std::vector<int>{3, 1, 2, 3})) << "paused and stopped before their turn";
  CommandMixer::Command() = [&] {
    b->Resume();
    c->Play();
  };
  RunFrames(1);
  EXPECT_EQ(counts(), (std::vector<int>{4, 2, 3, 4})) << "resumed and started before their turn";
  b->Pause();
  // c started again in the frame before and is counted here too, so just b stays at 2.
  RunFrames(1);
  EXPECT_EQ(counts(), (std::vector<int>{5, 2, 4, 5})) << "paused between frames";
  b->Resume();
  RunFrames(1);
  EXPECT_EQ(counts(), (std::vector<int>{6, 3, 5, 6})) << "resumed between frames";
}
