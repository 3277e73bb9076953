// Trigger overlaps: which pairs report, where the calls go, and what ends them.
#include <gtest/gtest.h>

#include "tests/platform/physics3d/Physics3DTest.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

class Overlap3DTest : public wftest::Physics3DTest {
 protected:
  Node* Area() {
    Node* a = Box("area", {0, 0, 0}, {2, 2, 2}, true);
    log = a->Add<wftest::OverlapLog>();
    return a;
  }
  // A floating body overlapping the area from the start.
  Node* Visitor(Vec3 pos, bool kinematic = false) {
    Node* v = Sphere("visitor", pos, 0.5f);
    auto b = v->Add<Body3D>();
    b->SetUseGravity(false);
    b->SetKinematic(kinematic);
    return v;
  }
  Ref<wftest::OverlapLog> log;
};

TEST_F(Overlap3DTest, PairsNeedABodyOnOneSide) {
  struct Case {
    const char* name;
    bool body;
    bool kinematic;
    int begins;
  } cases[] = {{"static", false, false, 0}, {"dynamic", true, false, 1}, {"kinematic", true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* area = Area();
    Node* v = c.body ? Visitor({0.5f, 0, 0}, c.kinematic) : Sphere("visitor", {0.5f, 0, 0}, 0.5f);
    RunFrames(3);
    EXPECT_EQ(log->Count("begin"), c.begins);
    Destroy(area);
    Destroy(v);
    RunFrames(1);
  }
}

TEST_F(Overlap3DTest, TriggerOnABodysChildReachesTheBodyNode) {
  Node* wall = Box("wall", {0, 0, 0}, {1, 1, 1});
  Node* chara = Node::Create("chara");
  chara->SetPosition({3, 0, 0});
  chara->Add<Body3D>()->SetUseGravity(false);
  auto charaLog = chara->Add<wftest::OverlapLog>();
  Node* feet = Node::Create("feet", chara);
  feet->Add<SphereCollider3D>()->SetTrigger(true);
  auto feetLog = feet->Add<wftest::OverlapLog>();
  RunFrames(2);
  EXPECT_TRUE(feetLog->entries.empty());
  chara->SetPosition({0.5f, 0, 0});  // a teleport: begin at the next step
  const uint64_t at = World().StepCount();
  RunFrames(1);
  ASSERT_GE(feetLog->entries.size(), 1u);
  EXPECT_EQ(feetLog->entries[0].kind, "begin");
  EXPECT_EQ(feetLog->entries[0].other, "wall");
  EXPECT_EQ(feetLog->entries[0].step, at + 1);
  EXPECT_EQ(charaLog->Count("begin"), 1);
  EXPECT_EQ(charaLog->entries[0].other, "wall");
  (void)wall;
}

TEST_F(Overlap3DTest, DisablingOrDestroyingEndsOverlapsSilently) {
  Area();
  Node* v = Visitor({0.5f, 0, 0});
  RunFrames(2);
  ASSERT_EQ(log->Count("begin"), 1);
  v->Get<Collider3D>()->SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(log->Count("end"), 0);
  const int stays = log->Count("stay");
  RunFrames(2);
  EXPECT_EQ(log->Count("stay"), stays);
  v->Get<Collider3D>()->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(log->Count("begin"), 2);  // a fresh begin
  Destroy(v);
  RunFrames(3);
  EXPECT_EQ(log->Count("end"), 0);
}

TEST_F(Overlap3DTest, LeavingEndsOnceAndDisabledReceiversStillHear) {
  Area();
  log->SetEnabled(false);
  Node* v = Visitor({0.5f, 0, 0});
  RunFrames(2);
  v->SetPosition({10, 0, 0});
  RunFrames(3);
  EXPECT_EQ(log->Count("begin"), 1);
  EXPECT_EQ(log->Count("end"), 1);
  EXPECT_EQ(log->entries.back().kind, "end");
}

// Destroys the other side from inside its begin call.
struct Destroyer : Component, OverlapReceiver {
  int calls = 0;
  void OnOverlapBegin(Collider3D& other) override {
    ++calls;
    Destroy(other.node());
  }
};

TEST_F(Overlap3DTest, CallbacksMayDestroyTheOtherSide) {
  Node* a = Box("area", {0, 0, 0}, {2, 2, 2}, true);
  auto d = a->Add<Destroyer>();
  Ref<Node> v1 = Visitor({0.5f, 0, 0});
  Ref<Node> v2 = Visitor({-0.5f, 0, 0});
  RunFrames(3);
  EXPECT_EQ(d->calls, 2);
  EXPECT_FALSE(v1);
  EXPECT_FALSE(v2);
  EXPECT_EQ(World().BodyCount(), 0u);
}

}  // namespace

namespace {

TEST_F(Overlap3DTest, ClonedColliderIsAColliderOfItsOwn) {
  Node* area = Box("area", {0, 0, 0}, {1, 1, 1}, true);
  auto* src = area->Get<BoxCollider3D>();
  // A larger copy on another node, as a generated disable area is made.
  Node* other = Node::Create("disable-area");
  auto copy = std::static_pointer_cast<BoxCollider3D>(src->CloneComponent());
  other->AddComponent(copy);
  copy->SetSize(src->Size() * 3.0f);
  EXPECT_TRUE(copy->IsTrigger());
  EXPECT_TRUE(copy->IsRegistered());
  EXPECT_GT(copy->CreationIndex(), src->CreationIndex());
  auto hits = World().CastRayAll({-5, 0, 0}, {1, 0, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].node.Get(), other);
  EXPECT_NEAR(hits[0].distance, 3.5f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4f);
  Visitor({1.2f, 0, 0});  // inside the copy only
  log = other->Add<wftest::OverlapLog>();
  RunFrames(2);
  EXPECT_EQ(log->Count("begin"), 1);
}

}  // namespace

namespace {

TEST_F(Overlap3DTest, TriggerNamesTheColliderOfTheBodyItTouches) {
  Area();  // x -1..1
  Node* root = Node::Create("pair");
  root->SetPosition({2.5f, 0, 0});
  root->Add<Body3D>()->SetUseGravity(false);
  for (float x : {-1.5f, 1.5f}) {
    Node* limb = Node::Create(x < 0 ? "left" : "right", root);
    limb->SetLocalPosition({x, 0, 0});
    limb->Add<SphereCollider3D>()->SetRadius(0.4f);
  }
  RunFrames(2);
  ASSERT_EQ(log->Count("begin"), 1);
  EXPECT_EQ(log->entries[0].other, "left");
  root->SetPosition({-2.5f, 0, 0});
  RunFrames(2);
  EXPECT_EQ(log->Count("end"), 1);
  ASSERT_EQ(log->Count("begin"), 2);
  EXPECT_EQ(log->entries.back().other, "right");
}

}  // namespace

namespace {

// From one step to the next, as many overlaps as before but not the same ones: each one
// left ends and each one entered begins, whether the visitor swaps one area for another or
// two for two.
TEST_F(Overlap3DTest, SwappingAreasInOneStepEndsTheOldAndBeginsTheNew) {
  struct Case {
    const char* what;
    int areas;  // side by side along x, each pair of neighbours 4 apart
  };
  for (const Case& c : {Case{"one for one", 1}, Case{"two for two", 2}}) {
    SCOPED_TRACE(c.what);
    std::vector<Node*> nodes;
    std::vector<Ref<wftest::OverlapLog>> logs;
    for (int i = 0; i < 2 * c.areas; ++i) {
      nodes.push_back(Box("area" + std::to_string(i), {4.0f * float(i), 0, 0}, {2, 2, 2}, true));
      logs.push_back(nodes.back()->Add<wftest::OverlapLog>());
    }
    // Wide enough to reach `areas` neighbours at once.
    Node* v = Box("visitor", {2.0f * float(c.areas - 1), 0, 0}, {4.0f * float(c.areas - 1) + 0.5f, 0.5f, 0.5f});
    auto b = v->Add<Body3D>();
    b->SetUseGravity(false);
    RunFrames(3);
    for (int i = 0; i < 2 * c.areas; ++i) EXPECT_EQ(logs[size_t(i)]->Count("begin"), i < c.areas ? 1 : 0) << i;
    v->SetPosition({4.0f * float(c.areas) + 2.0f * float(c.areas - 1), 0, 0});
    const uint64_t at = World().StepCount();
    RunFrames(3);
    for (int i = 0; i < 2 * c.areas; ++i) {
      SCOPED_TRACE(i);
      const auto& log = *logs[size_t(i)];
      EXPECT_EQ(log.Count("begin"), 1);
      EXPECT_EQ(log.Count("end"), i < c.areas ? 1 : 0);
      for (const auto& e : log.entries) {
        // The old ones stay until the move, the new ones from the step after their begin.
        if (e.kind == "stay") {
          EXPECT_EQ(e.step <= at, i < c.areas);
        }
      }
    }
    for (Node* n : nodes) Destroy(n);
    Destroy(v);
    RunFrames(1);
  }
}

}  // namespace
