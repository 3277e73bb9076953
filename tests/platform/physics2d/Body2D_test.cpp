// 2D bodies: resting, impulses, moves, simulation switch and bodies carried by a parent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/math/Quat.h"
#include "tests/platform/physics2d/Physics2DTest.h"

using namespace engine;
using namespace engine::physics2d;

namespace {

using Body2DTest = wftest::Physics2DTest;

TEST_F(Body2DTest, BoxDroppedOnGroundComesToRest) {
  Box("ground", {0, 0}, {10, 1})->SetTag("Mg_Ground");  // top at y = 0.5
  Node* box = Box("box", {0, 3}, {1, 1});
  Body2D* body = Dynamic(box);
  Steps(100);
  // Resting on the ground's top, within Box2D's contact skin.
  EXPECT_NEAR(box->Position().y, 1.0f, 0.03f);
  EXPECT_NEAR(box->Position().x, 0.0f, 1e-3f);
  EXPECT_LT(Length(body->Velocity()), 0.05f);
  const Vec3 rest = box->Position();
  Steps(50);
  EXPECT_LT(Distance(box->Position(), rest), 1e-3f);
  EXPECT_NEAR(body->Rotation(), 0.0f, 0.1f);
}

TEST_F(Body2DTest, ImpulseMovesBodyByTheExpectedAmount) {
  struct Case {
    float mass;
    Vec2 impulse;
  } cases[] = {{1.0f, {3, 0}}, {10.0f, {20, 10}}, {5.0f, {-2, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mass);
    Node* n = Circle("bullet", {0, 0}, 0.25f);
    Body2D* b = Dynamic(n, 0.0f);
    b->SetMass(c.mass);
    b->Push(c.impulse);
    const Vec2 v = c.impulse / c.mass;
    EXPECT_NEAR(b->Velocity().x, v.x, 1e-5f);
    EXPECT_NEAR(b->Velocity().y, v.y, 1e-5f);
    const float t = 0.02f * float(Steps(25));
    EXPECT_NEAR(n->Position().x, v.x * t, 1e-4f);
    EXPECT_NEAR(n->Position().y, v.y * t, 1e-4f);
    Destroy(n);
    RunFrames(1);
  }
}

TEST_F(Body2DTest, GravityScaleIsPerBody) {
  Node* a = Circle("a", {0, 10}, 0.5f);
  Node* b = Circle("b", {5, 10}, 0.5f);
  Dynamic(a, 1.0f);
  Dynamic(b, 0.5f);
  const float n = float(Steps(50));
  const float fallA = 10.0f - a->Position().y, fallB = 10.0f - b->Position().y;
  EXPECT_NEAR(fallA, 9.81f * 0.02f * 0.02f * n * (n + 1) / 2, 1e-3f);
  EXPECT_NEAR(fallB / fallA, 0.5f, 1e-3f);
}

TEST_F(Body2DTest, MoveToReachesThePositionEachStepAndKeepsVelocity) {
  Node* n = Circle("balloon", {0, 0}, 0.5f);
  Body2D* b = n->Add<Body2D>().Get();
  b->SetType(BodyType2D::Kinematic);
  for (int i = 1; i <= 10; ++i) {
    b->MoveTo({0.1f * float(i), 0.05f * float(i)});
    Steps(1);
    EXPECT_NEAR(n->Position().x, 0.1f * float(i), 1e-5f);
    EXPECT_NEAR(n->Position().y, 0.05f * float(i), 1e-5f);
    EXPECT_EQ(b->Velocity(), Vec2(0.0f));
  }
}

// A body steered by MoveTo along a path each step (velocity zeroed first) and struck by a
// dynamic body is back on its path a step later; a light striker bounces off.
TEST_F(Body2DTest, BodyMovedEveryStepIsBackOnItsPathAfterAHit) {
  for (float strikerMass : {1.0f, 10.0f}) {
    SCOPED_TRACE(strikerMass);
    Node* mover = Circle("balloon", {0, 0}, 0.5f);
    Body2D* b = Dynamic(mover, 0.0f);
    b->SetMass(5.0f);
    Node* striker = Circle("bullet", {-3, 0.2f}, 0.2f);
    Body2D* shot = Dynamic(striker, 0.0f);
    shot->SetMass(strikerMass);
    shot->Push(Vec2(10.0f, 0.0f) * strikerMass);
    const int steps = 60;
    float worst = 0.0f;
    for (int i = 1; i <= steps; ++i) {
      b->SetVelocity({0.0f, 0.0f});
      b->MoveTo({0.0f, 0.015f * float(i)});
      Steps(1);
      worst = std::max(worst, Distance(b->Position(), Vec2(0.0f, 0.015f * float(i))));
    }
    EXPECT_GT(worst, 1e-3f);  // the hit did knock it aside
    EXPECT_NEAR(mover->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(mover->Position().y, 0.015f * float(steps), 1e-4f);
    if (strikerMass < 5.0f) {
      EXPECT_LT(shot->Velocity().x, 0.0f);
    }
    Destroy(mover);
    Destroy(striker);
    RunFrames(1);
  }
}

TEST_F(Body2DTest, SimulatedOffStopsMotionContactsAndQueries) {
  Box("ground", {0, 0}, {10, 1});
  Node* n = Box("frog", {0, 3}, {1, 1});
  Body2D* b = Dynamic(n);
  auto log = n->Add<wftest::ContactLog>();
  Steps(100);
  ASSERT_EQ(log->Count("begin"), 1);
  const Vec3 at = n->Position();
  ASSERT_EQ(World().PointOverlap(Vec2(at)).size(), 1u);
  b->SetSimulated(false);
  Steps(10);
  EXPECT_EQ(n->Position(), at);
  EXPECT_EQ(log->Count("end"), 0);  // ended silently
  const int stays = log->Count("stay");
  Steps(5);
  EXPECT_EQ(log->Count("stay"), stays);
  EXPECT_TRUE(World().PointOverlap(Vec2(at)).empty());
  b->SetSimulated(true);
  Steps(2);
  EXPECT_EQ(log->Count("begin"), 2);
}

TEST_F(Body2DTest, BodyCarriedByMovingParentRidesAndCanStillBeKnockedOff) {
  Node* plate = Box("plate", {0, 0}, {4, 0.5f});  // moved by code, no body
  Node* can = Box("can", {0, 0.75f}, {0.5f, 1}, plate);
  Dynamic(can);
  Steps(50);
  const float sitting = can->Position().y;
  ASSERT_NEAR(sitting, 0.76f, 0.03f);
  for (int i = 0; i < 30; ++i) {
    plate->SetPosition(plate->Position() + Vec3(0, 0.02f, 0));
    RunFrames(1);
  }
  EXPECT_NEAR(can->Position().y - plate->Position().y, sitting, 0.03f);
  EXPECT_NEAR(plate->Position().y, 0.6f, 1e-4f);
  can->Get<Body2D>()->Push({3, 2});
  Steps(25);
  EXPECT_GT(can->Position().x, 1.0f);
}

TEST_F(Body2DTest, CollidersWithoutBodyJoinTheNearestAncestorBody) {
  Node* root = Node::Create("cat");
  root->SetPosition({0, 5, 0});
  Body2D* body = Dynamic(root);
  Node* paw = Box("paw", {1, 5}, {0.5f, 0.5f}, root);
  Node* loose = Box("loose", {3, 5}, {0.5f, 0.5f});
  EXPECT_EQ(paw->Get<Collider2D>()->AttachedBody(), body);
  EXPECT_EQ(loose->Get<Collider2D>()->AttachedBody(), nullptr);
  Steps(25);
  EXPECT_LT(paw->Position().y, 4.0f);   // falls with the body
  EXPECT_FLOAT_EQ(loose->Position().y, 5.0f);  // a hidden static body holds it
  EXPECT_NEAR(paw->Position().x - root->Position().x, 1.0f, 1e-3f);
}

TEST_F(Body2DTest, ExplicitMassIgnoresArea) {
  Node* small = Box("small", {0, 0}, {0.2f, 0.2f});
  Node* big = Box("big", {5, 0}, {4, 4});
  for (Node* n : {small, big}) {
    Body2D* b = Dynamic(n, 0.0f);
    b->SetMass(2.0f);
    b->Push({2, 0});
    EXPECT_NEAR(b->Velocity().x, 1.0f, 1e-5f);
  }
}

}  // namespace

namespace {

TEST_F(Body2DTest, ReparentedColliderJoinsItsNewBody) {
  Node* root = Node::Create("cat");
  Body2D* body = Dynamic(root, 0.0f);
  Node* loose = Box("loose", {1, 0}, {0.5f, 0.5f});
  loose->Reparent(root);
  World().SyncTransforms();
  EXPECT_EQ(loose->Get<Collider2D>()->AttachedBody(), body);
  body->SetVelocity({1, 0});
  const float t = 0.02f * float(Steps(10));
  EXPECT_NEAR(loose->Position().x, 1.0f + t, 1e-4f);
}

}  // namespace

namespace {

// A world without a moving body skips the simulation, and what changed meanwhile is there
// when a body comes, wakes or moves by itself.
TEST_F(Body2DTest, WorldOfCollidersAloneKeepsUpWithMovesForTheBodiesThatCome) {
  Node* ground = Box("ground", {0, 0}, {2, 1});
  auto groundLog = ground->Add<wftest::ContactLog>();
  EXPECT_GE(Steps(5), 5);
  // Moved and widened step by step while nothing simulates.
  for (int i = 1; i <= 20; ++i) {
    ground->SetPosition({0.3f * float(i), 0, 0});
    ground->SetLocalScale({1.0f + 0.05f * float(i), 1, 1});
    RunFrames(1);
  }
  EXPECT_EQ(World().PointOverlap({7.9f, 0}).size(), 1u);  // x from 4 to 8
  EXPECT_TRUE(World().PointOverlap({0, 0}).empty());
  Node* box = Box("box", {7, 3}, {1, 1});
  Body2D* body = Dynamic(box);
  auto log = box->Add<wftest::ContactLog>();
  Steps(100);
  ASSERT_EQ(log->Count("begin"), 1);
  EXPECT_EQ(log->First("begin")->other, "ground");
  EXPECT_EQ(groundLog->Count("begin"), 1);
  EXPECT_NEAR(box->Position().y, 1.0f, 0.03f);
  // Asleep again: the ground leaves, and the body woken falls through where it was.
  body->SetSimulated(false);
  ground->SetPosition({20, 0, 0});
  Steps(5);
  body->SetSimulated(true);
  Steps(30);
  EXPECT_LT(box->Position().y, 0.0f);
  EXPECT_EQ(log->Count("begin"), 1);
  // A kinematic body moves by its velocity in a world with no dynamic body.
  Destroy(box);
  RunFrames(1);
  Node* lift = Box("lift", {0, 5}, {1, 1});
  Body2D* k = Dynamic(lift, 0.0f);
  k->SetType(BodyType2D::Kinematic);
  k->SetVelocity({1, 0});
  const float t = 0.02f * float(Steps(10));
  EXPECT_NEAR(lift->Position().x, t, 1e-4f);
}

}  // namespace

namespace {

// Colliders of no body that touch nothing take a new scale, size or kind as new fixtures
// would have it.
TEST_F(Body2DTest, CollidersAloneFollowTheirScaleSizeAndKind) {
  Node* panel = Box("panel", {0, 0}, {1, 1});
  Node* disc = Circle("disc", {10, 0}, 0.5f);
  RunFrames(1);
  EXPECT_TRUE(World().PointOverlap({1.2f, 0}).empty());
  EXPECT_TRUE(World().PointOverlap({11.2f, 0}).empty());
  panel->SetLocalScale({3, 1, 1});
  disc->SetLocalScale({3, 3, 1});
  RunFrames(1);
  EXPECT_EQ(World().PointOverlap({1.2f, 0}).size(), 1u);
  EXPECT_EQ(World().PointOverlap({11.2f, 0}).size(), 1u);
  EXPECT_TRUE(World().PointOverlap({0, 0.6f}).empty());
  panel->SetLocalScale({1, 1, 1});
  disc->SetLocalScale({1, 1, 1});
  panel->Get<BoxCollider2D>()->SetSize({1, 4});
  RunFrames(1);
  EXPECT_TRUE(World().PointOverlap({1.2f, 0}).empty());
  EXPECT_TRUE(World().PointOverlap({11.2f, 0}).empty());
  EXPECT_EQ(World().PointOverlap({0, 1.9f}).size(), 1u);

  // A trigger now: a box dropped on it falls through.
  panel->SetLocalScale({4, 1, 1});
  panel->Get<BoxCollider2D>()->SetTrigger(true);
  Node* box = Box("box", {0, 4}, {1, 1});
  Dynamic(box);
  auto log = box->Add<wftest::ContactLog>();
  Steps(60);
  EXPECT_EQ(log->Count("begin"), 0);
  EXPECT_GE(log->Count("overlap-begin"), 1);
  EXPECT_LT(box->Position().y, -2.5f);
}

}  // namespace

namespace {

// A collider alone scaled every frame, as by an animation, and moved in the same frame by
// its own position or rotation, by an ancestor's or by a new parent: each move shows.
TEST_F(Body2DTest, ACollidersAloneScaledEveryFrameFollowEachMoveMadeWithTheScale) {
  const Quat quarter = AxisAngle(axis::Forward, 90.0f);
  struct Case {
    const char* name;
    std::function<void(Node* panel, Node* parent, Node* top, Node* other)> act;
    Vec2 now, before;  // inside the moved panel; inside where it was, now empty
  } cases[] = {
      {"none", [](Node*, Node*, Node*, Node*) {}, {0.9f, 0}, {5, 0}},
      {"own position", [](Node* p, Node*, Node*, Node*) { p->SetLocalPosition({5, 0, 0}); }, {5, 0}, {0, 0}},
      {"own rotation", [&](Node* p, Node*, Node*, Node*) { p->SetLocalRotation(quarter); }, {0, 0.9f}, {0.9f, 0}},
      {"parent's position", [](Node*, Node* p, Node*, Node*) { p->SetLocalPosition({5, 0, 0}); }, {5, 0}, {0, 0}},
      {"parent's rotation", [&](Node*, Node* p, Node*, Node*) { p->SetLocalRotation(quarter); }, {0, 0.9f}, {0.9f, 0}},
      {"top's position", [](Node*, Node*, Node* t, Node*) { t->SetLocalPosition({5, 0, 0}); }, {5, 0}, {0, 0}},
      {"new parent", [](Node* p, Node*, Node*, Node* o) { p->Reparent(o, false); }, {5, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* top = Node::Create("top");
    Node* parent = Node::Create("parent", top);
    Node* other = Node::Create("other");
    other->SetPosition({5, 0, 0});
    Node* panel = Box("panel", {0, 0}, {1, 0.2f}, parent);
    for (int frame = 1; frame <= 3; ++frame) {
      panel->SetLocalScale({1.0f + 0.5f * float(frame), 1, 1});
      RunFrames(1);
    }
    ASSERT_EQ(World().PointOverlap({0.9f, 0}).size(), 1u);  // grown with the scale
    panel->SetLocalScale({3, 1, 1});
    c.act(panel, parent, top, other);
    RunFrames(1);
    EXPECT_EQ(World().PointOverlap(c.now).size(), 1u);
    EXPECT_TRUE(World().PointOverlap(c.before).empty());
    for (Node* n : {top, other}) Destroy(n);
    RunFrames(1);
  }
}

}  // namespace
