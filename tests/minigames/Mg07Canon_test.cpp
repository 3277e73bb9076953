// The cannon shot's aiming and firing through the touch tracker on a 1280-pixel screen:
// drags to the right, short and quarter-width drags, a release during the reload, the
// barrel's limits and the bullet's speed after a shot.
#include <cmath>
#include <string>

#include "platform/math/Quat.h"
#include "tests/minigames/Mg07Fixture.h"

namespace {
using mgtest::Mg07Test;
constexpr float kWidth = 1280.0f;

class Mg07CanonTest : public Mg07Test {
 protected:
  void SetUp() override {
    Mg07Test::SetUp();
    engine::render::Screen::SetSize(static_cast<int>(kWidth), 720);
    StartGame();
    StopConveyor();
    WaitReady();
  }
  engine::physics2d::Body2D* LastBullet() {
    engine::physics2d::Body2D* last = nullptr;
    for (Mg07Bullet* b : engine::FindAll<Mg07Bullet>()) {
      if (b->node()->Parent() == nullptr) last = b->node()->Get<engine::physics2d::Body2D>();
    }
    return last;
  }
  const engine::Vec2 from{900.0f, 400.0f};
};

TEST_F(Mg07CanonTest, ADragToTheRightHidesTheGuideTurnsAndFiresNothing) {
  const float angle = canon->Angle();
  Drag(from, {200.0f, -60.0f}, 4, false);
  EXPECT_FALSE(game->NaviShown());
  engine::input::Touches::InjectRelease(0, from + engine::Vec2(200.0f, -60.0f));
  RunFrames(2);
  EXPECT_FALSE(game->NaviShown());
  EXPECT_FLOAT_EQ(canon->Angle(), angle);
  EXPECT_EQ(Lines("mg07 shot "), 0);
  EXPECT_EQ(canon->m_eStep, CStep::SHOT_READY);
}

TEST_F(Mg07CanonTest, ShortDragsFireAtLeastAFifthAndAQuarterWidthFiresFull) {
  Drag(from, {-25.0f, 0.0f}, 4, false);
  EXPECT_TRUE(game->NaviShown());
  EXPECT_NEAR(NaviArrowHeight(), 25.0f / kWidth * 4.0f, 1e-4f);  // 0.078, no lower bound
  engine::input::Touches::InjectRelease(0, from + engine::Vec2(-25.0f, 0.0f));
  RunFrames(1);
  EXPECT_FALSE(game->NaviShown());
  EXPECT_EQ(Lines("mg07 shot power 0.20 angle 0.0"), 1);
  WaitReady();
  Drag(from, {-kWidth / 4.0f, 0.0f});
  EXPECT_EQ(Lines("mg07 shot power 1.00 angle 0.0"), 1);
  WaitReady();
  Drag(from, {-kWidth / 2.0f, -kWidth / 4.0f}, 4, false);
  EXPECT_NEAR(NaviArrowHeight(), 1.0f, 1e-5f);
  // The guide grows along the barrel, where the shot will go.
  const engine::Vec3 along = game->m_Navi->m_Arrow->Position() - game->m_Navi->node()->Position();
  EXPECT_NEAR(glm::dot(glm::normalize(along), canon->m_MoveVec), 1.0f, 1e-4f);
}

TEST_F(Mg07CanonTest, AReleaseDuringTheReloadAimsButFiresNothing) {
  Drag(from, {-200.0f, 0.0f});
  ASSERT_EQ(Lines("mg07 shot "), 1);
  ASSERT_NE(canon->m_eStep, CStep::SHOT_READY);
  Drag(from, {-200.0f, -60.0f}, 2);
  EXPECT_EQ(canon->m_eStep, CStep::WAIT);
  EXPECT_EQ(Lines("mg07 shot "), 1);
  EXPECT_NEAR(canon->Angle(), std::atan2(60.0f, 200.0f) * 180.0f / 3.14159265f, 0.05f);
}

TEST_F(Mg07CanonTest, TheBarrelIsHeldBetweenThirtyDownAndFortyUp) {
  Drag(from, {-100.0f, -100.0f});  // 45 degrees down-left: the shot goes 45 up, held at 40
  EXPECT_EQ(Lines("mg07 shot power 0.44 angle 40.0"), 1) << trace.back();
  engine::physics2d::Body2D* b = LastBullet();
  ASSERT_TRUE(b);
  EXPECT_NEAR(std::atan2(b->Velocity().y, b->Velocity().x) * 180.0f / 3.14159265f, 40.0f, 0.05f);
  WaitReady();
  Drag(from, {-100.0f, 100.0f});  // 45 degrees up-left: 45 down, held at 30 down
  EXPECT_NEAR(canon->Angle(), 330.0f, 1e-3f);
  EXPECT_EQ(Lines("angle 330.0"), 1);
}

TEST_F(Mg07CanonTest, ABulletLeavesAtTheShotPowerOverItsMass) {
  ASSERT_TRUE(canon->Shot(1.0f));
  EXPECT_FALSE(canon->Shot(1.0f));  // nothing loaded until the reload
  engine::physics2d::Body2D* b = LastBullet();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Type(), engine::physics2d::BodyType2D::Dynamic);
  EXPECT_NEAR(glm::length(b->Velocity()), canon->m_ShotPower / b->Mass(), 1e-4f);
  // It leaves the play band and is gone.
  engine::Ref<engine::Node> n(b->node());
  RunUntil([&] { return !n; }, 300);
  EXPECT_FALSE(n);
}

}  // namespace
