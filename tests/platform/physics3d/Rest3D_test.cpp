// A world whose bodies lie still skips its steps until something moves, comes or is set;
// each of those wakes it, and overlaps keep being reported step by step meanwhile.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Find.h"
#include "platform/math/Quat.h"
#include "tests/platform/physics3d/Physics3DTest.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

class Rest3DTest : public wftest::Physics3DTest {
 protected:
  // A floating body beside a wall, still from the start.
  Node* Still(Vec3 pos) {
    Node* b = Sphere("still", pos, 0.5f);
    b->Add<Body3D>()->SetUseGravity(false);
    return b;
  }
};

TEST_F(Rest3DTest, EachChangeWakesAWorldAtRest) {
  struct Case {
    const char* name;
    std::function<void(Node* body, Node* wall)> act;
  } cases[] = {
      {"velocity set", [](Node* b, Node*) { b->Get<Body3D>()->SetVelocity({1, 0, 0}); }},
      {"wall moved into it", [](Node* b, Node* w) { w->SetPosition(b->Position() + Vec3(-0.6f, 0, 0)); }},
      {"wall grown into it", [](Node*, Node* w) { w->Get<BoxCollider3D>()->SetSize({4.4f, 1, 1}); }},
      {"wall added into it",
       [](Node* b, Node*) {
         Node* w = Node::Create("second wall");
         w->SetPosition(b->Position() + Vec3(0, -0.6f, 0));
         w->Add<BoxCollider3D>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* wall = Box("wall", {0, 0, 0}, {1, 1, 1});
    Node* body = Still({2, 0, 0});
    RunFrames(10);
    const Vec3 rest = body->Position();
    const uint64_t steps = World().StepCount();
    RunFrames(5);
    EXPECT_EQ(body->Position(), rest);
    EXPECT_GT(World().StepCount(), steps);  // skipped steps still count
    c.act(body, wall);
    RunFrames(5);
    EXPECT_NE(body->Position(), rest);
    for (Node* n : {wall, body}) Destroy(n);
    if (Node* second = FindActiveByName("second wall")) Destroy(second);
    RunFrames(1);
  }
}

TEST_F(Rest3DTest, OverlapsGoOnStepByStepAndReachReceiversAddedLater) {
  Node* area = Box("area", {0, 0, 0}, {2, 2, 2}, true);
  auto log = area->Add<wftest::OverlapLog>();
  Still({0.5f, 0, 0});
  RunFrames(10);
  ASSERT_EQ(log->Count("begin"), 1);
  const uint64_t steps0 = World().StepCount();
  const int stays0 = log->Count("stay");
  RunFrames(10);
  EXPECT_EQ(uint64_t(log->Count("stay") - stays0), World().StepCount() - steps0);
  auto late = area->Add<wftest::OverlapLog>();
  const uint64_t steps1 = World().StepCount();
  RunFrames(5);
  EXPECT_EQ(uint64_t(late->Count("stay")), World().StepCount() - steps1);
  EXPECT_EQ(late->Count("begin"), 0);
  // A trigger moved onto the still body begins at once, though nothing else moved.
  Node* second = Box("second", {10, 0, 0}, {1, 1, 1}, true);
  auto secondLog = second->Add<wftest::OverlapLog>();
  RunFrames(5);
  EXPECT_EQ(secondLog->Count("begin"), 0);
  second->SetPosition({0.5f, 0, 0});
  RunFrames(2);
  EXPECT_EQ(secondLog->Count("begin"), 1);
}

}  // namespace

namespace {

// A body at rest writes its pose back after a skipped step too when its node was set since
// the last write: a rotation set as its negative (the same turn: a body of no collider
// sees no change, and the world stays at rest) comes back as the body holds it.
TEST_F(Rest3DTest, ABodyAtRestWritesBackOverWhatWasSetSinceItsLastWrite) {
  Node* body = Node::Create("still");
  body->SetPosition({2, 0, 0});
  const Quat turn(0.5f, 0.5f, 0.5f, 0.5f);  // a third of a turn about (1, 1, 1), exactly unit
  body->SetLocalRotation(turn);
  body->Add<Body3D>()->SetUseGravity(false);
  RunFrames(10);
  ASSERT_EQ(body->Rotation(), turn);
  body->SetLocalRotation(-turn);
  const uint64_t steps = World().StepCount();
  RunFrames(2);
  ASSERT_GT(World().StepCount(), steps);
  EXPECT_EQ(body->Rotation(), turn);
  // Skipped steps since leave nothing to write again: the pose stays as written.
  RunFrames(3);
  EXPECT_EQ(body->Rotation(), turn);
  EXPECT_EQ(body->Position(), Vec3(2, 0, 0));
  Destroy(body);
  RunFrames(1);
}

}  // namespace

namespace {

// Overlaps of a world at rest are the last search's until a change makes Bullet step: each
// change shows at the step it wakes, and what it leaves stays step by step after.
TEST_F(Rest3DTest, EachChangeOfAWorldAtRestShowsInItsOverlaps) {
  struct Case {
    const char* name;
    std::function<void(Node* body, Node* near, Node* far)> act;
    int nearEnds, farBegins;
    bool nearStays, farStays;
  } cases[] = {
      {"body moved to the far area", [](Node* b, Node*, Node*) { b->SetPosition({10.5f, 0, 0}); }, 1, 1, false, true},
      {"near area moved away", [](Node*, Node* n, Node*) { n->SetPosition({-10, 0, 0}); }, 1, 0, false, false},
      {"far area moved onto it", [](Node*, Node*, Node* f) { f->SetPosition({0, 0, 0}); }, 0, 1, true, true},
      {"near area's centre set off it", [](Node*, Node* n, Node*) { n->Get<BoxCollider3D>()->SetCenter({-5, 0, 0}); },
       1, 0, false, false},
      {"body sent off", [](Node* b, Node*, Node*) { b->Get<Body3D>()->SetVelocity({0, 40, 0}); }, 1, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* nearArea = Box("near", {0, 0, 0}, {2, 2, 2}, true);
    Node* farArea = Box("far", {10, 0, 0}, {2, 2, 2}, true);
    auto nearLog = nearArea->Add<wftest::OverlapLog>();
    auto farLog = farArea->Add<wftest::OverlapLog>();
    Node* body = Still({0.5f, 0, 0});
    RunFrames(10);
    ASSERT_EQ(nearLog->Count("begin"), 1);
    ASSERT_EQ(farLog->Count("begin"), 0);
    c.act(body, nearArea, farArea);
    RunFrames(5);
    EXPECT_EQ(nearLog->Count("end"), c.nearEnds);
    EXPECT_EQ(farLog->Count("begin"), c.farBegins);
    const int nearStays = nearLog->Count("stay"), farStays = farLog->Count("stay");
    const uint64_t steps = World().StepCount();
    RunFrames(5);
    const int more = int(World().StepCount() - steps);
    EXPECT_EQ(nearLog->Count("stay") - nearStays, c.nearStays ? more : 0);
    EXPECT_EQ(farLog->Count("stay") - farStays, c.farStays ? more : 0);
    for (Node* n : {nearArea, farArea, body}) Destroy(n);
    RunFrames(1);
  }
}

}  // namespace
