// Scene loads: timing of progress and activation, held activation, order, failures.
#include <gtest/gtest.h>

#include "tests/platform/scene/SceneFixture.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

using Lines = std::vector<std::string>;

// Follows scene loads frame by frame, using the trace that the engine writes and FrameTrace, which
// returns the lines of one frame. A load is requested, built in the next frame up to a progress of
// 0.9, then activated: in that same frame by default, or later if holdActivation was set.
// Activation runs create and enable hooks, then finished handlers, then start hooks. RunFrames
// moves time forward, so the frame numbers in the tests depend on each earlier call to it.
TEST_F(SceneTest, UnheldLoadReachesNinetyAndActivatesTheFrameAfterItsRequest) {
  OneProbeScene("A", "a");
  RunFrames(2);
  auto op = Scenes::Load("A");  // frame 2
  ASSERT_TRUE(op);
  EXPECT_EQ(op->progress, 0.0f);
  EXPECT_EQ(Scenes::Find("A"), nullptr);
  RunFrames(1);
  EXPECT_TRUE(op->done);
  EXPECT_EQ(op->progress, 1.0f);
  ASSERT_NE(op->GetScene(), nullptr);
  EXPECT_EQ(Scenes::Find("A"), op->GetScene());
  EXPECT_EQ(FrameTrace(2), (Lines{"scene request A"}));
  // Building, activation and the start hook all fall into one frame when nothing holds the load
  // back.
  EXPECT_EQ(FrameTrace(3), (Lines{"scene loaded A", "a.create", "a.enable", "scene activated A", "a.start"}));
}

TEST_F(SceneTest, HeldLoadStaysAtNinetyUntilAllowedAndActivatesTheFrameAfter) {
  OneProbeScene("A", "a");
  auto op = Scenes::Load("A");
  // Must be set before the next frame runs, because an unheld load would be activated there.
  op->holdActivation = true;
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    EXPECT_EQ(op->progress, 0.9f) << "frame " << Frame();
    EXPECT_FALSE(op->done);
    EXPECT_EQ(Scenes::Find("A"), nullptr);
  }
  op->holdActivation = false;  // allowed in frame 5
  EXPECT_FALSE(op->holdActivation);
  RunFrames(1);
  EXPECT_TRUE(op->done);
  EXPECT_EQ(op->progress, 1.0f);
  EXPECT_EQ(FrameTrace(0), (Lines{"scene request A"}));
  EXPECT_EQ(FrameTrace(1), (Lines{"scene loaded A"}));
  // The scene was built in frame 1, so frame 6 shows only the activation; holding delays the
  // hooks, not the building.
  EXPECT_EQ(FrameTrace(6), (Lines{"a.create", "a.enable", "scene activated A", "a.start"}));
}

TEST_F(SceneTest, ActivationAllowedDuringPhaseThreeWaitsForTheNextFrame) {
  OneProbeScene("A", "a");
  auto op = Scenes::Load("A");
  op->holdActivation = true;
  RunFrames(2);
  // The permission comes in frame 3 before operations are handled, yet it counts only from frame
  // 4. The callback keeps its own copy of op.
  E().Post([op] { op->holdActivation = false; });  // runs in phase 3 of frame 3, before operations
  RunFrames(1);
  EXPECT_FALSE(op->done);
  RunFrames(1);
  EXPECT_TRUE(op->done);
  EXPECT_EQ(FrameTrace(4), (Lines{"a.create", "a.enable", "scene activated A", "a.start"}));
}

TEST_F(SceneTest, LoadsAllowedInOneFrameActivateTogetherInAllowOrder) {
  OneProbeScene("A", "a");
  OneProbeScene("B", "b");
  OneProbeScene("C", "c");
  auto a = Scenes::Load("A");
  auto b = Scenes::Load("B");
  auto c = Scenes::Load("C");
  a->holdActivation = true;
  b->holdActivation = true;
  c->holdActivation = true;
  for (auto* op : {a.get(), b.get(), c.get()}) {
    // The cast is valid because the operations in this list all come from Scenes::Load.
    op->finished += [](AsyncOperation& o) {
      Engine::Current().TraceEvent("finished " + static_cast<SceneLoad&>(o).Name());
    };
  }
  RunFrames(3);
  // C is allowed before A although it was requested last, so the trace can tell the order of
  // permission from the order of request.
  c->holdActivation = false;
  a->holdActivation = false;  // B stays held and holds up nobody
  RunFrames(1);
  EXPECT_TRUE(a->done);
  EXPECT_TRUE(c->done);
  EXPECT_FALSE(b->done);
  // Each scene is activated and reports finished before the next one begins, but the start hooks
  // wait until both scenes are in place.
  EXPECT_EQ(FrameTrace(4), (Lines{"c.create", "c.enable", "scene activated C", "finished C", "a.create", "a.enable",
                                  "scene activated A", "finished A", "c.start", "a.start"}));
  // Load order is activation order.
  EXPECT_EQ(Scenes::Loaded(), (std::vector<Scene*>{c->GetScene(), a->GetScene()}));
}

TEST_F(SceneTest, HeldLoadDoesNotBlockALaterOne) {
  OneProbeScene("A", "a");
  OneProbeScene("B", "b");
  auto a = Scenes::Load("A");
  a->holdActivation = true;
  auto b = Scenes::Load("B");
  RunFrames(1);
  // A waits at 0.9 while B, requested later, goes through in a single frame.
  EXPECT_FALSE(a->done);
  EXPECT_EQ(a->progress, 0.9f);
  EXPECT_TRUE(b->done);
}

TEST_F(SceneTest, UnknownSceneGivesNoOperationAndAnError) {
  EXPECT_EQ(Scenes::Load("scn_Missing"), nullptr);
  EXPECT_TRUE(LoggedError("scn_Missing"));
  // The empty trace shows that the failed call did not even record a request.
  EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, FinishedHandlersRunInAttachOrderAfterDone) {
  OneProbeScene("A", "a");
  auto op = Scenes::Load("A");
  std::vector<int> order;
  for (int i = 1; i <= 3; ++i) {
    // Each handler captures its own number by value, so the collected list gives the order in
    // which they were attached. Progress and done are already final when they run.
    op->finished += [&order, i](AsyncOperation& o) {
      EXPECT_TRUE(o.done);
      EXPECT_EQ(o.progress, 1.0f);
      order.push_back(i);
    };
  }
  RunFrames(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Creation and enable hooks in pre-order for active nodes only, then `finished`, then the
// start hooks in the same frame.
TEST_F(SceneTest, ActivationRunsCreationThenFinishedThenStartInOneFrame) {
  Content::Scene("S", [](SceneBuilder& b) {
    auto r = b.Root("r");
    r.Add<Probe>([](Probe& p) { p.id = "r"; });
    r.Child("c").Add<Probe>([](Probe& p) { p.id = "c"; });
    // Built along with the others but inactive, so neither its create nor its start hook may
    // appear in the trace of the load.
    r.Child("off").Active(false).Add<Probe>([](Probe& p) { p.id = "off"; });
    b.Root("r2").Add<Probe>([](Probe& p) { p.id = "r2"; });
  });
  auto op = Scenes::Load("S");
  op->finished += [](AsyncOperation&) { Engine::Current().TraceEvent("finished"); };
  RunFrames(1);
  EXPECT_EQ(FrameTrace(1), (Lines{"scene loaded S", "r.create", "r.enable", "c.create", "c.enable",
                                  "r2.create", "r2.enable", "scene activated S", "finished", "r.start", "c.start",
                                  "r2.start"}));
  // The inactive node's hooks wait for its first activation.
  trace.clear();
  // The hooks run within this call: no frame has passed, so they are recorded under frame 1. The
  // start hook is not among them yet.
  op->GetScene()->RootNodes()[0]->FindPath("off")->Activate(true);
  EXPECT_EQ(FrameTrace(1), (Lines{"off.create", "off.enable"}));
}

TEST_F(SceneTest, SameNameLoadedTwiceMakesTwoScenes) {
  int builds = 0;
  // The counter is part of the node name, so each scene shows which run of the builder made it.
  Content::Scene("A", [&builds](SceneBuilder& b) { b.Root("n" + std::to_string(++builds)); });
  auto first = Scenes::Load("A");
  auto second = Scenes::Load("A");
  RunFrames(1);
  ASSERT_TRUE(first->done && second->done);
  EXPECT_NE(first->GetScene(), second->GetScene());
  EXPECT_EQ(builds, 2);
  // With two scenes of the same name, Find returns the one loaded first.
  EXPECT_EQ(Scenes::Find("A"), first->GetScene());
  EXPECT_EQ(second->GetScene()->RootNodes()[0]->Name(), "n2");
}

TEST_F(SceneTest, ATaskCanAwaitALoad) {
  struct Waiter : Component {
    uint64_t resumedIn = 0;
    Ref<Node> seen;
    void OnStart() override { StartTask(Run()); }
    Task Run() {
      auto op = Scenes::Load("A");  // frame 1
      // Suspends the task until the load is done, so the scene and its root nodes can be used
      // straight after this line.
      co_await op;
      resumedIn = Engine::Current().Time().frame;
      seen = op->GetScene()->RootNodes()[0];
    }
  };
  OneProbeScene("A", "a");
  auto w = Node::Create("w")->Add<Waiter>();
  // Frame 1 starts the task and requests the load, and frame 2 completes it and resumes the task.
  // The third frame would let a late resume show up as a wrong number.
  RunFrames(3);
  EXPECT_EQ(w->resumedIn, 2u);  // completed in phase 3 of frame 2, resumed in its tasks phase
  ASSERT_TRUE(w->seen);
  EXPECT_EQ(w->seen->Name(), "a");
}

}  // namespace
