// Scene unloads: what is destroyed, what survives, cancelled loads, the trace.
#include <gtest/gtest.h>

#include "tests/platform/scene/SceneFixture.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

using Lines = std::vector<std::string>;

// The id is captured by value, so the callback does not depend on the caller's string, which is
// often a temporary.
void ProbeAt(const NodeBuilder& n, const std::string& id) {
  n.Add<Probe>([id](Probe& p) { p.id = id; });
}

// Covers the two ways a node outlives the scene that built it: being marked persistent in the
// builder, and being moved under a node of another scene before the unload.
TEST_F(SceneTest, UnloadDestroysTheSceneButNotPersistentOrMovedNodes) {
  Content::Scene("A", [](SceneBuilder& b) {
    auto r = b.Root("r");
    ProbeAt(r, "r");
    ProbeAt(r.Child("gone"), "gone");
    ProbeAt(r.Child("moved"), "moved");
    ProbeAt(b.Root("keep").Persistent(), "keep");
  });
  OneProbeScene("B", "b");
  auto a = Scenes::Load("A");
  auto b = Scenes::Load("B");
  RunFrames(1);
  Scene* sceneA = a->GetScene();
  Node* r = sceneA->RootNodes()[0];
  // Held as Ref because a Ref reads false once its target is destroyed, which is how the checks
  // after the unload tell survivors from the rest.
  Ref<Node> gone = r->FindPath("gone");
  Ref<Node> moved = r->FindPath("moved");
  Ref<Node> keep = E().PersistentScene()->RootNodes()[0];
  EXPECT_EQ(keep->Name(), "keep");
  // Moving the node under a root of B changes the scene it belongs to, so the unload of A passes
  // it by.
  moved->Reparent(b->GetScene()->RootNodes()[0]);

  auto op = Scenes::Unload("A");
  ASSERT_TRUE(op);
  // Writes into the same trace as the hooks, which makes the order visible: the handler runs after
  // the "scene unloaded" line.
  op->finished += [](AsyncOperation&) { Engine::Current().TraceEvent("finished"); };
  RunFrames(1);
  EXPECT_TRUE(op->done);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(a->GetScene());
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->GetScene(), b->GetScene());
  ASSERT_TRUE(keep);
  EXPECT_EQ(keep->GetScene(), E().PersistentScene());
  EXPECT_EQ(Scenes::Loaded(), (std::vector<Scene*>{b->GetScene()}));
  // Each node is disabled and destroyed before its child's turn comes. Neither "moved" nor "keep"
  // has a line, so their hooks did not run.
  EXPECT_EQ(FrameTrace(2), (Lines{"r.disable", "r.destroyed", "gone.disable", "gone.destroyed", "scene unloaded A",
                                  "finished"}));
}

// A registered scene that was not loaded counts as not loaded. After the load, the first unload
// claims the instance at the call itself, so a second call before the next frame finds nothing
// left to take.
TEST_F(SceneTest, UnloadOfANameNotLoadedGivesNoOperation) {
  OneProbeScene("A", "a");
  EXPECT_EQ(Scenes::Unload("A"), nullptr);
  EXPECT_EQ(Scenes::Unload("DontDestroyOnLoad"), nullptr);
  Scenes::Load("A");
  RunFrames(1);
  EXPECT_TRUE(Scenes::Unload("A"));
  EXPECT_EQ(Scenes::Unload("A"), nullptr);  // its only instance is already going
}

// One name may be loaded twice. Unload takes the instance loaded first, and Find then returns the
// one that remains.
TEST_F(SceneTest, UnloadTakesTheOlderOfTwoInstances) {
  OneProbeScene("A", "a");
  auto first = Scenes::Load("A");
  auto second = Scenes::Load("A");
  RunFrames(1);
  ASSERT_TRUE(Scenes::Unload("A"));
  RunFrames(1);
  EXPECT_FALSE(first->GetScene());
  ASSERT_TRUE(second->GetScene());
  EXPECT_EQ(Scenes::Find("A"), second->GetScene());
}

// The builder runs at activation, so a load cancelled while held never builds its scene.
// Cancelling sets done but does not raise the load's finished event; the unload's own finished
// event does fire.
TEST_F(SceneTest, UnloadingAHeldLoadCancelsIt) {
  int builds = 0;
  Content::Scene("A", [&builds](SceneBuilder& b) {
    ++builds;
    b.Root("a");
  });
  auto load = Scenes::Load("A");
  // Set before the first frame, because a load that is not held activates in the next one.
  load->holdActivation = true;
  bool loadFinished = false;
  load->finished += [&](AsyncOperation&) { loadFinished = true; };
  RunFrames(2);
  auto op = Scenes::Unload("A");
  ASSERT_TRUE(op);
  bool unloadFinished = false;
  op->finished += [&](AsyncOperation&) { unloadFinished = true; };
  RunFrames(1);
  EXPECT_TRUE(unloadFinished);
  EXPECT_TRUE(load->Cancelled());
  EXPECT_TRUE(load->done);
  // Releasing the hold after the cancel must not bring the load back, and the two further frames
  // would show it if it did.
  load->holdActivation = false;
  RunFrames(2);
  EXPECT_EQ(builds, 0);
  EXPECT_FALSE(loadFinished);
  EXPECT_TRUE(Scenes::Loaded().empty());
  EXPECT_EQ(FrameTrace(3), (Lines{"scene unloaded A"}));
}

// A load that is still waiting can be unloaded as well. Both requests are served in frame 1, the
// load first, so the load completes normally and is not cancelled.
TEST_F(SceneTest, UnloadRequestedWithTheLoadRunsAfterItsActivation) {
  OneProbeScene("A", "a");
  auto load = Scenes::Load("A");
  auto op = Scenes::Unload("A");
  ASSERT_TRUE(op);
  RunFrames(1);
  EXPECT_TRUE(load->done);
  EXPECT_FALSE(load->Cancelled());
  EXPECT_TRUE(Scenes::Loaded().empty());
  // There is no "a.start" line: the component is gone before its start hook would run.
  EXPECT_EQ(FrameTrace(1), (Lines{"scene loaded A", "a.create", "a.enable", "scene activated A", "a.disable",
                                  "a.destroyed", "scene unloaded A"}));
}

// Unload does not destroy at the call, so the handler can still use its node afterwards. The
// component goes in the next frame.
TEST_F(SceneTest, AHandlerMayUnloadItsOwnSceneAndGoOn) {
  struct SelfUnloader : Component {
    bool ranOn = false;
    void OnFrame() override {
      // Keeps the handler from asking for the unload again in a later frame.
      if (ranOn) return;
      Scenes::Unload(node()->GetScene()->Name());
      ranOn = node() != nullptr && node()->Name() == "self";
    }
  };
  Content::Scene("A", [](SceneBuilder& b) { b.Root("self").Add<SelfUnloader>(); });
  auto load = Scenes::Load("A");
  RunFrames(1);
  Ref<SelfUnloader> c = load->GetScene()->RootNodes()[0]->Get<SelfUnloader>();
  EXPECT_TRUE(c->ranOn);
  RunFrames(1);
  EXPECT_FALSE(c);
  EXPECT_TRUE(Scenes::Loaded().empty());
}

// Compares whole lines with their frame numbers. Requests are traced at the call and their results
// in the following frame: the load asked for in frame 0 finishes in frame 1, the unload asked for
// in frame 1 finishes in frame 2.
TEST_F(SceneTest, TraceFollowsALoadAndUnloadCycle) {
  Content::Scene("A", [](SceneBuilder& b) { b.Root("a"); });
  Scenes::Load("A");
  RunFrames(1);
  Scenes::Unload("A");
  RunFrames(1);
  EXPECT_EQ(trace, (Lines{"frame 0: scene request A", "frame 1: scene loaded A", "frame 1: scene activated A",
                          "frame 1: scene unload A", "frame 2: scene unloaded A"}));
}

// A component destroyed between frames waits in the destruction queue when the unload
// runs: the unload serves it with its scene, and its hooks run once.
TEST_F(SceneTest, UnloadWithAComponentDestroyWaitingServesItOnce) {
  Content::Scene("A", [](SceneBuilder& b) {
    auto r = b.Root("r");
    ProbeAt(r, "r");
    ProbeAt(r.Child("c"), "c");
  });
  auto load = Scenes::Load("A");
  RunFrames(1);
  Node* c = load->GetScene()->RootNodes()[0]->FindPath("c");
  Scenes::Unload("A");
  // Destroys the component but not its node, after the unload was requested, so both wait for the
  // same frame.
  Destroy(c->Get<Probe>());
  RunFrames(1);
  EXPECT_TRUE(Scenes::Loaded().empty());
  // The same order as a plain unload: the waiting destroy does not move c ahead of its parent r.
  EXPECT_EQ(FrameTrace(2), (Lines{"r.disable", "r.destroyed", "c.disable", "c.destroyed", "scene unloaded A"}));
}

}  // namespace
