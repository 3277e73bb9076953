// Animator traces at 30 fps: transitions, triggers, speed, normalized time, events,
// hooks, resets, detaching and time modes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Events.h"
#include "platform/anim/Paint.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::anim;

namespace {
// A (looping, 1 s) -> B (0.5 s, once) on the trigger "Go" over 0.25 s.
std::shared_ptr<Controller> TwoStates() {
  // Go and Pick form a chain: Go leads from A to B, and Pick equal to 2 leads on from B to C. Clip
  // B lifts the node from y 0 to 5 in 0.5 s, so a test can tell from the height whether B is
  // posing.
  ControllerBuilder c;
  c.Trigger("Go").Float("Speed", 1.0f).Int("Pick", 0).Bool("Flag");
  auto& base = c.Layer("Base Layer");
  base.State("A", ClipBuilder(1.0f, true).Event(0.45f, "OnMark", "a").Build("clip_a")).Default();
  base.State("B", ClipBuilder(0.5f, false).Position("", Curve3::Linear(0, {0, 0, 0}, 0.5f, {0, 5, 0})).Build("clip_b"));
  base.State("C", ClipBuilder(2.0f, false).Build("clip_b"));  // same name, later: wins in ClipLength
  base.Transition("A", "B").When("Go").Duration(0.25f);
  base.Transition("B", "C").When("Pick", Eq, 2);
  return c.Build("test/TwoStates");
}

// Receiver for event keys named OnMark. It keeps the arguments in arrival order, so a test can
// check both how often a key was passed and what it carried.
struct Marks : Component {
  std::vector<std::string> seen;
  void OnCreate() override { OnEvent(this, "OnMark", &Marks::OnMark); }
  void OnMark(const std::string& arg) { seen.push_back(arg); }
};

// Logs the calls of a state as text, in the order they come. Several states may share one log,
// which makes their relative order visible. The vector is borrowed and must outlive the
// evaluations that use the hook.
struct Trace : StateHook {
  std::vector<std::string>* log;
  explicit Trace(std::vector<std::string>* l) : log(l) {}
  void OnEnter(Animator&, const StateInfo& s, int) override { log->push_back("enter " + std::string(s.Name())); }
  void OnUpdate(Animator&, const StateInfo& s, int) override { log->push_back("update " + std::string(s.Name())); }
  void OnExit(Animator&, const StateInfo& s, int) override { log->push_back("exit " + std::string(s.Name())); }
};

class AnimatorTest : public wftest::EngineTest {
 protected:
  // Overwrites node, marks and anim without destroying the earlier node, so a test that calls it
  // in a loop destroys the node itself at the end of each round.
  Animator* Make(std::shared_ptr<Controller> c) {
    node = Node::Create("chr");
    marks = node->Add<Marks>().Get();
    anim = node->Add<Animator>().Get();
    anim->SetController(std::move(c));
    return anim;
  }
  Node* node = nullptr;
  Marks* marks = nullptr;
  Animator* anim = nullptr;
};
}  // namespace

TEST(AnimatorHash, IsSignedCrc32OfUtf8) {
  // The hash is a signed 32-bit value, so a CRC with its top bit set comes out negative:
  // "123456789" has the CRC-32 0xCBF43926, which is 3421780262, and less 2^32 that is -873187034.
  const std::vector<std::pair<const char*, int32_t>> cases = {
      {"", 0}, {"a", -390611389}, {"123456789", -873187034}, {"Idle", 2081823275}, {"Base Layer.Idle", 1432961145},
      {"\xE6\xAD\xA9\xE3\x81\x8F", 1026559446}};  // a UTF-8 name hashes its bytes
  for (auto [text, hash] : cases) EXPECT_EQ(Animator::Hash(text), hash) << text;
}

TEST_F(AnimatorTest, StatesCarryShortAndFullPathHashesFromCreation) {
  Make(TwoStates());
  // Readable before any evaluation.
  StateInfo cur = anim->Current(0);
  ASSERT_TRUE(cur.valid());
  EXPECT_EQ(cur.shortHash, Animator::Hash("A"));
  EXPECT_EQ(cur.fullPathHash, Animator::Hash("Base Layer.A"));
  EXPECT_TRUE(cur.Is("A"));
  EXPECT_TRUE(cur.Is("Base Layer.A"));
  EXPECT_FALSE(cur.Is("B"));
  EXPECT_FLOAT_EQ(cur.length, 1.0f);
  EXPECT_FALSE(anim->Next(0).valid());
  // Two clips are named clip_b, 0.5 s long in state B and 2 s in state C. The lookup by name
  // yields the later one, while the list below still holds both, hence three clips.
  EXPECT_FLOAT_EQ(anim->ClipLength("clip_b"), 2.0f);
  EXPECT_EQ(anim->Clips().size(), 3u);
}

TEST_F(AnimatorTest, TriggeredTransitionTakesItsDurationAndConsumesTheTrigger) {
  Make(TwoStates());
  RunFrames(3);
  anim->Fire("Go");
  // The trigger stays set until an evaluation uses it, so it still reads true here.
  EXPECT_TRUE(anim->GetBool("Go"));
  int framesInTransition = 0;
  RunFrames(1);
  EXPECT_FALSE(anim->GetBool("Go")) << "consumed by the transition it started";
  EXPECT_TRUE(anim->Current(0).Is("A")) << "the source stays current during the transition";
  EXPECT_TRUE(anim->Next(0).Is("B"));
  // The cap of 100 ends the loop if the transition never finishes; the count check below then
  // fails instead of the test hanging. The first pass counts the evaluation that started the
  // transition, at 0 s elapsed. The eighth stands at 7/30 = 0.233 s, still under 0.25 s, and the
  // next evaluation reaches 0.267 s and ends it.
  while (anim->InTransition(0) && framesInTransition < 100) {
    ++framesInTransition;
    RunFrames(1);
  }
  // 0.25 s at 1/30 s per frame: seen in transition after 8 evaluations, ceil(0.25 * 30).
  EXPECT_EQ(framesInTransition, 8);
  EXPECT_TRUE(anim->Current(0).Is("B"));
  EXPECT_FALSE(anim->Next(0).valid());
  // A trigger fired where no transition uses it stays set.
  anim->Fire("Go");
  RunFrames(5);
  EXPECT_TRUE(anim->GetBool("Go"));
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneAndSpeedZeroFreezesIt) {
  Make(TwoStates());
  RunFrames(45);  // 1.5 s into a looping 1 s state
  // The whole part counts finished loops and the fraction is the place in the current one, so 1.5
  // is halfway through the second pass.
  EXPECT_NEAR(anim->Current(0).normalizedTime, 1.5f, 1e-4f);
  anim->SetSpeed(0.0f);
  const float frozen = anim->Current(0).normalizedTime;
  RunFrames(30);
  // Compared exactly, not within a tolerance: at speed 0 no time may be added, not even rounding
  // noise.
  EXPECT_EQ(anim->Current(0).normalizedTime, frozen);
  anim->SetSpeed(2.0f);
  RunFrames(15);  // 0.5 s at double speed
  EXPECT_NEAR(anim->Current(0).normalizedTime, 2.5f, 1e-4f);
  // A clip that does not loop also counts on past 1 and holds its last pose.
  anim->SetSpeed(1.0f);
  // Play starts B at 0, so 30 frames are 1 s in a 0.5 s clip, which gives 2.0. The position curve
  // ended at 0.5 s with y 5 and stays there.
  anim->Play("B");
  RunFrames(30);
  EXPECT_NEAR(anim->Current(0).normalizedTime, 2.0f, 1e-4f);
  EXPECT_NEAR(node->LocalPosition().y, 5.0f, 1e-4f);
}

TEST_F(AnimatorTest, AnimationEventCallsTheNamedMethodOncePerPass) {
  Make(TwoStates());
  RunFrames(13);  // 0.433 s: before the key at 0.45
  EXPECT_TRUE(marks->seen.empty());
  // The 14th frame ends at 0.467 s, the first one past the key.
  RunFrames(1);
  EXPECT_EQ(marks->seen, std::vector<std::string>{"a"});
  RunFrames(29);  // up to 1.433 s: still one pass
  EXPECT_EQ(marks->seen.size(), 1u);
  // Frame 44 ends at 1.467 s, past the key's second occurrence at 1.45 s.
  RunFrames(1);
  EXPECT_EQ(marks->seen.size(), 2u) << "the second loop passes the key again";
  anim->SetSpeed(0.0f);
  // Time now stands just past the key, and repeated evaluations at the same place must not call it
  // again.
  RunFrames(60);
  EXPECT_EQ(marks->seen.size(), 2u);
}

TEST_F(AnimatorTest, EventWithoutReceiverWarnsOnce) {
  Node* n = Node::Create("lonely");
  auto* a = n->Add<Animator>().Get();
  ControllerBuilder c;
  // Thirty frames are 1 s, so the looping 0.2 s clip passes its key around 0.1, 0.3, 0.5, 0.7 and
  // 0.9 s. These repeated passes without a receiver still log a single warning.
  c.Layer("Base Layer").State("Walk", ClipBuilder(0.2f, true).Event(0.1f, "OnFootStep").Build("walk")).Default();
  a->SetController(c.Build("walk"));
  RunFrames(30);
  int warnings = 0;
  for (auto& l : LogLines()) warnings += l.find("OnFootStep") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, ReenablingResetsStatesAndParameters) {
  Make(TwoStates());
  anim->Set("Speed", 3.0f);
  anim->Set("Pick", 2);
  // With Go fired and Pick at 2 the animator runs the whole chain: the blend into B is over after
  // about nine frames, and B then leaves for C, within the 20 frames.
  anim->Fire("Go");
  RunFrames(20);
  ASSERT_TRUE(anim->Current(0).Is("C"));
  anim->SetEnabled(false);
  // No frame runs between the two switches or before the checks, so the reset happens in the
  // switching itself, not at the next evaluation.
  anim->SetEnabled(true);
  EXPECT_TRUE(anim->Current(0).Is("A"));
  EXPECT_EQ(anim->Current(0).normalizedTime, 0.0f);
  EXPECT_EQ(anim->GetFloat("Speed"), 1.0f);
  EXPECT_EQ(anim->GetInt("Pick"), 0);
  EXPECT_FALSE(anim->GetBool("Go"));
  // The node's activation does the same.
  anim->Fire("Go");
  // Pick went back to 0 in the reset, so this run stops in B and does not go on to C. Finding A
  // after the reactivation is therefore a real return to the start.
  RunFrames(20);
  node->Activate(false);
  node->Activate(true);
  EXPECT_TRUE(anim->Current(0).Is("A"));
}

TEST_F(AnimatorTest, DetachedControllerEvaluatesNothingAndReattachingStartsAtDefaults) {
  Make(TwoStates());
  // This reference keeps the controller alive while the animator has none, so that the same object
  // can be attached again.
  auto c = anim->GetController();
  anim->Play("B");
  RunFrames(3);
  // B's curve gives heights from 0 to 5, so -1 is a value it cannot produce; a pose still applied
  // while detached would show.
  node->SetLocalPosition({0, -1, 0});
  anim->SetController(nullptr);
  RunFrames(10);
  EXPECT_FALSE(anim->Current(0).valid());
  EXPECT_EQ(node->LocalPosition().y, -1.0f) << "no pose while detached";
  anim->SetController(c);
  EXPECT_TRUE(anim->Current(0).Is("A"));
}

TEST_F(AnimatorTest, TransitionTable) {
  // One row: setup adds the transitions, act sets parameters, and expected is the current state
  // after the given frames. No row gives a duration, so a transition that fires has finished by
  // the same evaluation and one frame is enough to see it.
  struct Case {
    const char* what;
    std::function<void(LayerBuilder&)> setup;
    std::function<void(Animator&)> act;
    int frames;
    const char* expected;
  };
  // The exit-time rows run 14 and 16 frames because 15 would land on 0.5 itself, where rounding
  // could decide either way. The row with the extra condition has Flag set from the start but is
  // only at 0.333 after 10 frames, so the condition alone must not fire it. Other rows that expect
  // A are near misses: Speed 0.6 is not less than 0.5, and Pick 0 does not differ from 0.
  const std::vector<Case> cases = {
      {"exit time alone", [](LayerBuilder& l) { l.Transition("A", "B").ExitTime(0.5f); }, [](Animator&) {}, 16, "B"},
      {"exit time not yet", [](LayerBuilder& l) { l.Transition("A", "B").ExitTime(0.5f); }, [](Animator&) {}, 14,
       "A"},
      {"exit time waits for the condition",
       [](LayerBuilder& l) { l.Transition("A", "B").ExitTime(0.5f).When("Flag"); },
       [](Animator& a) { a.Set("Flag", true); }, 10, "A"},
      {"int equals", [](LayerBuilder& l) { l.Transition("A", "B").When("Pick", Eq, 2); },
       [](Animator& a) { a.Set("Pick", 2); }, 1, "B"},
      {"int not equal", [](LayerBuilder& l) { l.Transition("A", "B").When("Pick", NotEq, 0); },
       [](Animator& a) { a.Set("Pick", 0); }, 3, "A"},
      {"float greater", [](LayerBuilder& l) { l.Transition("A", "B").When("Speed", Greater, 0.5f); },
       [](Animator& a) { a.Set("Speed", 0.6f); }, 1, "B"},
      {"float less", [](LayerBuilder& l) { l.Transition("A", "B").When("Speed", Less, 0.5f); },
       [](Animator& a) { a.Set("Speed", 0.6f); }, 3, "A"},
      {"bool false", [](LayerBuilder& l) { l.Transition("A", "B").When("Flag", IfNot); }, [](Animator&) {}, 1, "B"},
      {"any state first", [](LayerBuilder& l) {
         // Both transitions wait for the same trigger. The one from any state is declared second
         // and still wins, so declaration order does not decide between the two kinds.
         l.Transition("A", "B").When("Go");
         l.AnyTransition("C").When("Go");
       }, [](Animator& a) { a.Fire("Go"); }, 1, "C"},
      {"no conditions and no exit time never fires", [](LayerBuilder& l) { l.Transition("A", "B"); },
       [](Animator&) {}, 5, "A"},
  };
  for (const auto& tc : cases) {
    ControllerBuilder c;
    c.Trigger("Go").Float("Speed", 1.0f).Int("Pick", 0).Bool("Flag");
    auto& l = c.Layer("Base Layer");
    l.State("A", std::make_shared<Clip>("a", 1.0f, true)).Default();
    l.State("B", std::make_shared<Clip>("b", 1.0f, true));
    l.State("C", std::make_shared<Clip>("c", 1.0f, true));
    tc.setup(l);
    // Nodes of earlier rows stay in place beside this one. The rows do not mix, as each builds its
    // own controller and clips.
    Node* n = Node::Create(tc.what);
    auto* a = n->Add<Animator>().Get();
    a->SetController(c.Build("table"));
    // Acting comes after SetController, because the parameters it sets are declared by that
    // controller.
    tc.act(*a);
    RunFrames(tc.frames);
    EXPECT_TRUE(a->Current(0).Is(tc.expected)) << tc.what << ": in " << a->Current(0).Name();
  }
}

TEST_F(AnimatorTest, StateHooksTraceEnterUpdateExit) {
  std::vector<std::string> log;
  ControllerBuilder c;
  c.Trigger("Go");
  auto& l = c.Layer("Base Layer");
  l.State("A", std::make_shared<Clip>("a", 1.0f, true)).Default().Hook<Trace>(&log);
  l.State("B", std::make_shared<Clip>("b", 1.0f, true)).Hook<Trace>(&log);
  // 0.05 s is 1.5 frames at 30 fps, which rounds up to two.
  l.Transition("A", "B").When("Go").Duration(0.05f);  // two frames
  Make(c.Build("hooks"));
  RunFrames(2);
  anim->Fire("Go");
  // Frame by frame: 1 logs enter A without an update; 2 logs update A; 3 logs update A and then
  // enter B; 4 updates both, source first; 5 logs exit A before update B. A state thus gets no
  // update in the frame it is entered.
  RunFrames(3);
  // Frames: 1, 2, 3 (the transition starts), 4 (both play), 5 (it ends).
  const std::vector<std::string> expected = {"enter A",  "update A", "update A", "enter B",
                                             "update A", "update B", "exit A",   "update B"};
  EXPECT_EQ(log, expected);
  // Both states carry a Trace, and the query finds the one on A too, although B is current by now.
  EXPECT_EQ(anim->Hooks<Trace>().size(), 2u);
}

TEST_F(AnimatorTest, PlayJumpsAtTheNextEvaluation) {
  Make(TwoStates());
  // The jump is only noted here, so A stays current until the next evaluation. That evaluation
  // enters B at 0.5 and also advances it by its own frame: 1/30 s of a 0.5 s clip is 0.067, giving
  // 0.567.
  anim->Play("Base Layer.B", -1, 0.5f);
  EXPECT_TRUE(anim->Current(0).Is("A"));
  RunFrames(1);
  EXPECT_TRUE(anim->Current(0).Is("B"));
  EXPECT_NEAR(anim->Current(0).normalizedTime, 0.5f + (1.0f / 30.0f) / 0.5f, 1e-4f);
  anim->Play("Nowhere");
  EXPECT_FALSE(LogLines().empty());
}

TEST_F(AnimatorTest, TimeScaleZeroStopsScaledAnimatorsOnly) {
  Make(TwoStates());
  Node* other = Node::Create("ui");
  auto* ui = other->Add<Animator>().Get();
  ui->SetController(TwoStates());
  ui->SetMode(UpdateMode::Unscaled);
  // The scale belongs to the clock, not to one animator, so it is put back at the end. Only the
  // unscaled animator goes on meanwhile: 15 frames are 0.5 s of its 1 s clip.
  Clock::SetScale(0.0f);
  RunFrames(15);
  EXPECT_EQ(anim->Current(0).normalizedTime, 0.0f);
  EXPECT_NEAR(ui->Current(0).normalizedTime, 0.5f, 1e-4f);
  Clock::SetScale(1.0f);
}

TEST_F(AnimatorTest, BlendStateMixesClipsByParameter) {
  ControllerBuilder c;
  c.Float("Blend");
  auto still = ClipBuilder(1.0f, true).Position("", Curve3::Constant({0, 0, 0})).Build("still");
  auto up = ClipBuilder(2.0f, true).Position("", Curve3::Constant({0, 4, 0})).Build("up");
  // At 0.25 the weights are 0.75 for still and 0.25 for up. The height is 0.75 * 0 + 0.25 * 4 = 1,
  // and the state's length is mixed the same way: 0.75 * 1 s + 0.25 * 2 s = 1.25 s.
  c.Layer("Base Layer").State("Move").Blend("Blend", {{0.0f, still}, {1.0f, up}}).Default();
  Make(c.Build("blend"));
  anim->Set("Blend", 0.25f);
  RunFrames(1);
  EXPECT_NEAR(node->LocalPosition().y, 1.0f, 1e-4f);
  EXPECT_NEAR(anim->Current(0).length, 1.25f, 1e-5f);
}

TEST_F(AnimatorTest, FloatParameterMultipliesAStatesSpeed) {
  ControllerBuilder c;
  c.Float("Speed", 1.0f);
  auto clip = ClipBuilder(3.0f, false).Position("", Curve3::Linear(0, {0, 0, 0}, 3.0f, {6, 0, 0})).Build("clip_drift");
  c.Layer("Base Layer").State("Drift", clip).Speed(0.5f).SpeedParam("Speed").Default();
  Make(c.Build("test/Drift"));
  // The length stays the clip's; the rate is 0.5 x the parameter.
  EXPECT_NEAR(anim->Current(0).length, 3.0f, 1e-5f);
  // The parameter multiplies the state's own 0.5, so 2 gives the normal rate. One second of a 3 s
  // clip is 1/3, and at 2 units per second x is 2.
  anim->Set("Speed", 2.0f);
  RunFrames(30);
  EXPECT_NEAR(anim->Current(0).normalizedTime, 1.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(node->LocalPosition().x, 2.0f, 1e-3f);
  anim->Set("Speed", 0.0f);
  RunFrames(30);
  EXPECT_NEAR(node->LocalPosition().x, 2.0f, 1e-3f);
  anim->Set("Speed", 4.0f);
  // Time goes on from the held 1 s: this run adds another second, and at 2 s the curve gives x 4.
  RunFrames(15);  // 0.5 s at 2 x
  EXPECT_NEAR(node->LocalPosition().x, 4.0f, 1e-3f);
}

TEST_F(AnimatorTest, SpeedParameterThatIsNoFloatIsDroppedWithAWarning) {
  ControllerBuilder c;
  c.Bool("Flag");
  // Flag exists but is a bool. Build itself clears the name and warns, so no frame has to run
  // before the checks.
  c.Layer("Base Layer").State("A", ClipBuilder(1.0f, true).Build("clip_a")).SpeedParam("Flag").Default();
  auto built = c.Build("test/BadSpeed");
  EXPECT_TRUE(built->layers[0].states[0].speedParam.empty());
  int warnings = 0;
  for (auto& l : LogLines()) warnings += l.find("no float parameter") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

namespace {
// A -> B, C, D, E on a change of each parameter type; F -> D while "Always" (true) holds;
// with `alwaysToB`, A -> B on "Always" as well.
std::shared_ptr<Controller> QuietStates(bool alwaysToB) {
  // Unless alwaysToB is set, no transition out of A holds with these defaults: Pick is 0, Flag is
  // false and Speed 1.0 is below 1.5. A stays put until a test changes something.
  ControllerBuilder cb;
  cb.Trigger("Go").Float("Speed", 1.0f).Int("Pick", 0).Bool("Flag").Bool("Always", true);
  auto& base = cb.Layer("Base Layer");
  for (const char* s : {"A", "B", "C", "D", "E", "F"}) base.State(s);
  base.State("A").Default();
  base.Transition("A", "B").When("Pick", Eq, 2);
  base.Transition("A", "C").When("Go");
  base.Transition("A", "D").When("Flag");
  base.Transition("A", "E").When("Speed", Greater, 1.5f);
  // No transition leads to F, so a test gets there with Play. The condition is true from the
  // start, so the jump alone, without a parameter change, must make the animator look at F's
  // transitions.
  base.Transition("F", "D").When("Always");
  if (alwaysToB) base.Transition("A", "B").When("Always");
  return cb.Build(alwaysToB ? "test/QuietToB" : "test/Quiet");
}
}  // namespace

// A scan that took no transition is not repeated while nothing it read changed: each
// change it may depend on is seen at the next evaluation.
TEST_F(AnimatorTest, TransitionScanSeesEachChangeAfterQuietFrames) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> change;
    const char* reached;
  };
  const std::vector<Case> cases = {
      {"an int set", [](Animator& a) { a.Set("Pick", 2); }, "B"},
      {"a trigger fired", [](Animator& a) { a.Fire("Go"); }, "C"},
      {"a bool set", [](Animator& a) { a.Set("Flag", true); }, "D"},
      {"a float set after the same value",
       [](Animator& a) {
         // Writing the value it already has changes nothing; the different value right after it
         // must still be seen.
         a.Set("Speed", 1.0f);
         a.Set("Speed", 2.0f);
       },
       "E"},
      {"a jump to a state whose transition holds", [](Animator& a) { a.Play("F"); }, "D"},
      {"another controller", [](Animator& a) { a.SetController(QuietStates(true)); }, "B"},
  };
  for (const auto& c : cases) {
    Make(QuietStates(false));
    // Four frames in which no transition fires let the scan come to rest, so that only the change
    // can start it again.
    RunFrames(4);
    ASSERT_TRUE(anim->Current(0).Is("A")) << c.what;
    c.change(*anim);
    // Two frames rather than one, since the jump has to land in F before F's own transition can
    // lead to D.
    RunFrames(2);
    EXPECT_TRUE(anim->Current(0).Is(c.reached)) << c.what << ": in " << anim->Current(0).Name();
    // Make overwrites node in the next round, so the node has to be destroyed here.
    Destroy(node);
  }
}

TEST_F(AnimatorTest, ClipsOfANewControllerDriveTheirOwnPaths) {
  // Both controllers use the same layer, state and clip names and differ in path and height, so
  // those names cannot tell the new clip from the old one.
  auto driving = [](const char* path, float y) {
    ControllerBuilder c;
    c.Layer("Base Layer").State("Pose", ClipBuilder(1.0f, true).Position(path, Curve3::Constant({0, y, 0})).Build("pose")).Default();
    return c.Build(std::string("test/Drive_") + path);
  };
  Make(driving("Arm", 2.0f));
  // The child is created after the controller is attached, so the clip's path cannot be settled
  // for good in SetController.
  Node* arm = Node::Create("Arm", node);
  Node* leg = Node::Create("Leg", node);
  RunFrames(2);
  EXPECT_EQ(arm->LocalPosition().y, 2.0f);
  // Clears the 2 that the first clip wrote. If the old clip or its path were still in use, Arm
  // would read 2 or 5 at the end instead of 0.
  arm->SetLocalPosition({0, 0, 0});
  anim->SetController(driving("Leg", 5.0f));
  RunFrames(2);
  EXPECT_EQ(leg->LocalPosition().y, 5.0f);
  EXPECT_EQ(arm->LocalPosition().y, 0.0f);
}

namespace {
// Enter and update both count, because the first evaluation of a state calls only enter. An
// evaluation that stays in one state thus adds exactly one.
struct CountEvaluations : StateHook {
  int* n;
  explicit CountEvaluations(int* count) : n(count) {}
  void OnEnter(Animator&, const StateInfo&, int) override { ++*n; }
  void OnUpdate(Animator&, const StateInfo&, int) override { ++*n; }
};
// Switches another animator on or off from an animation event.
struct Switcher : Component {
  Animator* target = nullptr;
  // Starts as false, so the first event switches the target off.
  bool on = false;
  void OnCreate() override { OnEvent(this, "OnSwitch", &Switcher::Switch); }
  // An event method may take no argument, as here, or the key's string, as Marks does.
  void Switch() {
    if (target) target->SetEnabled(on);
  }
};
// One state counting its evaluations; with `event`, "OnSwitch" at 0.05 s.
std::shared_ptr<Controller> Counting(int* count, bool event) {
  // The clip is 10 s long and does not loop, so its event comes once in these short runs unless
  // Play starts it over.
  ControllerBuilder c;
  ClipBuilder clip(10.0f, false);
  if (event) clip.Event(0.05f, "OnSwitch");
  c.Layer("Base Layer").State("A", clip.Build("count")).Hook<CountEvaluations>(count).Default();
  return c.Build(event ? "test/CountSwitch" : "test/Count");
}
}  // namespace

// The animation phase keeps which animators are on while no tree changes: one switched on
// or off, (de)activated, destroyed or added between frames is seen at the next frame, and
// one switched by an earlier animator's event in the same frame at its own turn.
TEST_F(AnimatorTest, AnimatorsSwitchedOnOrOffAreSeenWhenTheirTurnComes) {
  int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
  Node* a = Node::Create("a");
  auto* switcher = a->Add<Switcher>().Get();
  auto* first = a->Add<Animator>().Get();
  first->SetController(Counting(&n1, true));
  Node* b = Node::Create("b");
  auto* second = b->Add<Animator>().Get();
  second->SetController(Counting(&n2, false));
  Node* c = Node::Create("c");
  c->Add<Animator>()->SetController(Counting(&n3, false));
  switcher->target = second;
  RunFrames(1);
  EXPECT_EQ(std::vector<int>({n1, n2, n3}), std::vector<int>({1, 1, 1}));
  // The first clip goes from 0.033 to 0.067 s and passes its key at 0.05 s.
  RunFrames(1);  // the event switches the second off before its turn
  EXPECT_EQ(std::vector<int>({n1, n2, n3}), std::vector<int>({2, 1, 2}));
  switcher->on = true;
  // Starts the clip over, since its single key already lies behind. The key is passed in the
  // second frame again, so the second animator misses the first of the two frames and gains one
  // count, from 1 to 2.
  first->Play("A");
  RunFrames(2);  // the event again, now switching it on before its turn
  EXPECT_EQ(std::vector<int>({n1, n2, n3}), std::vector<int>({4, 2, 4}));
  c->Activate(false);
  RunFrames(1);
  EXPECT_EQ(std::vector<int>({n1, n2, n3}), std::vector<int>({5, 3, 4}));
  // Both changes fall between the same two frames: the third counts on from 4 to 5 while the
  // second stays at 3.
  c->Activate(true);
  second->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(std::vector<int>({n1, n2, n3}), std::vector<int>({6, 3, 5}));
  Destroy(a);
  // One animator leaves and one arrives before the next frame: the first stays at 6, the new one
  // counts at once, and the second is still off.
  Node::Create("d")->Add<Animator>()->SetController(Counting(&n4, false));
  RunFrames(1);
  EXPECT_EQ(std::vector<int>({n1, n2, n3, n4}), std::vector<int>({6, 3, 6, 1}));
}

TEST_F(AnimatorTest, AKeptParameterNameFollowsAControllerWithOtherPlaces) {
  ControllerBuilder first;
  first.Int("Pick", 0).Int("Other", 0);
  first.Layer("Base Layer").State("A", ClipBuilder(1.0f, true).Build("clip_a")).Default();
  ControllerBuilder second;
  second.Int("Other", 0).Float("Gap", 0.0f).Int("Pick", 0);
  second.Layer("Base Layer").State("A", ClipBuilder(1.0f, true).Build("clip_a")).Default();
  // These names are kept across both controllers. Pick is the first of two parameters in one and
  // the last of three in the other, so a place remembered from the first would hit Other in the
  // second; the checks on Other catch that.
  const ParamName pick{"Pick"}, gone{"Flag"};
  Make(first.Build("test/KeptFirst"));
  anim->Set(pick, 2);
  EXPECT_EQ(anim->GetInt("Pick"), 2);
  EXPECT_EQ(anim->GetInt("Other"), 0);
  anim->SetController(second.Build("test/KeptSecond"));
  anim->Set(pick, 3);
  EXPECT_EQ(anim->GetInt("Pick"), 3);
  EXPECT_EQ(anim->GetInt("Other"), 0);
  anim->Set(pick, 1.5f);  // another type: warns, writes nothing
  EXPECT_EQ(anim->GetInt("Pick"), 3);
  // Gap is the second controller's only float, so a float that went to the wrong parameter would
  // show up here.
  EXPECT_EQ(anim->GetFloat("Gap"), 0.0f);
  // Neither controller declares Flag. Setting it warns and does not create the parameter.
  anim->Set(gone, true);
  EXPECT_FALSE(anim->HasParam("Flag"));
  int typeWarnings = 0, missingWarnings = 0;
  for (auto& l : LogLines()) {
    typeWarnings += l.find("'Pick' has another type") != std::string::npos ? 1 : 0;
    missingWarnings += l.find("'Flag' does not exist") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(typeWarnings, 1);
  EXPECT_EQ(missingWarnings, 1);
}

// A layer with nothing to fire, call or switch still moves its time by the state's speed
// and poses its clip at the layer's weight, every frame.
TEST_F(AnimatorTest, AQuietLayerMovesItsTimeAndPosesAtItsWeight) {
  ControllerBuilder c;
  c.Float("Rate", 1.0f);
  c.Layer("Base Layer")
      .State("Rise", ClipBuilder(3.0f, false).Position("", Curve3::Linear(0, {0, 0, 0}, 3, {0, 3, 0})).Build("rise"))
      .SpeedParam("Rate")
      .Default();
  c.Layer("Over").Weight(0.5f).State("Up", ClipBuilder(3.0f, false).Position("", Curve3::Constant({0, 10, 0})).Build("up")).Default();
  Make(c.Build("test/QuietPose"));
  auto expectPose = [&](const char* when) {
    // The curve rises by 1 per second, so the lower layer's height equals the time in seconds.
    // Over, at weight 0.5, mixes in its constant 10: after 10 frames the time is 0.333 s and y is
    // (0.333 + 10) / 2 = 5.167.
    const float t = anim->Current(0).normalizedTime * 3.0f;
    EXPECT_NEAR(node->LocalPosition().y, (t + 10.0f) * 0.5f, 1e-4f) << when;
  };
  RunFrames(10);
  const float before = anim->Current(0).normalizedTime;
  EXPECT_GT(before, 0.0f);
  expectPose("at the rate of 1");
  anim->Set("Rate", 2.0f);
  RunFrames(10);
  // Ten frames at rate 2 are 0.667 s of a 3 s clip, so this is about 0.222. It is taken before the
  // rate drops to 0, to serve as the value that must hold.
  const float at2 = anim->Current(0).normalizedTime - before;
  anim->Set("Rate", 0.0f);
  RunFrames(10);
  EXPECT_NEAR(at2, 10.0f * 2.0f / 30.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(anim->Current(0).normalizedTime, before + at2, 1e-6f) << "rate 0 holds the time";
  expectPose("held");
  // The rate is still 0, so the evaluation after the jump adds nothing and the time is 0.5 itself;
  // y is then (1.5 + 10) / 2 = 5.75.
  anim->Play("Rise", 0, 0.5f);
  RunFrames(1);
  EXPECT_NEAR(anim->Current(0).normalizedTime, 0.5f, 1e-6f);
  expectPose("after a jump");
}

namespace {
// Sets "Flag" on the animator above it when it is switched on.
struct FlagOnActivate : Component {
  // Null until the test sets it, so an activation before that sets no flag.
  Animator* animator = nullptr;
  void OnActivate() override {
    if (animator) animator->Set("Flag", true);
  }
};
}  // namespace

// An animator whose layers all stay settled frame after frame still sees, in the frame it
// happens, what its own pose sets off and what is added to a clip it plays.
TEST_F(AnimatorTest, ASettledAnimatorSeesWhatItsPoseSetsOffAndWhatItsClipsGain) {
  // Fresh clips for each case: the cases change them.
  auto build = [](const std::string& name) {
    ControllerBuilder c;
    c.Bool("Flag");
    // The key at 0 keeps Fx on. While Fx is on already, its activation hook stays silent; only
    // after a test has switched it off does this clip's pose set the flag.
    c.Layer("Base Layer").State("Show", ClipBuilder(1.0f, true).Active("Fx", {{0.0f, true}}).Build("show")).Default();
    auto& over = c.Layer("Over");
    // Over comes after Base Layer, so a flag set while that layer poses is there when Over looks
    // at its transition in the same frame.
    over.State("Wait").Default();
    over.State("Go");
    over.Transition("Wait", "Go").When("Flag");
    c.Layer("Late").State("Bare", ClipBuilder(2.0f, true).Build("bare")).Default();
    return c.Build(name);
  };
  // This is the very clip the controller plays, so editing it changes the running animator. Index
  // 2 is the layer Late, whose clip starts without tracks or events.
  auto bare = [](Animator& a) { return a.GetController()->layers[2].states[0].clip; };
  struct Case {
    const char* what;
    std::function<void(Animator&, Node& fx)> change;
    std::function<bool(Animator&, Node& fx, Node& late)> seen;
  };
  const std::vector<Case> cases = {
      {"a key switching a node on whose hook sets a parameter for a later layer",
       [](Animator&, Node& fx) { fx.Activate(false); },
       [](Animator& a, Node& fx, Node&) { return fx.IsOwnActive() && a.Current(1).Is("Go"); }},
      {"an event key added to the playing clip",
       [&](Animator& a, Node&) { bare(a)->events.push_back({0.22f, "OnMark", "late"}); },
       [this](Animator&, Node&, Node&) { return marks->seen == std::vector<std::string>{"late"}; }},
      {"a track added to a clip that had none",
       [&](Animator& a, Node&) { bare(a)->transforms.push_back({"Late", Channel::Scale, Curve3::Constant({3, 3, 3})}); },
       [](Animator&, Node&, Node& late) { return late.LocalScale().x == 3.0f; }},
      {"a jump", [](Animator& a, Node&) { a.Play("Go", 1); },
       [](Animator& a, Node&, Node&) { return a.Current(1).Is("Go"); }},
  };
  for (const auto& k : cases) {
    Make(build(std::string("test/Settled_") + k.what));
    Node* fx = Node::Create("Fx", node);
    Node* late = Node::Create("Late", node);
    fx->Add<FlagOnActivate>()->animator = anim;
    // Six frames end at 0.2 s and the next at 0.233 s, so an event key added at 0.22 s falls into
    // the single frame run after the change.
    RunFrames(6);
    ASSERT_TRUE(anim->Current(1).Is("Wait")) << k.what;
    ASSERT_TRUE(fx->IsOwnActive()) << k.what;
    ASSERT_EQ(late->LocalScale().x, 1.0f) << k.what;
    k.change(*anim, *fx);
    RunFrames(1);
    EXPECT_TRUE(k.seen(*anim, *fx, *late)) << k.what;
    Destroy(node);
  }
}

namespace {
// Once armed, sets "Flag" on its animator whenever it is painted, switched off or named by
// an event key.
struct FlagOnPaint : Component, Paintable {
  Animator* animator = nullptr;
  // Off during the settling frames, so that painting done then cannot set the flag too early.
  bool armed = false;
  void OnCreate() override { OnEvent(this, "OnFlag", &FlagOnPaint::OnFlag); }
  void OnDeactivate() override { Raise(); }
  void OnFlag(const std::string&) { Raise(); }
  void ApplySprite(std::string_view) override { Raise(); }
  Color PaintColor() const override { return Color::White; }
  void ApplyColor(const Color&) override { Raise(); }
  // Event, switching off, sprite and colour all end here, so each kind of key shows in the same
  // way, as Flag on the animator.
  void Raise() {
    if (animator && armed) animator->Set("Flag", true);
  }
};
}  // namespace

// The same for an animator whose clips hold transform tracks only: a key of another kind
// added to the first layer's clip, whose posing sets a parameter, counts in the frame
// after for the later layers, with the times and poses of every layer as they were to go.
TEST_F(AnimatorTest, ASettledAnimatorOfTransformsSeesKeysOfOtherKindsItsClipsGain) {
  auto build = [](const std::string& name) {
    ControllerBuilder c;
    c.Bool("Flag");
    c.Layer("Base Layer")
        .State("Sway", ClipBuilder(1.0f, true).Position("", Curve3::Linear(0, {0, 0, 0}, 1, {0, 2, 0})).Build("sway"))
        .Default();
    // The curve is 0 at both ends, so Fx is held at scale 0, which the test reads as proof that
    // this layer poses.
    c.Layer("Late")
        .State("Hide", ClipBuilder(1.0f, true).Scale("Fx", Curve3::Linear(0, Vec3(0.0f), 1, Vec3(0.0f))).Build("hide"))
        .Default();
    auto& over = c.Layer("Over");
    over.State("Wait").Default();
    over.State("Go");
    over.Transition("Wait", "Go").When("Flag");
    return c.Build(name);
  };
  // The clip of the first layer, so whatever its new key sets off happens before Over, the third
  // layer, has its turn.
  auto first = [](Animator& a) { return a.GetController()->layers[0].states[0].clip; };
  struct Case {
    const char* what;
    std::function<void(Clip& first)> change;
  };
  // The event key at 0.22 s lies between the sixth frame at 0.2 s and the seventh at 0.233 s. The
  // track rows need no such timing, since their keys start at 0; they name Fx, whose component is
  // switched off or painted by them.
  const std::vector<Case> cases = {
      {"an event key", [](Clip& c) { c.events.push_back({0.22f, "OnFlag", "late"}); }},
      {"an activation track", [](Clip& c) { c.actives.push_back({"Fx", {{0.0f, false}}}); }},
      {"a sprite track", [](Clip& c) { c.sprites.push_back({"Fx", {{0.0f, "spr_a"}}}); }},
      {"a colour track",
       [](Clip& c) { c.colors.push_back({"Fx", ColorCurve::Linear(0, Color::Black, 1, Color::Black), false}); }},
  };
  for (const auto& k : cases) {
    Make(build(std::string("test/SettledTransforms_") + k.what));
    Node* fx = Node::Create("Fx", node);
    FlagOnPaint* painted = fx->Add<FlagOnPaint>().Get();
    FlagOnPaint* receiver = node->Add<FlagOnPaint>().Get();  // of the event
    painted->animator = receiver->animator = anim;
    RunFrames(6);
    painted->armed = receiver->armed = true;
    ASSERT_EQ(fx->LocalScale().x, 0.0f) << k.what;
    ASSERT_TRUE(anim->Current(2).Is("Wait")) << k.what;
    k.change(*first(*anim));
    RunFrames(1);
    EXPECT_TRUE(anim->Current(2).Is("Go")) << k.what;
    // Seven frames of a 1 s clip. If the new key made the animator evaluate the frame a second
    // time and advance again, this would read 8/30.
    EXPECT_NEAR(anim->Current(1).normalizedTime, 7.0f / 30.0f, 1e-6f) << k.what;
    // The sway rises by 2 per loop, so y is twice the normalized time, here about 0.467.
    EXPECT_NEAR(node->LocalPosition().y, 2.0f * anim->Current(0).normalizedTime, 1e-5f) << k.what;
    Destroy(node);
  }
}
