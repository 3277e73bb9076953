// 2D contacts and triggers: what each side hears, who needs a dynamic body, point queries.
#include <gtest/gtest.h>

#include "tests/platform/physics2d/Physics2DTest.h"
#include "tests/support/NodeMoves.h"

using namespace engine;
using namespace engine::physics2d;

namespace {

class Contact2DTest : public wftest::Physics2DTest {
 protected:
  void OneStep() {
    const uint64_t before = World().StepCount();
    E().Step(Engine::kFixedStep);
    ASSERT_EQ(World().StepCount(), before + 1);
  }
  // Five steps; the ground moves before the one `moveAt` steps from their end (-1: never),
  // or after them for 0.
  void FiveStepsMovingAt(Node* ground, int moveAt) {
    for (int i = 5; i > 0; --i) {
      if (i == moveAt) ground->SetPosition({0.01f * float(i), 0, 0});
      OneStep();
    }
    if (moveAt == 0) ground->SetPosition({0.02f, 0, 0});
  }
  // Which of the next three steps the log's first contact begins in; 0 for none.
  int FirstTouch(const wftest::ContactLog& log) {
    for (int s = 1; s <= 3; ++s) {
      OneStep();
      if (log.Count("begin") > 0) return s;
    }
    return 0;
  }
  // A box over the ground: `before` runs ahead of five still steps (the ground moved at
  // `moveAt`), `after` once they are done; the step of the box's first touch, both gone.
  template <typename Before, typename After>
  int FirstTouchOverGround(int moveAt, Before&& before, After&& after) {
    Node* ground = Box("ground", {0, 0}, {2, 2});
    Node* box = Box("box", {0.5f, 0.5f}, {2, 2});
    before(box);
    auto log = box->Add<wftest::ContactLog>();
    FiveStepsMovingAt(ground, moveAt);
    after(box);
    const int first = FirstTouch(*log);
    Destroy(ground);
    Destroy(box);
    Steps(1);
    return first;
  }
};

struct Marker : Component {};

TEST_F(Contact2DTest, TriggerReportsTheOthersTagToBothSides) {
  Node* catcher = Box("catcher", {0, 0}, {2, 1});
  catcher->SetTag("Mg_Player");
  catcher->Get<Collider2D>()->SetTrigger(true);
  auto catcherLog = catcher->Add<wftest::ContactLog>();
  Node* fruit = Circle("fruit", {0, 3}, 0.25f);
  fruit->SetTag("Mg_Object");
  Dynamic(fruit);
  auto fruitLog = fruit->Add<wftest::ContactLog>();
  Steps(60);  // falls through the trigger
  ASSERT_EQ(catcherLog->Count("overlap-begin"), 1);
  EXPECT_EQ(catcherLog->First("overlap-begin")->tag, "Mg_Object");
  EXPECT_EQ(catcherLog->First("overlap-begin")->other, "fruit");
  ASSERT_EQ(fruitLog->Count("overlap-begin"), 1);
  EXPECT_EQ(fruitLog->First("overlap-begin")->tag, "Mg_Player");
  EXPECT_EQ(catcherLog->Count("overlap-end"), 1);
  EXPECT_GT(catcherLog->Count("overlap-stay"), 0);
  EXPECT_EQ(catcherLog->Count("begin"), 0);  // a trigger makes no contact
  EXPECT_LT(fruit->Position().y, -1.0f);
}

TEST_F(Contact2DTest, ContactGivesTheOtherObjectAndTheImpact) {
  Node* ground = Box("04_07_LowerPlate", {0, 0}, {10, 1});
  ground->SetTag("Mg_Ground");
  Node* child = Node::Create("decor", ground);
  child->Add<Marker>();
  auto groundLog = ground->Add<wftest::ContactLog>();
  Node* ball = Circle("ball", {0, 2}, 0.5f);
  Body2D* body = Dynamic(ball);
  auto ballLog = ball->Add<wftest::ContactLog>();
  Steps(60);
  const auto* hit = ballLog->First("begin");
  ASSERT_NE(hit, nullptr);
  const Contact2D& c = hit->contact;
  EXPECT_EQ(c.name, "04_07_LowerPlate");
  EXPECT_EQ(c.tag, "Mg_Ground");
  EXPECT_EQ(c.node.Get(), ground);
  EXPECT_FALSE(c.body);  // the ground stands on a hidden static body
  EXPECT_EQ(c.own->node(), ball);
  EXPECT_NE(c.GetInChildren<Marker>(), nullptr);
  EXPECT_EQ(c.Get<Marker>(), nullptr);
  ASSERT_FALSE(c.points.empty());
  EXPECT_NEAR(c.points[0].y, 0.5f, 0.03f);
  EXPECT_NEAR(c.normal.y, -1.0f, 1e-3f);       // from the ball towards the ground
  EXPECT_GT(c.relativeVelocity.y, 3.0f);       // the ground rises to meet the falling ball
  const auto* seen = groundLog->First("begin");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->contact.body.Get(), body);
  EXPECT_NEAR(seen->contact.relativeVelocity.y, -c.relativeVelocity.y, 1e-5f);
  EXPECT_NEAR(seen->contact.normal.y, 1.0f, 1e-3f);
  // Resting: stay once per step, no end.
  EXPECT_EQ(ballLog->Count("end"), 0);
  const int stays = ballLog->Count("stay");
  const int steps = Steps(10);
  EXPECT_EQ(ballLog->Count("stay"), stays + steps);
}

TEST_F(Contact2DTest, ContactsNeedADynamicSide) {
  struct Case {
    BodyType2D mover;
    int begins;
  } cases[] = {{BodyType2D::Dynamic, 1}, {BodyType2D::Kinematic, 0}, {BodyType2D::Static, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mover));
    Node* wall = Box("wall", {0, 0}, {1, 1});
    Node* mover = Box("mover", {0.5f, 0}, {1, 1});
    Body2D* b = Dynamic(mover, 0.0f);
    b->SetType(c.mover);
    auto log = mover->Add<wftest::ContactLog>();
    Steps(3);
    EXPECT_EQ(log->Count("begin"), c.begins);
    Destroy(wall);
    Destroy(mover);
    RunFrames(1);
  }
}

TEST_F(Contact2DTest, DisablingAColliderEndsItsContactsSilently) {
  Box("ground", {0, 0}, {10, 1});
  Node* box = Box("box", {0, 1.05f}, {1, 1});
  Dynamic(box);
  auto log = box->Add<wftest::ContactLog>();
  Steps(10);
  ASSERT_EQ(log->Count("begin"), 1);
  box->Get<Collider2D>()->SetEnabled(false);
  Steps(5);
  EXPECT_EQ(log->Count("end"), 0);
}

TEST_F(Contact2DTest, PointOverlapFindsEveryColliderContainingThePoint) {
  Node* big = Box("big", {0, 0}, {4, 4});
  Node* trigger = Circle("trigger", {0.5f, 0}, 1.0f);
  trigger->Get<Collider2D>()->SetTrigger(true);
  Node* capsule = Node::Create("capsule");
  auto cap = capsule->Add<CapsuleCollider2D>();
  cap->SetSize({1, 3});  // circles of radius 0.5 at y = +-1, a box between
  Node* frog = Box("frog", {10, 0}, {1, 1});
  frog->Get<Collider2D>()->SetOffset({0, -0.75f});
  Node* off = Box("off", {0, 0}, {4, 4});
  off->Get<Collider2D>()->SetEnabled(false);
  struct Case {
    Vec2 p;
    std::vector<Node*> expect;
  } cases[] = {
      {{0.1f, 0.0f}, {big, trigger, capsule}},
      {{0.0f, 1.45f}, {big, capsule}},   // inside the upper cap
      {{0.45f, 1.45f}, {big}},           // beside the cap's curve
      {{1.9f, 1.9f}, {big}},
      {{9.0f, 9.0f}, {}},
      {{10.0f, -1.1f}, {frog}},  // inside the offset box
      {{10.0f, 0.0f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    auto found = World().PointOverlap(c.p);
    ASSERT_EQ(found.size(), c.expect.size());
    for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i]->node(), c.expect[i]);
  }
  EXPECT_NEAR(frog->Get<Collider2D>()->Bounds().center.y, -0.75f, 1e-5f);
  const Box3 b = cap->Bounds();
  EXPECT_NEAR(b.Size().x, 1.0f, 1e-5f);
  EXPECT_NEAR(b.Size().y, 3.0f, 1e-5f);
  capsule->SetEuler({0, 0, 90});
  EXPECT_NEAR(cap->Bounds().Size().x, 3.0f, 1e-4f);
  EXPECT_TRUE(cap->OverlapPoint({1.4f, 0.0f}));
  EXPECT_FALSE(cap->OverlapPoint({0.0f, 1.4f}));
}

TEST_F(Contact2DTest, BoxWithoutSizeTakesItFromTheSizeSource) {
  BoxCollider2D::SetSizeSource([](const Node& n) -> std::optional<Vec2> {
    if (n.Name() == "sprite") return Vec2(2.0f, 0.5f);
    return std::nullopt;
  });
  Node* sprite = Node::Create("sprite");
  auto a = sprite->Add<BoxCollider2D>();
  Node* plain = Node::Create("plain");
  auto b = plain->Add<BoxCollider2D>();
  EXPECT_EQ(a->Size(), Vec2(2.0f, 0.5f));
  EXPECT_EQ(b->Size(), Vec2(1.0f, 1.0f));
  BoxCollider2D::SetSizeSource(nullptr);
}

}  // namespace

// A body moved by code each frame (gravity 0), its collider on a child, touching a
// collider without a body that code slides along (as an animation would): one begin per
// first touch, with the other's tag, name and components, until the mover stops simulating.
TEST_F(Contact2DTest, CodeMovedBodyMeetsMovedColliderOncePerFirstTouch) {
  Node* leaf = Box("leaf", {2, 0}, {2, 0.3f});
  leaf->SetTag("Mg_Object");
  leaf->Add<Marker>();
  Node* mover = Node::Create("mover");
  mover->SetPosition({0, 0.6f, 0});
  Box("feet", {0, 0.6f}, {0.3f, 0.3f}, mover);
  Body2D* body = Dynamic(mover, 0.0f);
  auto log = mover->Add<wftest::ContactLog>();
  struct StopOnTouch : Component, ContactReceiver {
    void OnContactBegin(const Contact2D&) override { node()->Get<Body2D>()->SetSimulated(false); }
  };
  mover->Add<StopOnTouch>();
  // Down 0.05 per frame while the leaf slides left under it by 0.1.
  for (int f = 0; f < 30 && log->Count("begin") == 0; ++f) {
    mover->SetPosition(mover->Position() - Vec3(0, 0.05f, 0));
    leaf->SetPosition(leaf->Position() - Vec3(0.1f, 0, 0));
    RunFrames(1);
  }
  ASSERT_EQ(log->Count("begin"), 1);
  const auto* seen = log->First("begin");
  EXPECT_EQ(seen->other, "leaf");
  EXPECT_EQ(seen->tag, "Mg_Object");
  EXPECT_NE(seen->contact.Get<Marker>(), nullptr);
  EXPECT_EQ(seen->contact.body.Get(), nullptr);
  EXPECT_FALSE(body->Simulated());
  // Carried on with the leaf, it touches nothing again.
  mover->Reparent(leaf, true);
  for (int f = 0; f < 10; ++f) {
    leaf->SetPosition(leaf->Position() - Vec3(0.1f, 0, 0));
    RunFrames(1);
  }
  EXPECT_EQ(log->Count("begin"), 1);
  // Simulated again while still inside: a new first touch.
  body->SetSimulated(true);
  Steps(2);
  EXPECT_EQ(log->Count("begin"), 2);
}

// A sync that finds no node moved since the last one skips its walk; each kind of move
// after it reaches the next query and the next step.
TEST_F(Contact2DTest, QueriesSeeEachMoveAfterASyncThatFoundNothingToDo) {
  for (const wftest::NodeMove& c : wftest::MovesTo({5, 0, 0})) {
    SCOPED_TRACE(c.what);
    Node* holder = Node::Create("holder");
    Node* box = Box("box", {0, 0}, {1, 1}, holder);
    Steps(1);
    ASSERT_EQ(World().PointOverlap({0, 0}).size(), 1u);
    ASSERT_EQ(World().PointOverlap({0, 0}).size(), 1u);  // nothing moved in between
    c.move(box, holder);
    EXPECT_EQ(World().PointOverlap({5, 0}).size(), 1u);
    EXPECT_TRUE(World().PointOverlap({0, 0}).empty());
    Steps(2);
    EXPECT_EQ(World().PointOverlap({5, 0}).size(), 1u);
    Destroy(holder);
    Steps(1);
  }
}

namespace {

// A static body made dynamic where it overlaps a collider is paired at the end of its first
// step and touches from its second, as when nothing had moved, however long ago the world
// last moved a collider while nothing simulated; moved in the same frame, both meet in the
// first step.
TEST_F(Contact2DTest, BodyMadeDynamicTouchesWhenItsStepsPairIt) {
  struct Case {
    const char* what;
    int moveAt;  // still steps before the type change at which the ground moves; -1 never
    int firstTouch;
  };
  const Case cases[] = {
      {"nothing moved", -1, 2},
      {"moved three steps before", 3, 2},
      {"moved one step before", 1, 2},
      {"moved with the change", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Body2D* body = nullptr;
    const int first = FirstTouchOverGround(
        c.moveAt,
        [&](Node* box) {
          body = Dynamic(box, 0.0f);
          body->SetType(BodyType2D::Static);
        },
        [&](Node*) { body->SetType(BodyType2D::Dynamic); });
    EXPECT_EQ(first, c.firstTouch);
  }
}

}  // namespace

namespace {

// A body that comes to a world of colliders alone, where nothing could pair for a while
// however its colliders moved, pairs at the step it would in a world that had paired
// every move: static and made dynamic at once, or dynamic from the start.
TEST_F(Contact2DTest, BodyComingToAWorldOfCollidersAloneTouchesWhenItsStepsPairIt) {
  struct Case {
    const char* what;
    int moveAt;  // still steps before the body comes at which the ground moves; -1 never
    bool madeDynamic;  // comes static and is made dynamic at once, else comes dynamic
    int firstTouch;
  };
  const Case cases[] = {
      {"nothing moved, made dynamic", -1, true, 1},
      {"moved three steps before, made dynamic", 3, true, 1},
      {"moved with its coming, made dynamic", 0, true, 1},
      {"nothing moved, dynamic", -1, false, 1},
      {"moved one step before, dynamic", 1, false, 1},
      {"moved with its coming, dynamic", 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int first = FirstTouchOverGround(
        c.moveAt, [](Node*) {},
        [&](Node* box) {
          Body2D* body = Dynamic(box, 0.0f);
          if (c.madeDynamic) {
            body->SetType(BodyType2D::Static);
            body->SetType(BodyType2D::Dynamic);
          }
        });
    EXPECT_EQ(first, c.firstTouch);
  }
}

}  // namespace
