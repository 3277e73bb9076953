// Ray and segment casts: hit order, limits, what a ray ignores, layers and moved colliders.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "tests/platform/physics3d/Physics3DTest.h"
#include "tests/support/NodeMoves.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

class Cast3DTest : public wftest::Physics3DTest {
 protected:
  // A box, a sphere and a capsule stacked along +z, each a unit thick.
  void Stack() {
    // Along the z axis the box spans 0.5 to 1.5, the sphere 2.5 to 3.5 and the capsule 4.5 to 5.5.
    // The distances in the tests below follow from these faces, so moving a shape changes them
    // all. The capsule gets no tag, which lets a test see the default one.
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
  // The ray starts at z = -10, so a face at z = 0.5 is 10.5 away. Subtracting 10 again gives the z
  // of the hit point.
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
  // The near faces lie at z = 0.5, 2.5 and 4.5. An end at 0.4 falls short of the box, one at
  // exactly 0.5 already counts as a hit, and 2.4 still stops before the sphere.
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
  // A limit of 11 ends the ray at z = 1, past the box's face at 10.5 but short of the sphere's at
  // 12.5.
  EXPECT_EQ(World().CastRayAll({0, 0, -10}, {0, 0, 1}, 11.0f).size(), 1u);
}

TEST_F(Cast3DTest, RayStartingInsideConvexColliderSkipsIt) {
  Stack();
  // Each origin lies inside one shape, and the count covers only the shapes beyond it. For the
  // capsule, the upper cap's centre is at y = 1 - 0.5 = 0.5, so y = 0.9 is 0.4 from it and within
  // the radius of 0.5. Nothing stands behind the capsule, hence no hits.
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
  // Two ways of leaving the casts are covered, switching off the collider alone and deactivating
  // the whole node. Only the trigger is switched on again below, so one hit comes back.
  t->Get<Collider3D>()->SetEnabled(false);
  s->Activate(false);
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 0, 1}).empty());
  t->Get<Collider3D>()->SetEnabled(true);
  EXPECT_EQ(World().CastRayAll({0, 0, -5}, {0, 0, 1}).size(), 1u);
}

TEST_F(Cast3DTest, MeshBackFacesAreNotHit) {
  // A unit quad in the plane z = 0, wound clockwise as seen from -z: its front faces -z.
  Node* n = Node::Create("quad");
  // The two triangles share the diagonal x = y. The rays at (0.2, 0.3) pass beside it, so the
  // result doesn't hang on how a shared edge is treated.
  n->Add<MeshCollider3D>()->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
  auto front = World().CastRay({0.2f, 0.3f, -5}, {0, 0, 1});
  ASSERT_TRUE(front);
  EXPECT_NEAR(front->distance, 5.0f, 1e-4f);
  EXPECT_NEAR(front->normal.z, -1.0f, 1e-4f);
  EXPECT_FALSE(World().CastRay({0.2f, 0.3f, 5}, {0, 0, -1}));
  // A mirroring scale keeps the front face in front.
  n->SetLocalScale({-1, 1, 1});
  // A negative scale on one axis reverses the winding of the transformed vertices. Facing taken
  // from that winding alone would swap these two results.
  EXPECT_TRUE(World().CastRay({0.2f, 0.3f, -5}, {0, 0, 1}));
  EXPECT_FALSE(World().CastRay({0.2f, 0.3f, 5}, {0, 0, -1}));
}

TEST_F(Cast3DTest, EqualDistancesGoInCreationOrder) {
  Box("made-first", {0, 0, 0}, {1, 1, 1});
  Box("made-second", {0, 0, 0}, {1, 1, 1});
  // The boxes coincide, so both hits are at 4.5 and only the tie rule orders them. Repeating the
  // casts after frames checks that stepping the world doesn't disturb that order.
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
  // Without a mask argument the cast leaves out layer 2. It takes an explicit mask of all layers
  // to reach that box, and a mask has one bit per layer, so 1u << 8 selects layer 8 alone.
  EXPECT_EQ(World().CastRayAll({0, 0, -5}, {0, 0, 1}).size(), 2u);
  EXPECT_EQ(World().CastRayAll({0, 0, -5}, {0, 0, 1}, kNoLimit, kAllLayers).size(), 3u);
  auto only8 = World().CastRayAll({0, 0, -5}, {0, 0, 1}, kNoLimit, 1u << 8);
  ASSERT_EQ(only8.size(), 1u);
  EXPECT_EQ(only8[0].node->Name(), "eight");
}

TEST_F(Cast3DTest, CastsSeeTransformsChangedByCodeAtOnce) {
  Node* b = Box("box", {0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(World().CastRay({0, 0, -5}, {0, 0, 1}));
  // No frame runs anywhere in this test, so each cast has to pick up the changed transform by
  // itself instead of relying on the next step.
  b->SetPosition({3, 0, 0});
  EXPECT_FALSE(World().CastRay({0, 0, -5}, {0, 0, 1}));
  b->SetLocalScale({7, 1, 1});  // now spans x in [-0.5, 6.5]
  auto hit = World().CastRay({0, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  // The box is 7 long and centred on x = 3, z = 0, so once turned it spans z from -3.5 to 3.5. A
  // ray from z = -5 meets it after 1.5.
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
  // The limb has a collider but no body, so it belongs to the body on its parent. The hit names
  // the limb as node and the root's body as body. The sphere's near side is at z = 1.5, which is
  // 6.5 from the origin.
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
  // A zero direction and a negative limit give an empty result. The last ray is well formed but
  // runs upwards at z = -5 and never reaches the box.
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 0, 0}).empty());
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 0, 1}, -1.0f).empty());
  EXPECT_TRUE(World().CastRayAll({0, 0, -5}, {0, 1, 0}).empty());
}

TEST_F(Cast3DTest, BoundsFollowScaleAndRotation) {
  Node* n = Capsule("c", {1, 2, 3}, 0.5f, 3.0f, 1);
  // The cross axes are x and z with scales 2 and 1, so the radius becomes 0.5 * 2 = 1 and the
  // width 2. The y scale of 1 leaves the height alone.
  n->SetLocalScale({2, 1, 1});  // radius 1 by the larger cross axis, height stays 3
  Box3 b = n->Get<Collider3D>()->Bounds();
  EXPECT_NEAR(b.Size().x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.Size().y, 3.0f, 1e-5f);
  // The quarter turn about z lays the long axis along x, which swaps the x and y extents and
  // leaves the centre's z where it was.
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
  // Reparenting in either direction must change the attached body by the next cast, with no frame
  // run in between.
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
    // The box hangs under a holder because a move gets both nodes and may shift the box through
    // either of them.
    Node* holder = Node::Create("holder");
    Node* box = Node::Create("box", holder);
    box->Add<BoxCollider3D>()->SetSize({1, 1, 1});
    RunFrames(1);
    ASSERT_TRUE(hitsAt(0));
    // The second cast follows the first with no change between them, which puts the world in the
    // state where its sync has nothing to do. Without it the move below wouldn't test leaving that
    // state.
    ASSERT_TRUE(hitsAt(0));  // nothing moved in between
    c.move(box, holder);
    EXPECT_TRUE(hitsAt(5));
    EXPECT_FALSE(hitsAt(0));
    RunFrames(2);
    EXPECT_TRUE(hitsAt(5));
    Destroy(holder);
    // The frame lets the destroyed nodes go. A box left over at x = 5 would make the next move's
    // check there pass whatever that move did.
    RunFrames(1);
  }
}

// A tagged cast gives the first or the last hit of the whole list on colliders with the
// tag, to the bit: over stacked meshes, primitives, a body's compound, a trigger, a layer
// left out, colliders moved by code (their bounds widened in Bullet's moving set) and
// colliders left alone long enough to settle into its fixed set.
TEST_F(Cast3DTest, TaggedCastsGiveTheFirstAndLastTaggedHitOfTheWholeList) {
  // Each quad reaches from -4 to 4 in x and z, beyond the ray grid's 3.5. Grid points with x = z
  // fall on the diagonal shared by its two triangles, so the casts must agree there as well.
  auto quad = [](const char* name, float y, const char* tag) {
    Node* n = Node::Create(name);
    n->SetPosition({0, y, 0});
    n->SetTag(tag);
    // Faces up: clockwise seen from +y.
    n->Add<MeshCollider3D>()->SetMesh({{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}, {4, 0, -4}}, {0, 1, 2, 0, 2, 3});
    return n;
  };
  quad("upper", 1.0f, "Field_Ground");
  quad("lower", -2.0f, "Field_Ground");
  quad("roof", 3.0f, "Field_Wall");
  Node* step = Box("step", {1, -1, 1}, {1, 1, 1});
  step->SetTag("Field_Ground");
  // The pillar runs from y = -3 to 3, through both grounds and up to the roof's plane. A ray down
  // from y = 10 above it finds roof and pillar both at distance 7 with the same tag, so the tagged
  // casts must break ties as the full list does.
  Box("pillar", {-1, 0, 0}, {0.5f, 6, 0.5f})->SetTag("Field_Wall");
  Box("trigger", {2, 0, -2}, {1, 1, 1}, true)->SetTag("Field_Ground");
  Node* ignored = Box("ignored", {-2, 0, 2}, {1, 1, 1});
  // It carries the ground tag on purpose, so a tagged cast that forgot the default layer mask
  // would return it.
  ignored->SetTag("Field_Ground");
  ignored->SetLayer(2);
  Node* character = Node::Create("character");
  character->SetPosition({0, 2, 1});
  auto body = character->Add<Body3D>();
  body->SetUseGravity(false);
  body->SetKinematic(true);
  // Foot and hand share one body but differ in tag, so the tag has to be matched per collider and
  // not per body.
  Node* foot = Sphere("foot", {0, 0, 0}, 0.4f);
  foot->Reparent(character);
  foot->SetTag("Field_Ground");
  Node* hand = Sphere("hand", {0, 0, 0}, 0.3f);
  hand->Reparent(character);
  hand->SetLocalPosition({0.5f, 0.5f, 0});
  hand->SetTag("Field_Wall");

  struct Ray {
    Vec3 origin, dir;
    float limit;
  };
  std::vector<Ray> rays;
  // Steps of 0.25 and 0.5 are exact in binary, so both loops include 3.5. The upward rays meet the
  // quads from behind and can hit only the boxes and spheres.
  for (float x = -3.5f; x <= 3.5f; x += 0.25f) {
    for (float z = -3.5f; z <= 3.5f; z += 0.5f) {
      rays.push_back({{x, 10, z}, {0, -1, 0}, kNoLimit});
      rays.push_back({{x, -10, z}, {0, 1, 0}, kNoLimit});
      rays.push_back({{x, 9, z}, {0.1f, -1, 0.2f}, 9.5f});  // stops between the grounds
      rays.push_back({{x, 0.5f, -9}, {0, 0, 1}, kNoLimit});
    }
  }
  // The expected hits come from the full cast at each stage, so no positions need updating after a
  // move. No collider here is untagged, so that tag covers the empty result.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const Ray& r : rays) {
      const auto all = World().CastRayAll(r.origin, r.dir, r.limit);
      for (const char* tag : {"Field_Ground", "Field_Wall", "Untagged"}) {
        const RayHit3D* first = nullptr;
        const RayHit3D* last = nullptr;
        for (const RayHit3D& h : all) {
          if (h.tag != tag) continue;
          if (!first) first = &h;
          last = &h;
        }
        const auto tf = World().CastRayFirstTagged(r.origin, r.dir, tag, r.limit);
        const auto tl = World().CastRayLastTagged(r.origin, r.dir, tag, r.limit);
        for (auto [want, got] : {std::pair{first, &tf}, std::pair{last, &tl}}) {
          // The assertion leaves only this lambda, and it guards the dereference below, which
          // needs an optional that holds a hit.
          ASSERT_EQ(want != nullptr, got->has_value()) << tag << " from " << r.origin.x << " " << r.origin.z;
          if (!want) continue;
          const RayHit3D& g = **got;
          EXPECT_EQ(g.node.Get(), want->node.Get());
          EXPECT_EQ(g.body.Get(), want->body.Get());
          // Comparing bytes is stricter than comparing floats, since it tells 0.0 from -0.0. The
          // tagged casts must therefore reproduce the full cast's arithmetic, not merely come
          // close.
          EXPECT_EQ(std::memcmp(&g.point, &want->point, sizeof(Vec3)), 0);
          EXPECT_EQ(std::memcmp(&g.normal, &want->normal, sizeof(Vec3)), 0);
          EXPECT_EQ(std::memcmp(&g.distance, &want->distance, sizeof(float)), 0);
        }
      }
    }
  };
  check("made");
  RunFrames(8);  // the still colliders settle into the fixed set
  check("settled");
  // The check that follows comes before any frame, so the casts themselves must notice both moves,
  // including that of the body's child colliders. The frames after it then test the same places
  // once the world has stepped.
  step->SetPosition({1.3f, -1, 1.2f});
  character->SetPosition({0.4f, 1.5f, 0.7f});
  check("moved by code");
  RunFrames(2);
  check("moved and stepped");
}
