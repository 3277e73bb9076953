// Nodes: activity, hooks on activation, reparenting, paths, finds and handles.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Find.h"
#include "platform/math/Euler.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using wftest::EngineTest;

namespace {
// Counts each hook separately, so a test can tell one call from two and a component that was
// created from one that also started.
struct Counter : Component {
  int created = 0, enabled = 0, disabled = 0, destroyed = 0, started = 0;
  void OnCreate() override { ++created; }
  void OnActivate() override { ++enabled; }
  void OnDeactivate() override { ++disabled; }
  void OnDestroyed() override { ++destroyed; }
  void OnStart() override { ++started; }
};
// Derived is there to be found by a search for its base Counter. Other is never added to a node,
// so a search or type check for it must come back empty.
struct Derived : Counter {};
struct Other : Component {};

// Compares each component within 1e-4, because poses that pass through rotations and scales pick
// up rounding. Tests that ask for unchanged bits use == instead.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
}  // namespace

using HierarchyTest = EngineTest;

TEST_F(HierarchyTest, CreationHookWaitsForFirstActivation) {
  Node* parent = Node::Create("p");
  parent->Activate(false);
  Node* child = Node::Create("c", parent);
  // The child is active itself but its parent is not, so adding the component runs no hook yet.
  // Creation waits for activity in the tree, not for the node's own flag.
  auto c = child->Add<Counter>();
  EXPECT_EQ(c->created, 0);
  EXPECT_FALSE(child->IsActiveInTree());
  EXPECT_TRUE(child->IsOwnActive());
  parent->Activate(true);
  EXPECT_EQ(c->created, 1);
  EXPECT_EQ(c->enabled, 1);
  // A second round of off and on adds one to disabled and one to enabled (1 to 2), while created
  // stays at 1.
  parent->Activate(false);
  parent->Activate(true);
  EXPECT_EQ(c->created, 1);
  EXPECT_EQ(c->enabled, 2);
  EXPECT_EQ(c->disabled, 1);
  // Two activations came before this frame, yet the start hook runs once.
  RunFrames(1);
  EXPECT_EQ(c->started, 1);
}

TEST_F(HierarchyTest, DisabledComponentIsCreatedButNotStarted) {
  Node* n = Node::Create("n");
  n->Activate(false);
  auto c = n->Add<Counter>();
  // Disabled before the node is first activated: activation then runs OnCreate but not OnActivate,
  // and OnStart is held back however many frames pass.
  c->SetEnabled(false);
  n->Activate(true);
  RunFrames(2);
  EXPECT_EQ(c->created, 1);
  EXPECT_EQ(c->enabled, 0);
  EXPECT_EQ(c->started, 0);
  // Enabling lifts the hold, and the start hook runs by the end of the next frame.
  c->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(c->started, 1);
}

TEST_F(HierarchyTest, ReparentKeepsWorldPoseOrLocalValues) {
  Node* a = Node::Create("a");
  a->SetPosition({10, 0, 0});
  a->SetLocalScale({2, 2, 2});
  Node* b = Node::Create("b");
  b->SetPosition({1, 2, 3});
  // Keeping the world pose recomputes the local one against a's position 10 and scale 2: x is (1 -
  // 10) / 2 = -4.5, y is 2 / 2 = 1 and z is 3 / 2 = 1.5.
  b->Reparent(a, true);
  EXPECT_TRUE(Near(b->Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(b->LocalPosition(), {-4.5f, 1, 1.5f}));
  Node* c = Node::Create("c");
  c->SetLocalPosition({1, 0, 0});
  // Keeping local values lets the world position move instead: 10 + 2 * 1 = 12.
  c->Reparent(a, false);
  EXPECT_TRUE(Near(c->Position(), {12, 0, 0}));
  EXPECT_EQ(a->Child(a->ChildCount() - 1), c);  // the child goes last
  // A node can't go under its own descendant.
  a->Reparent(c, true);
  EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(HierarchyTest, WorldValuesFollowParentChangesAtOnce) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  b->SetLocalPosition({0, 0, 1});
  // Reading the world position before the parent turns matters: a value kept from this read would
  // show up as stale in the checks below.
  EXPECT_TRUE(Near(b->Position(), {0, 0, 1}));
  // A quarter turn about y carries +z onto +x, so the child's offset (0, 0, 1) becomes (1, 0, 0)
  // in the world.
  a->SetLocalEuler({0, 90, 0});
  EXPECT_TRUE(Near(b->Position(), {1, 0, 0}));
  EXPECT_TRUE(Near(b->Forward(), {1, 0, 0}));
  a->SetPosition({0, 5, 0});
  EXPECT_TRUE(Near(b->Position(), {1, 5, 0}));
}

TEST_F(HierarchyTest, SettingWhatANodeHoldsMarksNothingMovedAndAnyOtherBitsDo) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  a->SetLocalPosition({1, 2, 3});
  a->SetLocalEuler({0, 30, 0});
  a->SetLocalScale({2, 2, 2});
  b->SetPosition({4, 0, 0});
  // The row "same world rotation" repeats this exact call, so it arrives at the same bits and must
  // count as no change.
  b->SetRotation(engine::Euler(glm::vec3(10, 0, 0)));
  struct Case {
    const char* name;
    std::function<void()> set;
    bool moves;
  } cases[] = {
      {"same local position", [&] { a->SetLocalPosition(a->LocalPosition()); }, false},
      {"same local rotation", [&] { a->SetLocalRotation(a->LocalRotation()); }, false},
      {"same local scale", [&] { a->SetLocalScale(a->LocalScale()); }, false},
      {"same world rotation", [&] { b->SetRotation(engine::Euler(glm::vec3(10, 0, 0))); }, false},
      {"other position", [&] { a->SetLocalPosition({0, 2, 4}); }, true},
      {"negative zero", [&] { a->SetLocalPosition({-0.0f, 2, 4}); }, true},
      {"negative zero again", [&] { a->SetLocalPosition({-0.0f, 2, 4}); }, false},
      {"other scale", [&] { a->SetLocalScale({2, 2, 3}); }, true},
  };
  // The rows share a and b and build on each other, so their order matters. "other position"
  // leaves x at 0, which makes the next row differ in the sign bit alone; 0.0f == -0.0f holds for
  // floats, so only a comparison of bits sees that move.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each row, since earlier rows have already moved the versions.
    const uint64_t va = a->TransformVersion(), vb = b->TransformVersion();
    const glm::vec3 before = b->Position();
    c.set();
    EXPECT_EQ(a->TransformVersion() != va, c.moves);
    EXPECT_EQ(b->TransformVersion() != vb, c.moves);  // children move with it
    if (!c.moves) {
      // Exact equality on purpose: when nothing was marked as moved, the world position must not
      // shift even by rounding.
      EXPECT_TRUE(b->Position() == before);
    }
  }
}

TEST_F(HierarchyTest, EulerReadsBackInRange) {
  Node* n = Node::Create("n");
  // Each angle comes back between 0 and 360: -30 reads as 330, 400 as 40, and 10 stays.
  n->SetLocalEuler({-30, 400, 10});
  glm::vec3 e = n->LocalEuler();
  EXPECT_TRUE(Near(e, {330, 40, 10})) << e.x << " " << e.y << " " << e.z;
}

TEST_F(HierarchyTest, ARotationReadBackAndSetAgainStaysBitForBitAndOthersAreNormalised) {
  Node* n = Node::Create("n");
  for (const glm::vec3& e : {glm::vec3(0, 0, 30), glm::vec3(0, 0, 343.7f), glm::vec3(12.5f, 200, 77),
                             glm::vec3(-45, 10, 181), glm::vec3(89.9f, 0.1f, 359.9f)}) {
    SCOPED_TRACE(e.z);
    n->SetLocalEuler(e);
    const glm::quat once = n->LocalRotation();
    // Repeated three times so that a setter which normalised its input again each time would show
    // its drift in the last bits.
    for (int i = 0; i < 3; ++i) n->SetLocalRotation(n->LocalRotation());
    EXPECT_TRUE(n->LocalRotation() == once);
  }
  // A quaternion of length 2 is scaled down to length 1, here the identity.
  n->SetLocalRotation(glm::quat(2.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(n->LocalRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The same for one that is too short: 0.9 is brought up to length 1.
  n->SetLocalRotation(glm::quat(0.0f, 0.0f, 0.9f, 0.0f));
  EXPECT_NEAR(glm::length(n->LocalRotation()), 1.0f, 1e-6f);
}

// World rotation and scale as the chain of local values gives them, read fresh.
glm::quat ChainRotation(const Node* n) {
  // The test compares with ==, so the arithmetic and its order count: parent's rotation times
  // local rotation, normalised at each level, with a root's local rotation returned as it is. An
  // equivalent formula could differ in the last bit.
  return n->Parent() ? glm::normalize(ChainRotation(n->Parent()) * n->LocalRotation()) : n->LocalRotation();
}
// Scales multiply per axis and rotation plays no part: (2, 3, 4) above (0.5, 1, 2) gives (1, 3,
// 8).
glm::vec3 ChainScale(const Node* n) { return n->Parent() ? ChainScale(n->Parent()) * n->LocalScale() : n->LocalScale(); }

TEST_F(HierarchyTest, KeptWorldRotationAndScaleFollowEveryChangeAboveThem) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  Node* c = Node::Create("c", b);
  Node* d = Node::Create("d");
  a->SetLocalEuler({10, 20, 30});
  b->SetLocalEuler({-5, 40, 7});
  c->SetLocalEuler({33, 0, 12});
  d->SetLocalEuler({0, 0, 71});
  a->SetLocalScale({2, 3, 4});
  b->SetLocalScale({0.5f, 1, 2});
  d->SetLocalScale({3, 3, 1});
  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"nothing", [] {}},
      {"root rotated", [&] { a->SetLocalEuler({11, 20, 30}); }},
      {"middle rotated in world", [&] { b->SetRotation(engine::Euler(glm::vec3(1, 2, 3))); }},
      {"root scaled", [&] { a->SetLocalScale({2, 3, 5}); }},
      {"middle under another root, locals kept", [&] { b->Reparent(d, false); }},
      {"new root rotated", [&] { d->SetLocalEuler({0, 15, 71}); }},
      {"leaf made a root, world kept", [&] { c->Reparent(nullptr, true); }},
      {"leaf back under the middle, locals kept", [&] { c->Reparent(b, false); }},
      {"middle back under the first root, world kept", [&] { b->Reparent(a, true); }},
  };
  // Each change starts from the tree the previous one left, so the rows can't be shuffled: "new
  // root rotated" reaches b and c only because b was moved under d just before.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Reading every node first gives each one a kept value, which the change then has to make
    // stale. Without these reads the checks would only test a first computation.
    for (Node* n : {a, b, c, d}) (void)n->Rotation(), (void)n->LossyScale();  // kept from here on
    k.change();
    for (Node* n : {c, b, a, d}) {  // the leaf first: nothing above it was read again yet
      SCOPED_TRACE(n->Name());
      EXPECT_TRUE(n->Rotation() == ChainRotation(n));
      EXPECT_TRUE(n->LossyScale() == ChainScale(n));
      EXPECT_TRUE(Near(n->Forward(), ChainRotation(n) * glm::vec3(0, 0, 1)));
    }
  }
}

TEST_F(HierarchyTest, PathsIncludeInactiveAndUseFirstOfEachName) {
  Node* root = Node::Create("Canvas");
  Node* mask = Node::Create("RectMask", root);
  Node* first = Node::Create("Panel", mask);
  // A second child of the same name, made later, so the finds below must settle for the earlier
  // one.
  Node::Create("Panel", mask);
  mask->Activate(false);
  // The path starts below the node it is called on, so "Canvas" is left out here, while FullPath
  // begins with it.
  EXPECT_EQ(root->FindPath("RectMask/Panel"), first);
  EXPECT_EQ(root->FindPath("RectMask/Missing"), nullptr);
  EXPECT_EQ(root->FindDescendant("Panel"), first);
  EXPECT_EQ(first->FullPath(), "Canvas/RectMask/Panel");
  EXPECT_TRUE(first->IsDescendantOf(root));
  EXPECT_FALSE(root->IsDescendantOf(first));
}

TEST_F(HierarchyTest, GlobalFindsSeeActiveOnlyUnlessAsked) {
  Node* a = Node::Create("a");
  auto da = a->Add<Derived>();
  Node* b = Node::Create("b");
  auto cb = b->Add<Counter>();
  b->Activate(false);
  // Made last but found first, so its place in the results can only come from the order in which
  // scenes are searched.
  Node* p = Node::Create("keep");
  auto cp = p->Add<Counter>();
  E().MarkPersistent(p);
  // Persistent scene first, subclasses included, inactive skipped.
  EXPECT_EQ(FindFirst<Counter>(), cp.Get());
  EXPECT_EQ(FindAll<Counter>(), (std::vector<Counter*>{cp.Get(), da.Get()}));
  // With inactive nodes asked for, the component on b joins the other two.
  EXPECT_EQ(FindAll<Counter>(true).size(), 3u);
  EXPECT_EQ(FindFirst<Other>(), nullptr);
  da->SetEnabled(false);  // disabled components are still found
  EXPECT_EQ(FindAll<Derived>().size(), 1u);
  EXPECT_EQ(FindActiveByName("b"), nullptr);
  EXPECT_EQ(FindActiveByName("a"), a);
  (void)cb;
}

TEST_F(HierarchyTest, FindByNameWithPathAndTag) {
  Node* a = Node::Create("UI");
  Node* b = Node::Create("Icn", a);
  b->SetTag("Player");
  EXPECT_EQ(FindActiveByName("UI/Icn"), b);
  // A leading slash ties the first name to a root: "/UI/Icn" matches, while "/Icn" fails because
  // Icn is a child.
  EXPECT_EQ(FindActiveByName("/UI/Icn"), b);
  EXPECT_EQ(FindActiveByName("/Icn"), nullptr);
  EXPECT_EQ(FindByTag("Player"), b);
  b->Activate(false);
  EXPECT_EQ(FindActiveByName("UI/Icn"), nullptr);
  EXPECT_TRUE(FindAllByTag("Player").empty());
}

TEST_F(HierarchyTest, MarkPersistentOnChildWarnsAndDoesNothing) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  E().MarkPersistent(b);
  EXPECT_EQ(b->Parent(), a);
  auto log = LogLines();
  // Stops the test here when nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(log.empty());
  // Searching backwards from position 0 can match only at 0, so this asks whether the line starts
  // with "Warning:".
  EXPECT_EQ(log.back().rfind("Warning:", 0), 0u);
}

TEST_F(HierarchyTest, RefsCompareByIdentityAndSurviveSlotReuse) {
  Node* a = Node::Create("a");
  auto c1 = a->Add<Counter>();
  Ref<Counter> copy = c1;
  EXPECT_EQ(copy, c1);
  // Both refs read as empty at once, before the frame that follows.
  Destroy(c1.Get());
  EXPECT_FALSE(c1);
  EXPECT_FALSE(copy);
  RunFrames(1);
  auto c2 = a->Add<Counter>();  // may take the freed slot
  EXPECT_FALSE(c1);
  EXPECT_TRUE(c2);
  EXPECT_FALSE(c1 == c2);
  // A ref to the base type still answers for the component's real type.
  Ref<Component> base = c2;
  EXPECT_TRUE(base.Is<Counter>());
  EXPECT_FALSE(base.Is<Other>());
}

TEST_F(HierarchyTest, HandlerOfDestroyedOwnerStillRunsSafely) {
  struct Owner : Component {
    int calls = 0;
    bool sawNode = true;
    void Handle() {
      ++calls;
      sawNode = node() != nullptr;
    }
  };
  Node* n = Node::Create("n");
  auto o = n->Add<Owner>();
  Delegate<void()> d;
  d += Bind(o.Get(), &Owner::Handle);
  // Taken while the ref still resolves. The plain pointer stays usable after the destroy only
  // because the binding in d holds the component.
  Owner* raw = o.Get();
  Destroy(n);
  RunFrames(1);  // node freed; the binding keeps the component alive
  // The handler runs although its node is gone, and node() gives null inside it, so a handler that
  // can outlast its node has to check for that.
  d();
  EXPECT_EQ(raw->calls, 1);
  EXPECT_FALSE(raw->sawNode);
}

TEST_F(HierarchyTest, DestroyRunsHooksOncePerComponentInPreOrder) {
  std::vector<std::string> order;
  struct Named : Component {
    std::vector<std::string>* out = nullptr;
    std::string id;
    void OnDestroyed() override { out->push_back(id); }
  };
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  Node* c = Node::Create("c", a);
  for (auto [n, id] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) {
    auto r = n->Add<Named>();
    r->out = &order;
    r->id = id;
  }
  Destroy(b);
  // Destroying a goes through a, b and c in that order but skips b, whose hook has already run,
  // which gives b, a, c.
  Destroy(a);
  Destroy(b);  // already destroyed: nothing more
  RunFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(E().ActiveScene()->RootNodes().empty());
}

TEST_F(HierarchyTest, TimedDestroyWaitsScaledTime) {
  Node* n = Node::Create("n");
  Ref<Node> r = n;
  Destroy(n, 0.5f);
  // Frames last 1/30 s, so 14 of them make about 0.47 s, just short of the 0.5 s delay.
  RunFrames(14);
  EXPECT_TRUE(r);
  E().Time().scale = 0.0f;
  // At scale 0 these 30 frames add nothing to the wait, though they last a full second unscaled.
  RunFrames(30);
  EXPECT_TRUE(r);
  E().Time().scale = 1.0f;
  // 14 + 2 = 16 scaled frames, about 0.53 s, which is past the delay.
  RunFrames(2);
  EXPECT_FALSE(r);
}
