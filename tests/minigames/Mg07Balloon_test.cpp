// The cannon shot's balloons at 30 fps with 50 Hz physics steps: the rise and sway, the
// top, the spawner's first balloon and pauses, the rising factor, and hits by plain and
// strong shots.
#include <cmath>
#include <set>

#include "minigames/Mg07Balloon.h"
#include "minigames/Mg07BalloonManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Spawn.h"
#include "tests/minigames/Mg07Fixture.h"

namespace {
using mgtest::Mg07Test;

// Makes balloons straight from the manager and either runs frames or hands contacts to
// OnContactBegin, so most tests need neither cannon nor started game. The conveyor is stopped so
// that its towers stay out of the way. Balloons are held in Refs that turn empty once the balloon
// is destroyed, which is how the tests see that one has gone. The spawner test switches the
// manager on by itself, and the last test fires real shots from a started game.
class Mg07BalloonTest : public Mg07Test {
 protected:
  void SetUp() override {
    Mg07Test::SetUp();
    balloons = game->m_BalloonManager;
    ASSERT_TRUE(balloons);
    StopConveyor();
  }
  // The balloon's time grows by 0.02 s a step. Rounding matters: a float sum just under a whole
  // step would lose one if cut off.
  int Steps(const Mg07Balloon& b) const { return static_cast<int>(std::lround(b.m_NowTime / 0.02f)); }
  // A contact as the physics reports it: the other side a spawned object with that tag.
  engine::physics2d::Contact2D Hit(const char* tmpl, const char* tag = MgCommon::TAG_OBJ) {
    // Without a template the node has the tag but no bullet component, which the hit test needs to
    // tell the two apart.
    engine::Node* n = tmpl ? engine::Spawn(engine::TemplateRef{tmpl}) : engine::Node::Create("Thing");
    n->SetTag(tag);
    engine::physics2d::Contact2D c;
    c.node = engine::Ref<engine::Node>(n);
    c.tag = tag;
    return c;
  }
  engine::Ref<Mg07BalloonManager> balloons;
};

TEST_F(Mg07BalloonTest, ABalloonRisesAndSwaysOnEveryPhysicsStep) {
  engine::Ref<Mg07Balloon> b(balloons->CreateBalloon());
  ASSERT_TRUE(b);
  EXPECT_FLOAT_EQ(b->m_MoveRatio, 1.0f);
  RunFrames(1);
  const int s0 = Steps(*b);
  const glm::vec3 p0 = b->node()->Position();
  // At 30 fps and 50 Hz three frames hold five steps, so 150 steps fall exactly on 90 frames and
  // the count is not jumped over.
  RunUntil([&] { return Steps(*b) - s0 >= 150; }, 200);
  ASSERT_EQ(Steps(*b) - s0, 150);
  // The sway of a step depends on the balloon's own step number, so the sum goes on from s0 + 1
  // and not from 1.
  double sway = 0;
  for (int k = s0 + 1; k <= s0 + 150; ++k) sway += 0.01 * std::sin(0.02 * k);
  const glm::vec3 p = b->node()->Position();
  // 150 steps at factor 1 rise 0.015 each, which makes 2.25.
  EXPECT_NEAR(p.y - p0.y, 2.25f, 1e-3f);
  EXPECT_NEAR(p.x - p0.x, sway, 1e-3f);
  double fromStart = 0;  // the same sum from the balloon's first step
  for (int k = 1; k <= 150; ++k) fromStart += 0.01 * std::sin(0.02 * k);
  EXPECT_NEAR(fromStart, 0.996, 0.001);
}

TEST_F(Mg07BalloonTest, ABalloonLeavesAtTheTopAfterItsStepsAndOnlyOnce) {
  // The way to the top is 7 units: 467 * 0.015 = 7.005 while 466 steps give 6.99, and at factor
  // 2.5 a step is 0.0375, so 187 steps give 7.0125.
  struct Case {
    float factor;
    int steps;
  } cases[] = {{1.0f, 467}, {2.5f, 187}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    engine::Ref<Mg07Balloon> b(balloons->CreateBalloon());
    b->m_MoveRatio = c.factor;
    int last = 0;
    for (int f = 0; f < 600 && b; ++f) {
      // Read before the frame, since afterwards the balloon may be gone. A frame holds at most two
      // steps, hence a last reading one or two below the full count.
      last = Steps(*b);
      RunFrames(1);
    }
    EXPECT_FALSE(b);
    EXPECT_LT(last, c.steps);
    EXPECT_GE(last, c.steps - 2);
  }
  // Burst just under the top: the delayed end and the top's end are one.
  engine::Ref<Mg07Balloon> b(balloons->CreateBalloon());
  b->node()->SetPosition({-1.0f, 3.4f, 0.0f});
  RunFrames(1);
  for (int i = 0; i < 3; ++i) b->OnContactBegin(Hit("prf_04_07_Bullet"));
  EXPECT_TRUE(b->isDestroy);
  RunFrames(10);
  // Either it still rises while bursting or it has gone already, in which case 4.0 stands in and
  // the check passes.
  EXPECT_GT(b ? b->node()->Position().y : 4.0f, 3.5f);
  RunFrames(30);
  EXPECT_FALSE(b);
  EXPECT_EQ(Lines("mg07 balloon pop"), 1);
}

TEST_F(Mg07BalloonTest, TheFirstBalloonComesThreeSecondsIntoPlayOutsideTheFever) {
  for (bool fever : {false, true}) {
    SCOPED_TRACE(fever);
    balloons->m_NowTime = Mg07BalloonManager::kFirstWait;
    balloons->m_IsStart = true;
    // The list may still hold the balloon of the first pass, so growth is measured and not the
    // size itself.
    const size_t before = balloons->m_BallonList.size();
    int frame = 0;
    for (; frame < 600 && balloons->m_BallonList.size() == before; ++frame) {
      // The fever covers 300 frames in which the wait stands still, so the 90 frames of waiting
      // end at frame 390.
      balloons->SetFever(fever && frame >= 30 && frame < 330);  // 1 s to 11 s
      RunFrames(1);
    }
    EXPECT_NEAR(frame, fever ? 390 : 90, 1);
    balloons->m_IsStart = false;
  }
}

TEST_F(Mg07BalloonTest, PausesAreTheCurvePlusZeroToThreeAndFactorsFollowThePlayTime) {
  // Half of the 180 s, so the curve is read at 0.5 and the rising factor is 2.
  T().m_TotalTime = 90.0f;
  const float base = balloons->m_CreateCurve.Evaluate(0.5f);
  std::set<int> extras;
  for (int i = 0; i < 2000; ++i) {
    const float extra = balloons->NextWait() - base;
    EXPECT_NEAR(extra, std::round(extra), 1e-4f);
    extras.insert(static_cast<int>(std::lround(extra)));
  }
  EXPECT_EQ(extras, (std::set<int>{0, 1, 2, 3}));
  EXPECT_FLOAT_EQ(balloons->CreateBalloon()->m_MoveRatio, 2.0f);
  // 400 / 180 would be about 2.2; the pause must still match the curve's end plus 0 to 3.
  T().m_TotalTime = 400.0f;  // the curve's ratio stops at 1
  const float late = balloons->NextWait() - balloons->m_CreateCurve.Evaluate(1.0f);
  EXPECT_TRUE(late >= -1e-4f && late <= 3.0001f);
}

TEST_F(Mg07BalloonTest, PlainShotsPopOnTheThirdHitStrongOnesOnTheSecond) {
  // A plain bullet takes 1 and a strong one 2 from three points, so the second strong hit has only
  // one point left to take.
  struct Case {
    const char* bullet;
    int hits;
  } cases[] = {{"prf_04_07_Bullet", 3}, {"prf_04_07_StrongBullet", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bullet);
    engine::Ref<Mg07Balloon> b(balloons->CreateBalloon());
    for (int i = 1; i <= c.hits; ++i) {
      // Asked before every hit, so a balloon that breaks too early fails as well.
      EXPECT_FALSE(b->IsBroken()) << i;
      b->OnContactBegin(Hit(c.bullet));
    }
    EXPECT_TRUE(b->IsBroken());
    EXPECT_FALSE(b->m_Colider->enabled());
    EXPECT_TRUE(b->m_BreakAnim->enabled());
  }
  engine::Ref<Mg07Balloon> b(balloons->CreateBalloon());
  EXPECT_FALSE(b->m_BreakAnim->enabled());
  for (int i = 0; i < 5; ++i) b->OnContactBegin(Hit(nullptr));  // tagged, no bullet
  EXPECT_EQ(b->m_Hp, Mg07Balloon::kHp);
}

TEST_F(Mg07BalloonTest, AStrongShotLeavesAsFastAndKeepsMoreAfterABalloon) {
  StartGame();
  StopConveyor();
  float speed[2] = {0, 0}, after[2] = {0, 0};
  for (int strong = 0; strong < 2; ++strong) {
    WaitReady();
    // The strong bullet takes the place of the loaded one, so this comes after the reload and
    // before the shot is remembered.
    if (strong) canon->CreateStrongBullet();
    canon->LookAt({-1.0f, 0.0f, 0.0f});
    engine::Ref<engine::Node> shot = canon->m_Bullet;
    // A balloon standing in the line of fire.
    engine::Ref<Mg07Balloon> b(balloons->CreateBalloon());
    // Factor 0 keeps the balloon from rising out of the line of fire.
    b->m_MoveRatio = 0.0f;
    b->node()->SetPosition({-3.0f, shot->Position().y, 0.0f});
    RunFrames(1);
    ASSERT_TRUE(canon->Shot(1.0f));
    auto* body = shot->Get<engine::physics2d::Body2D>();
    // Taken before a physics step runs, so it is the speed at the muzzle; the one after 12 frames
    // includes the hit.
    speed[strong] = glm::length(body->Velocity());
    RunFrames(12);
    after[strong] = shot ? body->Velocity().x : 0.0f;
    // Shows that the balloon was really struck; one already gone counts as 0 points.
    EXPECT_LT(b ? b->m_Hp : 0, Mg07Balloon::kHp);
    if (b) engine::Destroy(b->node());
  }
  EXPECT_NEAR(speed[1], speed[0], 1e-3f);
  EXPECT_GT(after[1], after[0]);
}

}  // namespace
