// Template instances and copies of live subtrees.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Find.h"
#include "platform/math/Euler.h"
#include "platform/scene/Spawn.h"
#include "tests/platform/scene/SceneFixture.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

using Lines = std::vector<std::string>;

// OnStart copies value into valueAtStart before it writes its trace line, so a test can assign
// value after Spawn returns and see whether the assignment came in time. A valueAtStart of -1
// means the start hook has not run.
struct Settable : Probe {
  int value = 0;
  int valueAtStart = -1;
  void OnStart() override {
    valueAtStart = value;
    Probe::OnStart();
  }
};

// Registers its template after the base SetUp, since that clears Content and would wipe an earlier
// registration.
class SpawnTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Content::Template("prf_T", [](TemplateBuilder& t) {
      auto root = t.Root().Pos({1, 2, 3});
      root.Add<Settable>([](Settable& s) { s.id = "t"; });
      root.Child("c").Add<Probe>([](Probe& p) { p.id = "tc"; });
      // The inactive child carries a probe too, so a hook that wrongly ran on it would show as a
      // "toff" line in the trace.
      root.Child("off").Active(false).Add<Probe>([](Probe& p) { p.id = "toff"; });
    });
  }
};

// Create and enable hooks run inside Spawn, so their lines still carry frame 1, the last frame
// run. Start hooks wait for the next frame, which leaves the caller time to set fields on the
// instance.
TEST_F(SpawnTest, SpawnRunsHooksBeforeReturningAndStartsNextFrame) {
  Node* parent = Node::Create("parent");
  parent->SetPosition({10, 0, 0});
  RunFrames(1);
  // Drops the lines of the setup, so FrameTrace(1) holds just what Spawn caused.
  trace.clear();
  Node* inst = Spawn(TemplateRef{"prf_T"}, parent);
  ASSERT_NE(inst, nullptr);
  // Parent before child, and both hooks of one component before the next component. The inactive
  // child adds nothing, not even its create line.
  EXPECT_EQ(FrameTrace(1), (Lines{"t.create", "t.enable", "tc.create", "tc.enable"}));
  EXPECT_EQ(inst->Name(), "prf_T(Clone)");
  EXPECT_EQ(inst->Parent(), parent);
  // The parent stands at x = 10. Had Spawn kept the template's position as a world position, the
  // local one would be (-9, 2, 3).
  EXPECT_EQ(inst->LocalPosition(), Vec3(1, 2, 3));  // local values kept under a parent
  inst->Get<Settable>()->value = 7;                  // set before its start hook
  RunFrames(1);
  EXPECT_EQ(FrameTrace(2), (Lines{"t.start", "tc.start"}));
  EXPECT_EQ(inst->Get<Settable>()->valueAtStart, 7);
}

// Scene "A" brings its own root, so finding the instance at the back of RootNodes shows that
// spawned roots are appended.
TEST_F(SpawnTest, SpawnWithoutParentIsARootOfTheActiveScene) {
  OneProbeScene("A", "a");
  auto load = Scenes::Load("A");
  RunFrames(1);
  E().SetActiveScene(load->GetScene());
  Node* inst = Spawn(TemplateRef{"prf_T"});
  ASSERT_NE(inst, nullptr);
  EXPECT_EQ(inst->GetScene(), load->GetScene());
  EXPECT_EQ(load->GetScene()->RootNodes().back(), inst);
}

// The pose passed in replaces the template's own (1, 2, 3) and is read as world space. The
// parent's offset and scale make the two spaces differ: world (4, 5, 6) under x = 10 and scale 2
// is local (-3, 2.5, 3).
TEST_F(SpawnTest, SpawnInWorldSpacePlacesTheRoot) {
  Node* parent = Node::Create("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  Quat rot = Euler(0, 90, 0);
  Node* inst = Spawn(TemplateRef{"prf_T"}, Vec3(4, 5, 6), rot, parent);
  ASSERT_NE(inst, nullptr);
  EXPECT_TRUE(VecEqual(inst->Position(), Vec3(4, 5, 6)));
  EXPECT_TRUE(QuatEqual(inst->Rotation(), rot));
  EXPECT_EQ(inst->Parent(), parent);
}

// An empty reference and an unknown name both give null, but with different messages: the second
// names the template that was asked for.
TEST_F(SpawnTest, EmptyOrUnknownTemplateGivesNullAndAnError) {
  EXPECT_EQ(Spawn(TemplateRef{}), nullptr);
  EXPECT_TRUE(LoggedError("no template"));
  EXPECT_EQ(Spawn(TemplateRef{"prf_Missing"}), nullptr);
  EXPECT_TRUE(LoggedError("prf_Missing"));
  EXPECT_FALSE(TemplateRef{});
  EXPECT_TRUE(TemplateRef{"prf_T"});
}

// --- Clone ---

struct Linker : Probe {
  // The links Clone has to sort out: to a node, to a component of the same type that may be copied
  // earlier or later, and to a component outside the subtree.
  Ref<Node> node;
  Ref<Linker> peer;
  Ref<Probe> other;
};

// The unique_ptr member makes this type impossible to copy. Clone logs an error with the type's
// name, leaves the component out and still copies the rest.
struct Unique : Component {
  std::unique_ptr<int> data = std::make_unique<int>(1);
};

// The links run both ways between a and b, so whatever order Clone copies in, one link points at
// something not copied yet. Remapping therefore has to cover targets created later in the same
// clone.
TEST_F(SceneTest, CloneRemapsReferencesInsideTheSubtreeAndKeepsOutsideOnes) {
  Node* outside = Node::Create("outside");
  Ref<Probe> outsideProbe = outside->Add<Probe>();
  outsideProbe->id = "out";

  Node* src = Node::Create("src");
  src->SetTag("Player");
  src->SetLayer(5);
  Node* a = Node::Create("a", src);
  Node* b = Node::Create("b", src);
  Node* off = Node::Create("off", src);
  off->Activate(false);
  b->SetLocalPosition({0, 1, 0});
  b->SetLocalEuler({0, 0, 30});
  auto la = a->Add<Linker>();
  auto lb = b->Add<Linker>();
  auto unique = b->Add<Unique>();
  la->id = "la";
  lb->id = "lb";
  la->node = b;             // a node further down
  la->peer = lb;            // a component copied after this one
  la->other = outsideProbe; // outside the subtree: kept
  lb->node = src;           // the root
  lb->peer = la;            // a component copied before this one
  lb->other = nullptr;
  RunFrames(1);
  // The source's own hook lines go here. The copies take over the ids "la" and "lb", so without
  // this their lines could not be told from those of the source.
  trace.clear();

  Node* parent = Node::Create("parent");
  Node* copy = Clone(src, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(FrameTrace(1), (Lines{"la.create", "la.enable", "lb.create", "lb.enable"}));
  EXPECT_TRUE(LoggedError("Unique"));

  EXPECT_EQ(copy->Name(), "src(Clone)");
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_EQ(copy->Tag(), "Player");
  EXPECT_EQ(copy->Layer(), 5);
  Node* ca = copy->FindPath("a");
  Node* cb = copy->FindPath("b");
  Node* coff = copy->FindPath("off");
  ASSERT_TRUE(ca && cb && coff);
  // Checks the node's own flag, which is copied as it stands on the source.
  EXPECT_FALSE(coff->IsOwnActive());
  EXPECT_EQ(cb->LocalPosition(), b->LocalPosition());
  EXPECT_TRUE(QuatEqual(cb->LocalRotation(), b->LocalRotation()));
  EXPECT_EQ(cb->Get<Unique>(), nullptr);

  Linker* cla = ca->Get<Linker>();
  Linker* clb = cb->Get<Linker>();
  ASSERT_TRUE(cla && clb);
  // The copy must be a separate object, or the checks on its links would pass on the source
  // itself.
  EXPECT_NE(cla, la.Get());
  EXPECT_EQ(cla->node.Get(), cb);
  EXPECT_EQ(cla->peer.Get(), clb);
  EXPECT_EQ(cla->other, outsideProbe);
  EXPECT_EQ(clb->node.Get(), copy);
  EXPECT_EQ(clb->peer.Get(), cla);
  EXPECT_FALSE(clb->other);
  // The source is untouched.
  EXPECT_EQ(la->peer, lb);
  EXPECT_EQ(lb->node.Get(), src);
  EXPECT_TRUE(unique);

  RunFrames(1);
  EXPECT_EQ(FrameTrace(2), (Lines{"la.start", "lb.start"}));
}

// The source sits at local x = 1 under a parent at x = 5, so a copy without a parent has to take
// world x = 6 as its position. The Unique it refers to is not copied, and the copied reference
// reads null instead of still pointing at the source's component.
TEST_F(SceneTest, CloneWithoutParentKeepsTheWorldPoseAndRefsToSkippedComponentsReadNull) {
  struct Holder : Component {
    Ref<Component> held;
  };
  Node* parent = Node::Create("parent");
  parent->SetPosition({5, 0, 0});
  Node* src = Node::Create("src", parent);
  src->SetLocalPosition({1, 0, 0});
  auto u = src->Add<Unique>();
  auto h = src->Add<Holder>();
  h->held = u;
  Node* copy = Clone(src);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_TRUE(VecEqual(copy->Position(), Vec3(6, 0, 0)));
  ASSERT_NE(copy->Get<Holder>(), nullptr);
  EXPECT_FALSE(copy->Get<Holder>()->held);
  EXPECT_TRUE(h->held);
}

// No frame runs between Destroy and Clone, so this covers a node that was destroyed in the current
// frame: Clone treats it like a null one.
TEST_F(SceneTest, CloneOfAMissingNodeGivesNullAndAnError) {
  EXPECT_EQ(Clone(nullptr), nullptr);
  Node* n = Node::Create("n");
  Destroy(n);
  EXPECT_EQ(Clone(n), nullptr);
  EXPECT_TRUE(LoggedError("Clone"));
}

}  // namespace

// Field values are copied but the paused state is not. The original stops at 1 while the copy goes
// on from 1 and reaches 3 after two frames.
TEST_F(SceneTest, ACloneOfAComponentWithAPausedFrameHookIsCalledEachFrameAndTheOriginalWhenResumed) {
  struct Counter : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
  };
  Node* n = Node::Create("n");
  Ref<Counter> a = n->Add<Counter>();
  RunFrames(1);
  a->PauseFrameHook();
  Counter* copy = Clone(n, nullptr)->Get<Counter>();
  RunFrames(2);
  EXPECT_EQ(a->frames, 1);
  EXPECT_EQ(copy->frames, 3);  // the copy's count started from the original's 1
  EXPECT_FALSE(copy->FrameHookPaused());
  // Pausing and resuming within one frame must leave the copy with a single call per frame: one
  // more frame takes it from 3 to 4, not to 5.
  copy->PauseFrameHook();
  copy->ResumeFrameHook();
  a->ResumeFrameHook();
  RunFrames(1);
  EXPECT_EQ(a->frames, 2);
  EXPECT_EQ(copy->frames, 4);
}
