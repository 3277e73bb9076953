// Bodies: a velocity-driven character against walls and triggers, gravity, kinematic
// bodies, constraints and code moves.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quat.h"
#include "tests/platform/physics3d/Physics3DTest.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

// Sets the body's velocity every fixed step, as a character controller does.
struct Driver : Component {
  Vec3 velocity{0.0f};
  void OnFixedStep() override {
    if (auto* b = node()->Get<Body3D>()) b->SetVelocity(velocity);
  }
};

class Body3DTest : public wftest::Physics3DTest {
 protected:
  // A character-sized capsule with the body the field character uses.
  Node* Character(Vec3 pos, Vec3 velocity) {
    Node* n = Capsule("chara", pos, 0.25f, 1.2f, 1);
    n->SetTag("Field_Chara");
    auto b = n->Add<Body3D>();
    b->SetMass(1.0f);
    b->SetDrag(0.0f);
    b->SetAngularDrag(1.0f);
    b->SetUseGravity(false);
    b->SetConstraints(freeze3d::Rotation);
    n->Add<Driver>()->velocity = velocity;
    return n;
  }
};

TEST_F(Body3DTest, CapsuleDrivenIntoWallStopsAndStaysPut) {
  // The wall's near face is at x = 2, its far face at x = 2.2.
  const float speeds[] = {2.0f, 4.0f, 5.5f, 30.0f};
  for (float speed : speeds) {
    SCOPED_TRACE(speed);
    Node* wall = Box("wall", {2.1f, 1, 0}, {0.2f, 4, 4});
    wall->SetTag("Field_Wall");
    Node* c = Character({0, 1, 0}, {speed, 0, 0});
    float maxX = 0.0f;
    for (int i = 0; i < 90; ++i) {
      RunFrames(1);
      maxX = std::max(maxX, c->Position().x);
    }
    // Never past the near face by more than a sliver, let alone through the wall.
    EXPECT_LT(maxX + 0.25f, 2.05f);
    EXPECT_NEAR(c->Position().x, 1.75f, 0.01f);  // resting against the face
    // The stuck test: position read frame after frame shows no further movement.
    Vec3 last = c->Position();
    for (int i = 0; i < 10; ++i) {
      RunFrames(1);
      EXPECT_LT(Distance(c->Position(), last), 1e-3f);
      last = c->Position();
    }
    EXPECT_NEAR(c->Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(c->Position().z, 0.0f, 1e-4f);
    EXPECT_TRUE(QuatEqual(c->Rotation(), QuatIdentity));
    Destroy(wall);
    Destroy(c);
    RunFrames(1);
  }
}

TEST_F(Body3DTest, CharacterPassingTriggerGetsOneBeginOneEndAndStayPerStep) {
  Node* area = Box("area", {1.5f, 1, 0}, {0.5f, 2, 2}, true);
  auto areaLog = area->Add<wftest::OverlapLog>();
  Node* c = Character({0, 1, 0}, {4, 0, 0});
  auto charaLog = c->Add<wftest::OverlapLog>();
  RunFrames(45);  // 1.5 s at 4 units/s: well past the area
  ASSERT_GT(c->Position().x, 3.0f);

  for (auto* log : {areaLog.Get(), charaLog.Get()}) {
    ASSERT_EQ(log->Count("begin"), 1);
    ASSERT_EQ(log->Count("end"), 1);
    uint64_t begin = 0, end = 0;
    std::vector<uint64_t> stays;
    for (auto& e : log->entries) {
      if (e.kind == "begin") begin = e.step;
      if (e.kind == "end") end = e.step;
      if (e.kind == "stay") stays.push_back(e.step);
    }
    ASSERT_GT(end, begin + 1);
    ASSERT_EQ(stays.size(), end - begin - 1);
    for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], begin + 1 + i);
  }
  EXPECT_EQ(areaLog->entries.front().other, "chara");
  EXPECT_EQ(charaLog->entries.front().other, "area");
  // The overlap spans the area's width plus the capsule's diameter: about 1.0 / 4 s.
  const uint64_t steps = areaLog->entries.back().step - areaLog->entries.front().step;
  EXPECT_NEAR(double(steps), 1.0 / 4.0 / 0.02, 1.5);
}

TEST_F(Body3DTest, GravityDragAndConstraints) {
  const float dt = 0.02f;
  // Position after n steps of semi-implicit integration.
  auto fall = [dt](int n) { return -9.81f * dt * dt * float(n * (n + 1)) / 2.0f; };
  // Drag keeps v / (1 + drag * dt) per step.
  auto dragged = [dt](int n, float v0, float drag) {
    const float a = 1.0f / (1.0f + drag * dt);
    return v0 * dt * a * (1.0f - std::pow(a, float(n))) / (1.0f - a);
  };
  struct Case {
    const char* name;
    bool gravity;
    float drag;
    uint32_t freeze;
    Vec3 velocity;
  } cases[] = {
      {"falls", true, 0.0f, freeze3d::None, {0, 0, 0}},
      {"floats", false, 0.0f, freeze3d::None, {1, 0, 0}},
      {"frozen x", false, 0.0f, freeze3d::PositionX, {1, 0, 2}},
      {"drag", false, 5.0f, freeze3d::None, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = Sphere(c.name, {0, 0, 0}, 0.5f);
    auto b = n->Add<Body3D>();
    b->SetUseGravity(c.gravity);
    b->SetDrag(c.drag);
    b->SetConstraints(c.freeze);
    b->SetVelocity(c.velocity);
    const uint64_t start = World().StepCount();
    RunFrames(30);
    const int steps = int(World().StepCount() - start);
    ASSERT_GE(steps, 49);
    Vec3 expect = c.velocity * dt * float(steps);
    if (c.gravity) expect.y = fall(steps);
    if (c.freeze & freeze3d::PositionX) expect.x = 0.0f;
    if (c.drag > 0.0f) expect.x = dragged(steps, c.velocity.x, c.drag);
    EXPECT_NEAR(n->Position().x, expect.x, 1e-3f);
    EXPECT_NEAR(n->Position().y, expect.y, 1e-3f);
    EXPECT_NEAR(n->Position().z, expect.z, 1e-3f);
    Destroy(n);
    RunFrames(1);
  }
}

TEST_F(Body3DTest, NodeMovedByCodeMovesBodyAndKeepsVelocity) {
  Node* n = Sphere("ball", {0, 0, 0}, 0.5f);
  auto b = n->Add<Body3D>();
  b->SetUseGravity(false);
  b->SetVelocity({1, 0, 0});
  RunFrames(3);
  n->SetPosition({10, 5, 0});
  const uint64_t start = World().StepCount();
  RunFrames(1);
  const float steps = float(World().StepCount() - start);
  EXPECT_NEAR(n->Position().x, 10.0f + steps * 0.02f, 1e-4f);
  EXPECT_NEAR(n->Position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(b->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(Body3DTest, KinematicBodyFollowsItsNodeAndPushesDynamicOnes) {
  Node* k = Box("pusher", {0, 0.5f, 0}, {1, 1, 1});
  k->Add<Body3D>()->SetKinematic(true);
  Node* ball = Sphere("ball", {1.2f, 0.5f, 0}, 0.5f);
  ball->Add<Body3D>()->SetUseGravity(false);
  for (int i = 0; i < 30; ++i) {
    k->SetPosition(k->Position() + Vec3(0.05f, 0, 0));
    RunFrames(1);
  }
  EXPECT_NEAR(k->Position().x, 1.5f, 1e-4f);  // exactly where code put it
  EXPECT_GT(ball->Position().x, 2.0f);        // pushed ahead
}

TEST_F(Body3DTest, RemovingBodyLeavesStaticColliders) {
  Node* n = Sphere("ball", {0, 0, 0}, 0.5f);
  auto b = n->Add<Body3D>();
  EXPECT_EQ(World().BodyCount(), 1u);
  RunFrames(5);
  EXPECT_LT(n->Position().y, 0.0f);
  Destroy(b.Get());
  RunFrames(1);  // the body goes at the end of the frame
  const Vec3 at = n->Position();
  RunFrames(5);
  EXPECT_EQ(World().BodyCount(), 0u);
  EXPECT_EQ(n->Position(), at);
  auto hit = World().CastRay({0, -10, 0}, {0, 1, 0});
  ASSERT_TRUE(hit);
  EXPECT_FALSE(hit->body);
}

}  // namespace
