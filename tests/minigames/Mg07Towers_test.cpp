// The cannon shot's towers under 2D physics: every layout stands while the chain carries
// it from -6 to 6 at its fastest; a full shot knocks cans off a block, each scoring once
// when it has fallen below its plate; a time item that falls unhit gives nothing; cans
// falling after time-up do not score.
#include <set>
#include <string>

#include "tests/minigames/Mg07Fixture.h"

namespace {
using mgtest::Mg07Test;
using Kind = Mg07CatFoodTower::eKIND_LIST;
using Item = Mg07ItemBase::eTYPE_LIST;

// Each layout starts at kStartY and is stepped by hand at speed 14 until it leaves MOVE. The can
// count is compared only while the tower is still in MOVE.
TEST_F(Mg07Test, EveryLayoutRidesUpTheChainWithoutLosingACan) {
  StopConveyor();
  for (int k = 0; k < 8; ++k) {
    const Kind kind = static_cast<Kind>(k);
    SCOPED_TRACE(engine::EnumName(kind));
    reports.clear();
    Mg07CatFoodTower t = Slot();
    StandStill(t, kind, Item::TIME, Mg07CatFoodTower::kStartY);
    const int built = Items(t);
    EXPECT_GT(built, 0);
    // This reference outlives the slot's own hold on the plate, so it can show at the end that the
    // node was destroyed.
    engine::Ref<engine::Node> plate = t.m_Plate;
    int frames = 0;
    while (t.m_eStep == Mg07CatFoodTower::eSTEP_LIST::MOVE && frames < 400) {
      t.Update(false, 14.0f);
      RunFrames(1);
      ++frames;
      if (t.m_eStep == Mg07CatFoodTower::eSTEP_LIST::MOVE) {
        ASSERT_EQ(Items(t), built) << "frame " << frames;
      }
    }
    EXPECT_GT(plate->Position().y, Mg07CatFoodTower::kTopY);
    // The ride is 12 units and one update lifts the plate 14/90, about 0.156, so 12 / 0.156 gives
    // about 77 frames, with two either way allowed.
    EXPECT_NEAR(frames, 12.0f / (14.0f / 90.0f), 2.0f);
    // Leaving MOVE does not free the tower yet. It takes one more update, and a frame for the
    // plate to go.
    t.Update(false, 14.0f);
    RunFrames(1);
    EXPECT_FALSE(plate);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(Mg07Test, AFullShotKnocksCansOffABlockAndEachScoresOnceBelowItsPlate) {
  StartGame();
  // The conveyor is stopped after the start, so that only the slot's own cans can add to the score
  // checked below.
  StopConveyor();
  // Reports go on to the game as well, otherwise its score would stay at 0.
  forward = true;
  Mg07CatFoodTower t = Slot();
  StandStill(t, Kind::NO07, Item::NONE, -3.0f);
  WaitReady();
  canon->LookAt({-std::cos(0.09f), -std::sin(0.09f), 0.0f});  // about 5 degrees up
  ASSERT_TRUE(canon->Shot(1.0f));
  RunFrames(120);
  ASSERT_GE(reports.size(), 1u);
  std::set<const Mg07ItemBase*> seen;
  int points = 0;
  for (const Report& r : reports) {
    // The pointer serves only as a key and is never dereferenced, because the can may already be
    // destroyed. A second insert of the same one returns false.
    EXPECT_TRUE(seen.insert(r.item).second) << "reported twice";
    EXPECT_LT(r.y, r.plateY);
    EXPECT_TRUE(r.type == Item::CATFOOD);
    points += r.point;
  }
  EXPECT_EQ(game->m_NumScore, points);
  EXPECT_EQ(Lines("mg07 score CATFOOD "), static_cast<int>(reports.size()));
  t.Release();
}

TEST_F(Mg07Test, ATimeItemThatFallsUnhitGivesNothing) {
  StartGame();
  StopConveyor();
  forward = true;
  Mg07CatFoodTower t = Slot();
  StandStill(t, Kind::NO05, Item::TIME, -2.0f);
  Mg07ItemBase* time = nullptr;
  // The search goes through the whole subtree and keeps the last TIME item it meets.
  for (Mg07ItemBase* i : t.m_Plate->FindAllInSubtree<Mg07ItemBase>(true)) time = i->m_eType == Item::TIME ? i : time;
  ASSERT_TRUE(time);
  engine::Ref<engine::Node> item(time->node());
  const float before = T().m_NowTime;
  // The push comes from the test and not from a ball, so the item leaves its plate without having
  // been hit.
  item->Get<engine::physics2d::Body2D>()->SetVelocity({-4.0f, 1.0f});
  RunFrames(90);
  // An item already destroyed counts as fallen: -10 stands in for its height and is below -2.
  EXPECT_LT(item ? item->Position().y : -10.0f, -2.0f);
  EXPECT_TRUE(reports.empty());
  EXPECT_LE(T().m_NowTime, before);
  EXPECT_EQ(Lines("mg07 item TIME"), 0);
  t.Release();
}

TEST_F(Mg07Test, CansFallingAfterTimeUpDoNotScore) {
  StartGame();
  StopConveyor();
  forward = true;
  Mg07CatFoodTower t = Slot();
  StandStill(t, Kind::NO03, Item::NONE, -2.0f);
  T().m_NowTime = 0.0f;
  RunFrames(2);
  ASSERT_EQ(game->m_eResult, MgCommon::eRESULT_LIST::END);
  // Every can is pushed sideways once the run has ended. The reports still arrive and are
  // forwarded, so a score of 0 shows that the game itself turns them down.
  for (Mg07ItemBase* i : t.m_Plate->FindAllInSubtree<Mg07ItemBase>(true)) {
    i->node()->Get<engine::physics2d::Body2D>()->SetVelocity({5.0f, 0.0f});
  }
  RunFrames(60);
  EXPECT_GE(reports.size(), 1u);
  EXPECT_EQ(game->m_NumScore, 0);
  EXPECT_EQ(Lines("mg07 score "), 0);
  t.Release();
}

TEST_F(Mg07Test, ARetryFreesEveryTowerSoOldCansNeverScoreInTheNewRun) {
  StartGame();
  RunFrames(240);
  ASSERT_GE(conveyor->BusyTowers(), 1);
  // The references turn null when their nodes are destroyed, which is how the test sees that Retry
  // freed each plate.
  std::vector<engine::Ref<engine::Node>> plates;
  for (const auto& s : conveyor->m_CatFoodTowerList) {
    if (s.m_Plate) plates.push_back(s.m_Plate);
  }
  game->Retry();
  RunFrames(1);
  for (const auto& p : plates) EXPECT_FALSE(p);
  StartRun(*game);
  RunFrames(60);
  EXPECT_EQ(game->m_NumScore, 0);
  // Exactly one tower is expected this early in the new run, so a slot still held from the old one
  // would raise the count.
  EXPECT_EQ(conveyor->BusyTowers(), 1);
}

}  // namespace
