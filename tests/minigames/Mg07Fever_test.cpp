// The cannon shot's power-up and fever: a strong bullet replacing the loaded one in place,
// one loaded when none is, the fever's automatic strong shots every 14 frames with the
// release only aiming, the balloons held back and blown up, the chain loops, and nothing
// after time-up.
#include <string>

#include "framework/zorvUtilSoundPlayer.h"
#include "minigames/Mg07Balloon.h"
#include "minigames/Mg07BalloonManager.h"
#include "platform/audio/Source.h"
#include "platform/scene/Spawn.h"
#include "tests/minigames/Mg07Fixture.h"

namespace {
using mgtest::Mg07Test;
using Item = Mg07ItemBase::eTYPE_LIST;

// Starts a real run with a loaded cannon and a stopped conveyor, then hands items to the game
// without having to shoot them. The game passes a power-up to the cannon and a fever to the
// conveyor, cannon, balloon manager and chain sound, so the tests look at all of these. The loaded
// bullet's attack points tell a plain one, 1, from a strong one, 2. Shots and items are counted by
// their trace lines.
class Mg07FeverTest : public Mg07Test {
 protected:
  void SetUp() override {
    Mg07Test::SetUp();
    engine::render::Screen::SetSize(1280, 720);
    StartGame();
    StopConveyor();
    WaitReady();
  }
  // An item of the conveyor's template handed to the game as a hit would.
  void Take(const engine::TemplateRef& t) {
    engine::Node* n = engine::Spawn(t);
    n->SetPosition({2.0f, 0.0f, 0.0f});
    // The item exists only for this call and is destroyed right after it, so what the tests see
    // later is the game's own doing.
    game->ItemGetEvent(*n->Get<Mg07ItemBase>());
    engine::Destroy(n);
  }
  int Attack() const {
    const engine::Node* b = canon->m_Bullet.Get();
    // 0 means that nothing is loaded, which neither kind of bullet gives.
    return b ? b->Get<Mg07Bullet>()->m_AttackPoint : 0;
  }
  std::string ChainClip() const {
    const auto& p = game->m_ChainSoundPlayer;
    const engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
    return s && s->IsPlaying() && s->GetClip() ? zorvUtil::SoundManager::ClipName(s->GetClip()) : "";
  }
};

TEST_F(Mg07FeverTest, APowerUpDuringTheSlideReplacesTheBulletInPlaceOnce) {
  ASSERT_TRUE(canon->Shot(1.0f));
  // By now the next bullet is loaded and on its way from the load position to 2.0, which the two
  // range checks confirm.
  RunFrames(4);
  ASSERT_EQ(canon->m_eStep, CStep::WAIT);
  const float x = canon->m_Bullet->LocalPosition().x;
  ASSERT_GT(x, 0.0f);
  ASSERT_LT(x, 2.0f);
  Take(conveyor->m_PowerupTemplate);
  EXPECT_EQ(Attack(), 2);
  // The strong bullet takes over the position reached, so the slide goes on and does not start
  // again.
  EXPECT_FLOAT_EQ(canon->m_Bullet->LocalPosition().x, x);
  EXPECT_EQ(canon->m_eStep, CStep::WAIT);
  WaitReady();
  EXPECT_FLOAT_EQ(canon->m_Bullet->LocalPosition().x, 2.0f);
  ASSERT_TRUE(canon->Shot(1.0f));
  RunFrames(2);
  EXPECT_EQ(Attack(), 1);  // the next one is plain again
  EXPECT_EQ(Lines("mg07 item POWUP"), 1);
}

TEST_F(Mg07FeverTest, APowerUpWithNothingLoadedIsKeptByTheNextLoad) {
  ASSERT_TRUE(canon->Shot(1.0f));
  ASSERT_FALSE(canon->m_Bullet);
  Take(conveyor->m_PowerupTemplate);
  ASSERT_EQ(Attack(), 2);
  engine::Ref<engine::Node> strong = canon->m_Bullet;
  // With no bullet to replace, the strong one starts where a normal load would.
  EXPECT_EQ(strong->LocalPosition(), Mg07CanonManager::kLoadPos);
  RunFrames(2);
  // The same node, not just the same strength: the reload must find the place taken and make no
  // bullet of its own.
  EXPECT_EQ(canon->m_Bullet, strong);
  EXPECT_EQ(Attack(), 2);
}

TEST_F(Mg07FeverTest, TheFeverFiresStrongShotsByItselfAndHoldsTheBalloonsBack) {
  Mg07BalloonManager* balloons = game->m_BalloonManager.Get();
  engine::Ref<Mg07Balloon> old(balloons->CreateBalloon());
  EXPECT_NE(ChainClip().find("Chain"), std::string::npos);
  Take(conveyor->m_FeverTemplate);
  EXPECT_TRUE(game->IsFeverTime());
  EXPECT_TRUE(conveyor->m_IsFeverTime);
  EXPECT_TRUE(canon->m_IsFever);
  EXPECT_FLOAT_EQ(old->m_MoveRatio, Mg07Balloon::kFeverRatio);
  EXPECT_NE(ChainClip().find("ChainFast"), std::string::npos);
  const size_t made = balloons->m_BallonList.size();
  // Half a second of waiting would run out within the 140 frames below, so an unchanged count
  // shows that the fever holds the spawner back.
  balloons->m_NowTime = 0.5f;
  // A release only aims.
  Drag({900, 400}, {-320, -40});
  // The drag is over a quarter of the screen wide and would fire at full power outside the fever.
  // Equal counts mean that every full shot was an automatic one.
  EXPECT_EQ(Lines("mg07 shot power 1.00"), Lines("mg07 auto-shot"));
  RunFrames(140);
  const int shots = Lines("mg07 auto-shot");
  // One shot of leeway, because the count also takes in the drag's frames and the interval may
  // begin anywhere.
  EXPECT_NEAR(shots, 140 / 14.0, 1.0);
  EXPECT_EQ(Lines("mg07 shot power 1.00 "), shots);
  EXPECT_EQ(Attack(), 2);
  EXPECT_EQ(balloons->m_BallonList.size(), made);
  // The base ends the fever at ten seconds.
  RunUntil([&] { return !game->IsFeverTime(); }, 400);
  EXPECT_EQ(Lines("mg07 fever off"), 1);
  EXPECT_FALSE(conveyor->m_IsFeverTime || canon->m_IsFever || balloons->m_IsFever);
  // "Chain" is also part of "ChainFast", so the fast loop has to be ruled out before the next
  // check means the normal one.
  EXPECT_EQ(ChainClip().find("ChainFast"), std::string::npos);
  EXPECT_NE(ChainClip().find("Chain"), std::string::npos);
  Mg07Balloon* fresh = balloons->CreateBalloon();
  EXPECT_LT(fresh->m_MoveRatio, Mg07Balloon::kFeverRatio);
  // It may have left at the top by now. If it is still there it keeps its fever factor; only new
  // balloons return to the slower one.
  if (old) {
    EXPECT_FLOAT_EQ(old->m_MoveRatio, Mg07Balloon::kFeverRatio);
  }
}

TEST_F(Mg07FeverTest, AutomaticShotsComeEveryFourteenFrames) {
  Take(conveyor->m_FeverTemplate);
  std::vector<int> frames;
  for (int f = 0; f < 100; ++f) {
    const int before = Lines("mg07 auto-shot");
    RunFrames(1);
    if (Lines("mg07 auto-shot") > before) frames.push_back(f);
  }
  // Enough shots to compare; 100 frames have room for about seven at 14 frames each. Without this
  // an empty list would pass the loop.
  ASSERT_GE(frames.size(), 6u);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 14);
}

TEST_F(Mg07FeverTest, PowerUpsAndFeversAfterTimeUpDoNothing) {
  T().m_NowTime = 0.0f;
  // The frames let the game notice the time-up before the items arrive.
  RunFrames(2);
  const int attack = Attack();
  Take(conveyor->m_PowerupTemplate);
  Take(conveyor->m_FeverTemplate);
  EXPECT_EQ(Attack(), attack);
  EXPECT_FALSE(game->IsFeverTime());
  // Not even the item line is written, so the items are turned away before they count as taken.
  EXPECT_EQ(Lines("mg07 item "), 0);
}

}  // namespace
