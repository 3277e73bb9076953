// The sweets catch's catcher: catches by size and animation state as one table, a hit at
// any size, the freeze while it grows, the arrows, and the retry's reset of its size.
#include <functional>

#include "platform/input/InputSystem.h"
#include "platform/render/SpriteView.h"
#include "tests/minigames/Mg02Fixture.h"

namespace {
using mgtest::Mg02Test;
using PState = Mg02PlayerManager::eSTATE_LIST;
using Size = Mg02PlayerManager::eSIZE_LIST;
using Type = Mg02FallObjBase::eTYPE_LIST;

struct CatchRow {
  const char* name;
  Size size;
  bool growing;  // a growth already runs
  int entry;     // -1: the ice
  int scoreGain;
  bool growthSound;
  Size sizeAfter;
  bool scaling;  // a growth or stun runs afterwards
};

TEST_F(Mg02Test, CatchesFollowSizeAndAnimation) {
  const CatchRow rows[] = {
      {"sweet", Size::NORMAL, false, 0, 10, false, Size::NORMAL, false},
      {"big sweet grows", Size::NORMAL, false, 2, 30, true, Size::MIDDLE, true},
      {"big sweet at BIG", Size::BIG, false, 2, 30, false, Size::BIG, false},
      {"power-up at BIG", Size::BIG, false, 5, 0, false, Size::BIG, false},
      {"power-up grows to BIG", Size::NORMAL, false, 5, 0, true, Size::BIG, true},
      {"big sweet while growing", Size::MIDDLE, true, 2, 30, true, Size::MIDDLE, true},
      {"ice while growing", Size::MIDDLE, true, -1, 0, false, Size::MIDDLE, true},
      {"ice at BIG", Size::BIG, false, -1, 0, false, Size::NORMAL, true},
  };
  for (const CatchRow& r : rows) {
    SCOPED_TRACE(r.name);
    StartGame();
    CatcherOut();
    chara->m_eSize = r.size;
    if (r.growing) {
      chara->m_eSize = Size::NORMAL;
      chara->ChangeState(PState::SCALE);  // NORMAL -> MIDDLE, one second
      RunFrames(1);
    }
    sound->StopSE(0.0f);
    RunFrames(1);
    const int score = game->m_NumScore;
    Catch(r.entry < 0 ? MakeIce() : MakeEntry(r.entry));
    EXPECT_EQ(game->m_NumScore - score, r.scoreGain);
    EXPECT_EQ(Playing("snd_04_02_se_Scale") > 0, r.growthSound);
    EXPECT_EQ(chara->m_eSize, r.sizeAfter);
    EXPECT_EQ(chara->m_IsScale, r.scaling);
    TearDown();
    SetUp();
  }
}

TEST_F(Mg02Test, AHitAtAnySizeReturnsToNormalSizeAndLimits) {
  for (int entry : {2, 5}) {  // MIDDLE by a big sweet, BIG by a power-up
    SCOPED_TRACE(entry);
    StartGame();
    CatcherOut();
    Catch(MakeEntry(entry));
    ASSERT_TRUE(RunUntil([&] { return !chara->m_IsScale; }, 40));
    EXPECT_NE(chara->m_eSize, Size::NORMAL);
    EXPECT_LT(chara->m_RightX, 5.7f);
    Catch(MakeIce());
    EXPECT_EQ(chara->m_eSize, Size::NORMAL);
    EXPECT_FLOAT_EQ(chara->m_LeftX, -5.7f);
    EXPECT_FLOAT_EQ(chara->m_RightX, 5.7f);
    // Back to scale 1 after a second, free once the stun's states have played.
    ASSERT_TRUE(RunUntil([&] { return !chara->m_IsScale; }, 90));
    EXPECT_NEAR(chara->node()->LocalScale().y, 1.0f, 1e-5f);
    EXPECT_EQ(chara->m_eNowState, PState::IDLE);
    TearDown();
    SetUp();
  }
}

TEST_F(Mg02Test, WhileTheCatcherScalesThrowersAndObjectsStandButTheTimerRuns) {
  StartGame();
  CatcherOut();
  RunFrames(30);
  Mg02FallObjBase* falling = MakeEntry(0);
  falling->m_IsPause = false;
  RunFrames(12);  // resting 0.3 s, then falling
  ASSERT_EQ(falling->m_eState, Mg02FallObjBase::eSTATE_LIST::FALL);
  Catch(MakeEntry(2));  // a growth: one second
  RunFrames(1);
  const float y = falling->node()->Position().y;
  std::vector<Mg02ThrowChara::eSTATE_LIST> states;
  for (auto& t : game->m_ThrowCharaList) states.push_back(t->m_eState);
  const float clock = T().GetNowTime();
  const int throws = Lines("mg02 throw ");
  RunFrames(20);
  EXPECT_TRUE(chara->m_IsScale);
  EXPECT_EQ(falling->node()->Position().y, y);
  for (size_t i = 0; i < states.size(); ++i) EXPECT_EQ(game->m_ThrowCharaList[i]->m_eState, states[i]);
  EXPECT_EQ(Lines("mg02 throw "), throws);
  EXPECT_NEAR(T().GetNowTime(), clock - 20.0f / 30.0f, 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return !chara->m_IsScale; }, 20));
  RunFrames(2);
  EXPECT_LT(falling->node() ? falling->node()->Position().y : -10.0f, y);
}

TEST_F(Mg02Test, WalkingNeedsAHeldArrowAndReleasingOneKeepsTheOther) {
  StartGame();
  CatcherOut();
  Mg02TouchArrow* left = engine::FindActiveByName("04_02_SweetsCatch/Btn_ArrowL")->Get<Mg02TouchArrow>();
  Mg02TouchArrow* right = engine::FindActiveByName("04_02_SweetsCatch/Btn_ArrowR")->Get<Mg02TouchArrow>();
  engine::ui::PointerEventData e;
  left->OnPointerDown(e);
  right->OnPointerDown(e);
  EXPECT_EQ(game->m_eArrowState, PState::WALK_R);
  left->OnPointerUp(e);  // not the state the game holds
  EXPECT_EQ(game->m_eArrowState, PState::WALK_R);
  // Without a touch the catcher stands.
  const float x = chara->node()->LocalPosition().x;
  RunFrames(5);
  EXPECT_EQ(chara->node()->LocalPosition().x, x);
  // With the touch held it walks right by its step each frame.
  engine::input::Touches::InjectPress(0, {900, 100});
  RunFrames(5);
  EXPECT_GT(chara->node()->LocalPosition().x, x + 3 * chara->m_MoveSize);
  EXPECT_EQ(game->m_ArrowR->GetColor().r, 0.5f);
  EXPECT_EQ(game->m_ArrowL->GetColor().r, 1.0f);
  right->OnPointerExit(e);
  EXPECT_EQ(game->m_eArrowState, PState::IDLE);
  engine::input::Touches::InjectRelease(0, {900, 100});
  RunFrames(2);
}

TEST_F(Mg02Test, ARetryBringsABigCatcherBackToNormalSizeAndLimits) {
  StartGame();
  CatcherOut();
  Catch(MakeEntry(5));
  ASSERT_TRUE(RunUntil([&] { return !chara->m_IsScale; }, 40));
  ASSERT_EQ(chara->m_eSize, Size::BIG);
  game->AddScore(50, 2);
  game->Retry();
  EXPECT_EQ(chara->m_eSize, Size::NORMAL);
  EXPECT_FLOAT_EQ(chara->m_RightX, 5.7f);
  EXPECT_EQ(chara->node()->LocalScale(), engine::Vec3(1.0f));
  EXPECT_EQ(chara->node()->Position().y, chara->m_DefaultPosY);
  EXPECT_EQ(game->m_NumScore, 0);
  EXPECT_EQ(game->m_eLevel, Mg02Main::eLEVEL_LIST::_0);
}

}  // namespace
