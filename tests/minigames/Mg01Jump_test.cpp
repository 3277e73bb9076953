// The frog jump's frog: the per-frame arc, the drag power, landings and falls against a
// leaf carried at a chosen offset, the depth of frogs sharing a leaf, rain and the
// power-up's growth of the current frog.
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "tests/minigames/Mg01Fixture.h"

namespace {
using mgtest::Mg01Test;
using FStep = Mg01FrogController::eSTEP_LIST;
using Type = Mg01ItemData::eTYPE_LIST;

TEST(Mg01Power, QuarterOfTheWidthEitherWayIsFullPower) {
  const float fractions[] = {0.0f, 1.0f / 16, 1.0f / 8, 1.0f / 4, 1.0f / 2};
  const float powers[] = {0.0f, 0.25f, 0.5f, 1.0f, 1.0f};
  for (float width : {1280.0f, 2048.0f}) {
    for (int i = 0; i < 5; ++i) {
      const float d = fractions[i] * width;
      EXPECT_FLOAT_EQ(Mg01Main::DragPower(600, 600 + d, width), powers[i]) << width << " " << fractions[i];
      EXPECT_FLOAT_EQ(Mg01Main::DragPower(600, 600 - d, width), powers[i]) << width << " " << fractions[i];
    }
  }
  EXPECT_EQ(Mg01Main::DragPower(0, 100, 0), 0.0f);
}

TEST_F(Mg01Test, ArcIsFrameExact) {
  StartGame();
  engine::Ref<Mg01FrogController> frog(ReadyFrog());
  ASSERT_TRUE(frog);
  ASSERT_EQ(frog->m_eStep, FStep::IDLE);
  const glm::vec3 start = frog->node()->Position();
  ASSERT_TRUE(frog->Jump(1.0f));  // u = 0.4, s = 0.35
  RunFrames(9);                   // ten moves with the first
  EXPECT_NEAR(frog->node()->Position().y - start.y, 2.2f, 1e-4f);
  EXPECT_NEAR(frog->node()->Position().x - start.x, 3.5f, 1e-4f);
  EXPECT_FALSE(frog->Jump(1.0f));  // only from IDLE
  RunFrames(11);
  EXPECT_NEAR(frog->node()->Position().y, start.y, 1e-4f);
  EXPECT_EQ(Lines("mg01 jump power 1.00"), 1);
}

TEST_F(Mg01Test, PowerZeroJumpsUpPointTwoAndAsidePointOne) {
  StartGame();
  engine::Ref<Mg01FrogController> frog(ReadyFrog());
  const glm::vec3 start = frog->node()->Position();
  ASSERT_TRUE(frog->Jump(0.0f));
  EXPECT_NEAR(frog->node()->Position().y - start.y, 0.2f, 1e-5f);
  EXPECT_NEAR(frog->node()->Position().x - start.x, 0.1f, 1e-5f);
  RunFrames(1);
  EXPECT_NEAR(frog->node()->Position().y - start.y, 0.38f, 1e-5f);
  EXPECT_EQ(Lines("mg01 jump power 0.00"), 1);
}

// Through the game's touch reading at two screen widths: a release at the start jumps
// with power 0, a quarter-width drag either way with power 1.
TEST_F(Mg01Test, DragsThroughTheTouchTrackerSetThePower) {
  for (int width : {1280, 2048}) {
    SCOPED_TRACE(width);
    engine::render::Screen::SetSize(width, width * 9 / 16);
    StartGame();
    RunFrames(2);
    const float w = static_cast<float>(width);
    struct Drag {
      float dx;
      const char* line;
    } drags[] = {{0.0f, "mg01 jump power 0.00"}, {-w / 4, "mg01 jump power 1.00"}, {w / 4, "mg01 jump power 1.00"},
                 {w / 16, "mg01 jump power 0.25"}};
    for (const Drag& d : drags) {
      trace.clear();
      ASSERT_TRUE(RunUntil([&] { return game->m_eStep == Mg01Main::eSTEP_LIST::MAIN && game->m_FrogController &&
                                        game->m_FrogController->m_eStep == FStep::IDLE; },
                           60));
      const engine::Vec2 from{w / 2, 300};
      engine::input::Touches::InjectPress(0, from);
      RunFrames(1);
      engine::input::Touches::InjectMove(0, from + engine::Vec2(d.dx, 0));
      RunFrames(2);
      engine::input::Touches::InjectRelease(0, from + engine::Vec2(d.dx, 0));
      RunFrames(2);
      EXPECT_EQ(Lines(d.line), 1) << d.dx;
    }
    TearDown();
    SetUp();
  }
}

struct LandingRow {
  float offset;
  bool lands;
};

TEST_F(Mg01Test, LandsWithinOneOfTheLeafsCentreElseFallsBySide) {
  for (LandingRow row : {LandingRow{0.9f, true}, LandingRow{-0.9f, true}, LandingRow{1.1f, false}}) {
    SCOPED_TRACE(row.offset);
    StartGame();
    engine::Ref<Mg01FrogController> frog(ReadyFrog());
    const float y0 = frog->node()->Position().y;
    engine::Node* leaf = StillLeaf({20.0f, y0 - 0.3f});
    ASSERT_TRUE(frog->Jump(0.5f));
    CarryLeafUnder(frog, leaf, row.offset);
    ASSERT_TRUE(frog);
    if (row.lands) {
      EXPECT_EQ(frog->m_eStep, FStep::IDLE);
      EXPECT_EQ(frog->node()->Parent(), leaf);
      EXPECT_NEAR(frog->node()->Position().y, leaf->Position().y + 0.3f, 1e-4f);
      EXPECT_EQ(Lines("mg01 land item NONE"), 1);
    } else {
      EXPECT_EQ(frog->m_eStep, FStep::FALL_WAIT);
      EXPECT_EQ(Lines("mg01 fall side"), 1);
      RunFrames(4);  // 0.1 s down to the water, then gone 0.15 s later
      EXPECT_TRUE(!frog || frog->node()->Position().y == Mg01FrogController::FALL_POS_Y);
      RunFrames(6);
      EXPECT_FALSE(frog);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(Mg01Test, BelowTheWaterLevelTheFrogStopsThereAndFalls) {
  StartGame();
  engine::Ref<Mg01FrogController> frog(ReadyFrog());
  ASSERT_TRUE(frog->Jump(0.0f));
  ASSERT_TRUE(RunUntil([&] { return frog->m_eStep != FStep::JUMP; }, 40));
  EXPECT_FLOAT_EQ(frog->node()->Position().y, Mg01FrogController::FALL_POS_Y);
  RunFrames(2);
  EXPECT_FLOAT_EQ(frog->node()->Position().y, Mg01FrogController::FALL_POS_Y);  // the routine has ended
  RunFrames(4);
  EXPECT_EQ(Lines("mg01 fall water"), 1);
  EXPECT_FALSE(frog);  // destroyed after its splash
}

TEST_F(Mg01Test, ASecondFrogOnALeafLiesOneHundredthBelowTheFirst) {
  StartGame();
  engine::Ref<Mg01FrogController> first(ReadyFrog());
  const float y0 = first->node()->Position().y;
  engine::Node* leaf = StillLeaf({20.0f, y0 - 0.3f});
  // Through the game, so the next frog is taken as in play.
  ASSERT_TRUE(first->Jump(0.5f));
  game->m_eStep = Mg01Main::eSTEP_LIST::JUMP_WAIT;
  game->m_WaitTime = Mg01Main::kNextFrogWait;
  CarryLeafUnder(first, leaf, 0.4f);
  ASSERT_EQ(first->node()->Parent(), leaf);
  ASSERT_TRUE(RunUntil([&] { return game->m_FrogController && game->m_FrogController.Get() != first.Get() &&
                                    game->m_FrogController->m_eStep == FStep::IDLE; },
                       60));
  engine::Ref<Mg01FrogController> second = game->m_FrogController;
  leaf->SetPosition({30.0f, leaf->Position().y, 0.0f});
  RunFrames(1);
  ASSERT_TRUE(second->Jump(0.5f));
  CarryLeafUnder(second, leaf, -0.4f);
  ASSERT_EQ(second->node()->Parent(), leaf);
  EXPECT_NEAR(second->node()->LocalPosition().z, first->node()->LocalPosition().z - 0.01f, 1e-5f);
}

TEST_F(Mg01Test, RainFellsOnlyAFrogThatTouchesItWhileJumping) {
  StartGame();
  engine::Ref<Mg01FrogController> frog(ReadyFrog());
  const float y0 = frog->node()->Position().y;
  Mg01RainManager* rain = game->m_RainManager.Get();
  // Landed on a leaf below the third rain: the rain comes and the frog stays.
  engine::Node* leaf = StillLeaf({20.0f, y0 - 0.3f});
  ASSERT_TRUE(frog->Jump(1.0f));
  CarryLeafUnder(frog, leaf, 0.0f);
  ASSERT_EQ(frog->m_eStep, FStep::IDLE);
  leaf->SetPosition({4.6f, leaf->Position().y, 0.0f});
  RunFrames(1);
  rain->AppearRain(Mg01RainManager::ePOS_LIST::POS2);
  RunFrames(5);
  EXPECT_EQ(frog->m_eStep, FStep::IDLE);
  EXPECT_EQ(Lines("mg01 fall rain"), 0);
  // Drawn while the next frog is in the air on its way through the first rain.
  game->m_eStep = Mg01Main::eSTEP_LIST::JUMP_WAIT;
  ASSERT_TRUE(RunUntil([&] { return game->m_FrogController && game->m_FrogController.Get() != frog.Get() &&
                                    game->m_FrogController->m_eStep == FStep::IDLE; },
                       60));
  engine::Ref<Mg01FrogController> next = game->m_FrogController;
  ASSERT_TRUE(next->Jump(1.0f));
  RunFrames(2);
  rain->AppearRain(Mg01RainManager::ePOS_LIST::POS0);
  ASSERT_TRUE(RunUntil([&] { return !next || next->m_eStep != FStep::JUMP; }, 30));
  EXPECT_EQ(Lines("mg01 fall rain"), 1);
}

struct GrowRow {
  int landFrame;  // frames after the jump when the leaf comes under the frog
  bool jumperGrows;
};

TEST_F(Mg01Test, APowerUpGrowsTheCurrentFrog) {
  for (GrowRow row : {GrowRow{12, true}, GrowRow{20, false}}) {
    SCOPED_TRACE(row.landFrame);
    StartGame();
    engine::Ref<Mg01FrogController> jumper(ReadyFrog());
    engine::Node* leaf = StillLeaf({30.0f, 0.0f}, Type::POWUP, true);
    // As a release in MAIN does: the jump, then 0.5 s until the next frog is taken.
    ASSERT_TRUE(jumper->Jump(0.0f));
    game->m_eStep = Mg01Main::eSTEP_LIST::JUMP_WAIT;
    game->m_WaitTime = Mg01Main::kNextFrogWait;
    RunFrames(row.landFrame);
    const glm::vec3 p = jumper->node()->Position();
    leaf->SetPosition({p.x, p.y - 0.32f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return jumper->m_eStep != FStep::JUMP; }, 10));
    ASSERT_EQ(jumper->node()->Parent(), leaf);
    EXPECT_EQ(Lines("mg01 land item POWUP"), 1);
    EXPECT_EQ(jumper->m_IsBig, row.jumperGrows);
    EXPECT_NEAR(jumper->node()->LocalScale().x, 1.0f, 1e-5f);  // a landing frog does not show it
    ASSERT_TRUE(RunUntil([&] { return game->m_FrogController.Get() != jumper.Get(); }, 30));
    engine::Ref<Mg01FrogController> next = game->m_FrogController;
    RunFrames(12);
    EXPECT_EQ(next->m_IsBig, !row.jumperGrows);
    EXPECT_NEAR(next->node()->LocalScale().x, row.jumperGrows ? 1.0f : 2.0f, 1e-5f);
    TearDown();
    SetUp();
  }
}

}  // namespace
