// Ray and segment casts: hit order, limits, what a ray ignores, layers and moved colliders.
#include <gtest/gtest.h>

#include "tests/platform/physics3d/Physics3DTest.h"
#include "tests/support/NodeMoves.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

class Cast3DTest : public wftest::Physics3DTest {
 protected:
  // A box, a sphere and a capsule stacked along +z, each a unit thick.
  void Stack() {
    Box("box", {0, 0, 1}, {1, 1, 1})->SetTag("Field_Wall");
    Sphere("sphere", {0, 0, 3}, 0.5f)->SetTag("Field_Ground");
    Capsule("capsule", {0, 0, 5}, 0.5f, 2.0f, 1);
  }
};

TEST_F(Cast3DTest, RayThroughThreeStackedCollidersHitsAllNearestFirst) {
  Stack();
  auto hits = World().CastRayAll({0, 0, -10}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 3u);
  const char* names[] = {"box", "sphere", "capsule"};
  const float dist[] = {10.5f, 12.5f, 14.5f};
  const char* tags[] = {"Field_Wall", "Field_Ground", "Untagged"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(hits[i].node->Name(), names[i]);
    EXPECT_EQ(hits[i].tag, tags[i]);
    EXPECT_NEAR(hits[i].distance, dist[i], 1e-4f);
    EXPECT_NEAR(hits[i].point.z, dist[i] - 10.0f, 1e-4f);
    EXPECT_NEAR(hits[i].normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hits[i].collider->node(), hits[i].node.Get());
    EXPECT_FALSE(hits[i].body);
  }
  auto first = World().CastRay({0, 0, -10}, {0, 0, 1});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->node->Name(), "box");
  // From the far side the order turns round.
  auto back = World().CastRayAll({0, 0, 20}, {0, 0, -1});
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].node->Name(), "capsule");
  EXPECT_EQ(back[2].node->Name(), "box");
}

TEST_F(Cast3DTest, SegmentStopsAtItsLength) {
  Stack();
  struct Case {
    float endZ;
    size_t hits;
  } cases[] = {{0.4f, 0}, {0.5f, 1}, {2.4f, 1}, {2.6f, 2}, {4.6f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endZ);
    auto hits = World().CastSegmentAll({0, 0, -10}, {0, 0, c.endZ});
    EXPECT_EQ(hits.size(), c.hits);
    for (auto& h : hits) EXPECT_LE(h.distance, 10.0f + c.endZ + 1e-5f);
    EXPECT_EQ(World().CastSegment({0, 0, -10}, {0, 0, c.endZ}).has_value(), c.hits > 0);
  }
  EXPECT_EQ(World().CastRayAll({0, 0, -10}, {0, 0, 1}, 11.0f).size(), 1u);
}

TEST_F(Cast3DTest, RayStartingInsideConvexColliderSkipsIt) {
  Stack();
  struct Case {
    Vec3 origin;
    const char* first;
    size_t count;
  } cases[] = {
      {{0, 0, 1}, "sphere", 2},      // inside the box
      {{0, 0, 3.2f}, "capsule", 1},  // inside the sphere
      {{0, 0.9f, 5}, nullptr, 0},    // inside the capsule's upper cap
  };
  for (const Case& c : cases) {
    auto hits = World().CastRayAll(c.origin, {0, 0, 1});
    ASSERT_EQ(hits.size(), c.count);
    if (c.first) {
      EXPECT_EQ(hits[0].node->Name(), c.first);
    }
  }
}

TEST_F(Cast3DTest, TriggersAreHitAndDisabledCollidersAreNot) {
  Node* t = Box("trigger", {0, 0, 0}, {1, 1, 1}, true);
  Node* s = Box("solid", {0, 0, 2}, {1, 1, 1});
  auto hits = World().CastRayAll({0, 0, -5}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].node.Get(), t);
  t->Get<Collider3D>()->SetEnabled(false);
  s->Activate(false);
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 0, 1}).empty());
  t->Get<Collider3D>()->SetEnabled(true);
  EXPECT_EQ(World().CastRayAll({0, 0, -5}, {0, 0, 1}).size(), 1u);
}

TEST_F(Cast3DTest, MeshBackFacesAreNotHit) {
  // A unit quad in the plane z = 0, wound clockwise as seen from -z: its front faces -z.
  Node* n = Node::Create("quad");
  n->Add<MeshCollider3D>()->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
  auto front = World().CastRay({0.2f, 0.3f, -5}, {0, 0, 1});
  ASSERT_TRUE(front);
  EXPECT_NEAR(front->distance, 5.0f, 1e-4f);
  EXPECT_NEAR(front->normal.z, -1.0f, 1e-4f);
  EXPECT_FALSE(World().CastRay({0.2f, 0.3f, 5}, {0, 0, -1}));
  // A mirroring scale keeps the front face in front.
  n->SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(World().CastRay({0.2f, 0.3f, -5}, {0, 0, 1}));
  EXPECT_FALSE(World().CastRay({0.2f, 0.3f, 5}, {0, 0, -1}));
}

TEST_F(Cast3DTest, EqualDistancesGoInCreationOrder) {
  Box("made-first", {0, 0, 0}, {1, 1, 1});
  Box("made-second", {0, 0, 0}, {1, 1, 1});
  for (int i = 0; i < 3; ++i) {
    auto hits = World().CastRayAll({0, 0, -5}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node->Name(), "made-first");
    EXPECT_EQ(World().CastRay({0, 0, -5}, {0, 0, 1})->node->Name(), "made-first");
    RunFrames(1);
  }
}

TEST_F(Cast3DTest, LayerMasksAndTheIgnoreRaycastLayer) {
  Box("default", {0, 0, 0}, {1, 1, 1});
  Box("ignored", {0, 0, 2}, {1, 1, 1})->SetLayer(2);
  Box("eight", {0, 0, 4}, {1, 1, 1})->SetLayer(8);
  EXPECT_EQ(World().CastRayAll({0, 0, -5}, {0, 0, 1}).size(), 2u);
  EXPECT_EQ(World().CastRayAll({0, 0, -5}, {0, 0, 1}, kNoLimit, kAllLayers).size(), 3u);
  auto only8 = World().CastRayAll({0, 0, -5}, {0, 0, 1}, kNoLimit, 1u << 8);
  ASSERT_EQ(only8.size(), 1u);
  EXPECT_EQ(only8[0].node->Name(), "eight");
}

TEST_F(Cast3DTest, CastsSeeTransformsChangedByCodeAtOnce) {
  Node* b = Box("box", {0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(World().CastRay({0, 0, -5}, {0, 0, 1}));
  b->SetPosition({3, 0, 0});
  EXPECT_FALSE(World().CastRay({0, 0, -5}, {0, 0, 1}));
  b->SetLocalScale({7, 1, 1});  // now spans x in [-0.5, 6.5]
  auto hit = World().CastRay({0, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  b->SetEuler({0, 90, 0});  // the long side now lies along z
  hit = World().CastRay({3, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

TEST_F(Cast3DTest, BodyCollidersReportTheirBody) {
  Node* root = Node::Create("character");
  auto body = root->Add<Body3D>();
  body->SetUseGravity(false);
  Node* limb = Node::Create("limb", root);
  limb->SetLocalPosition({0, 0, 2});
  limb->Add<SphereCollider3D>()->SetRadius(0.5f);
  auto hit = World().CastRay({0, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node.Get(), limb);
  EXPECT_EQ(hit->body.Get(), body.Get());
  EXPECT_NEAR(hit->distance, 6.5f, 1e-4f);
  EXPECT_EQ(hit->collider->AttachedBody(), body.Get());
}

TEST_F(Cast3DTest, DegenerateRaysHitNothing) {
  Box("box", {0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 0, 0}).empty());
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 0, 1}, -1.0f).empty());
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 1, 0}).empty());
}

TEST_F(Cast3DTest, BoundsFollowScaleAndRotation) {
  Node* n = Capsule("c", {1, 2, 3}, 0.5f, 3.0f, 1);
  n->SetLocalScale({2, 1, 1});  // radius 1 by the larger cross axis, height stays 3
  Box3 b = n->Get<Collider3D>()->Bounds();
  EXPECT_NEAR(b.Size().x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.Size().y, 3.0f, 1e-5f);
  n->SetEuler({0, 0, 90});
  b = n->Get<Collider3D>()->Bounds();
  EXPECT_NEAR(b.Size().x, 3.0f, 1e-4f);
  EXPECT_NEAR(b.Size().y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.center.z, 3.0f, 1e-5f);
}

}  // namespace

namespace {

TEST_F(Cast3DTest, ReparentedColliderJoinsItsNewBody) {
  Node* root = Node::Create("character");
  auto body = root->Add<Body3D>();
  body->SetUseGravity(false);
  Node* loose = Sphere("loose", {0, 0, 2}, 0.5f);
  EXPECT_EQ(loose->Get<Collider3D>()->AttachedBody(), nullptr);
  loose->Reparent(root);
  auto hit = World().CastRay({0, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body.Get(), body.Get());
  loose->Reparent(nullptr);
  EXPECT_FALSE(World().CastRay({0, 0, -5}, {0, 0, 1})->body);
}

}  // namespace

// A sync that finds no node moved since the last one skips its walk; each kind of move
// after it reaches the next cast and the next step.
TEST_F(Cast3DTest, CastsSeeEachMoveAfterASyncThatFoundNothingToDo) {
  auto hitsAt = [this](float x) { return bool(World().CastRay({x, 0, -10}, {0, 0, 1})); };
  for (const wftest::NodeMove& c : wftest::MovesTo({5, 0, 0})) {
    SCOPED_TRACE(c.what);
    Node* holder = Node::Create("holder");
    Node* box = Node::Create("box", holder);
    box->Add<BoxCollider3D>()->SetSize({1, 1, 1});
    RunFrames(1);
    ASSERT_TRUE(hitsAt(0));
    ASSERT_TRUE(hitsAt(0));  // nothing moved in between
    c.move(box, holder);
    EXPECT_TRUE(hitsAt(5));
    EXPECT_FALSE(hitsAt(0));
    RunFrames(2);
    EXPECT_TRUE(hitsAt(5));
    Destroy(holder);
    RunFrames(1);
  }
}
