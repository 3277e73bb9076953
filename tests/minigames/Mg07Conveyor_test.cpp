// The cannon shot's conveyor at 1/30 s frames on a seeded engine: its rate and handle
// speed, the distances between towers, the first tower of a run, the kind and item draws
// with their rules, the fever's full blocks and the pool of tower slots.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "tests/minigames/Mg07Fixture.h"

namespace {
using mgtest::Mg07Test;
using Kind = Mg07CatFoodTower::eKIND_LIST;
using TowerType = Mg07CatFoodTower::eTYPE_LIST;
using Item = Mg07ItemBase::eTYPE_LIST;
// Sets the conveyor's clock, weights and flags by hand, then either calls its draws and tower
// building directly or runs frames and watches the slot list. StopConveyor comes first where a
// test makes its own towers, so the belt adds none in between. A slot is filled by Create and
// emptied by Release, and the list can hold empty ones, so loops skip those and release what they
// have checked. m_TotalTime is the time played and m_NowTime the time left; the time-item limit
// works on their sum.
constexpr float kDt = 1.0f / 30.0f;

TEST_F(Mg07Test, TheRateAndHandleFollowThePlayTimeAndTheFever) {
  // The rate climbs from 2 by 12 over 180 s, so 90 s give 2 + 6 = 8; in the fever it is 12
  // whatever the time. The handle runs at 0.8 plus a tenth of the rate: 0.8 + 0.8 = 1.6.
  struct Case {
    float total;
    bool fever;
    float rate, handle;
  } cases[] = {{0, false, 2.0f, 1.0f}, {90, false, 8.0f, 1.6f}, {180, false, 14.0f, 2.2f}, {45, true, 12.0f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    T().m_TotalTime = c.total;
    conveyor->m_IsFeverTime = c.fever;
    EXPECT_FLOAT_EQ(conveyor->Rate(), c.rate);
    // Rate() answers at once, but the animator gets its speed only when a frame runs.
    RunFrames(1);
    EXPECT_NEAR(conveyor->m_HandleAnim->Speed(), c.handle, 1e-5f);
  }
}

TEST_F(Mg07Test, TowersStartAtFixedDistancesOfChainTravel) {
  // Rates 2 and 10 give the same distances, so outside the fever spacing does not depend on speed.
  // In the fever the chain moves 12 / 3 = 4 units a second, and the gaps are 0.85 s and 1 s of
  // that.
  struct Case {
    float total;
    bool fever;
    float afterInit, between;
  } cases[] = {{0, false, 8.5f / 3, 10.0f / 3}, {120, false, 8.5f / 3, 10.0f / 3}, {30, true, 8.5f * 12 / 30, 4.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    StopConveyor();
    T().m_TotalTime = c.total;
    conveyor->m_IsFeverTime = c.fever;
    // The chain moves a third of the rate per second. One frame of this is the tolerance, as a
    // tower can only appear on a frame: at 120 s that is 10 / 30 / 3 = 0.11.
    const float travel = conveyor->Rate() * kDt / 3.0f;
    conveyor->CreateStart();
    std::vector<float> starts;  // each tower's own start height
    std::vector<engine::Ref<engine::Node>> plates;
    for (int f = 0; f < 400 && plates.size() < 3; ++f) {
      RunFrames(1);
      for (const auto& t : conveyor->m_CatFoodTowerList) {
        engine::Node* p = t.m_Plate.Get();
        // A plate not seen before marks a new tower. Plates are compared and not slots, because a
        // slot can be used again.
        if (!p || std::find(plates.begin(), plates.end(), engine::Ref<engine::Node>(p)) != plates.end()) continue;
        if (!plates.empty()) {
          // The gap is how far the previous plate has come from its own start height at the moment
          // the next one appears.
          const engine::Node* last = plates.back().Get();
          const float moved = last->Position().y - starts.back();
          // The gap behind the first tower is shorter, 8.5 parts against 10, so it has its own
          // expected value.
          EXPECT_NEAR(moved, plates.size() == 1 ? c.afterInit : c.between, travel + 1e-4f)
              << "tower " << plates.size();
        }
        starts.push_back(p->Position().y);
        plates.emplace_back(p);
      }
    }
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_FLOAT_EQ(starts[0], -5.0f);
    EXPECT_FLOAT_EQ(starts[1], -6.0f);
    EXPECT_FLOAT_EQ(starts[2], -6.0f);
  }
}

TEST_F(Mg07Test, EveryRunStartsWithAnInitTowerAtMinusFive) {
  StartGame();
  // Long enough for a second tower at the starting rate, whose gap takes 8.5 / 2 = 4.25 s or about
  // 128 frames; it must not be an INIT one.
  RunFrames(200);
  EXPECT_EQ(Lines("mg07 tower INIT kind "), 1);
  game->Retry();
  // A retry must free every slot, or old towers would stand among those of the new run.
  EXPECT_EQ(conveyor->BusyTowers(), 0);
  StartRun(*game);
  RunFrames(3);
  EXPECT_EQ(Lines("mg07 tower INIT kind "), 2);
  int atMinusFive = 0;
  for (const auto& t : conveyor->m_CatFoodTowerList) {
    // The chain has already moved for a few frames at about 0.02 each, hence the margin of 0.2.
    if (t.m_Plate && t.m_eType == TowerType::INIT) atMinusFive += std::fabs(t.m_Plate->Position().y + 5.0f) < 0.2f;
  }
  EXPECT_EQ(atMinusFive, 1);
}

TEST_F(Mg07Test, BeforeTheStartNoTowerCarriesAnItemNorTheSpecialLayouts) {
  ASSERT_FALSE(conveyor->m_IsStart);
  StopConveyor();
  // The kind is drawn at random, so one tower would prove little; each is released at once to
  // leave only the next one to look at.
  for (int i = 0; i < 300; ++i) {
    conveyor->CreateCatFoodTower(TowerType::NORMAL);
    for (auto& t : conveyor->m_CatFoodTowerList) {
      if (t.IsEmpty()) continue;
      EXPECT_NE(t.m_eKind, Kind::NO05);
      EXPECT_NE(t.m_eKind, Kind::NO06);
      EXPECT_EQ(t.m_eItem, Item::NONE);
      t.Release();
    }
  }
}

TEST_F(Mg07Test, KindDrawsAfterTheStartAreEvenOverNo01ToNo06) {
  conveyor->m_IsStart = true;
  // One counter per kind value from 0 to 7, so that draws outside NO01 to NO06 are caught as well:
  // NO07 must not come from a draw.
  std::array<int, 8> counts{};
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(conveyor->LotKind())];
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[7], 0);
  double chi = 0;
  const double expected = kDraws / 6.0;
  // Adds the squared distance from the expected 1666.7, divided by it. A kind drawn 1700 times
  // adds about 0.67.
  for (int k = 1; k <= 6; ++k) chi += (counts[size_t(k)] - expected) * (counts[size_t(k)] - expected) / expected;
  EXPECT_LT(chi, 20.52);  // five degrees of freedom, p = 0.001
}

TEST_F(Mg07Test, OnlyFeverTowersCarryTheFeverItemOnTop) {
  EXPECT_EQ(Mg07CatFoodTower::Layout(Kind::NO05, 0, 5), Mg07CatFoodTower::kSpecialCell);
  EXPECT_EQ(Mg07CatFoodTower::Layout(Kind::NO06, 0, 5), Mg07CatFoodTower::kSpecialCell);
  StopConveyor();
  conveyor->m_IsStart = true;
  conveyor->m_ItemRatioList = {0, 0, 0, 0, 0, 0, 100};  // only FEVER drawn: it ends as a big can
  for (int i = 0; i < 200; ++i) {
    // Both tower types are built under the same weights, so the type alone decides whether the
    // fever item may stay.
    const TowerType type = i % 2 ? TowerType::FEVER_ITEM : TowerType::NORMAL;
    conveyor->CreateCatFoodTower(type);
    for (auto& t : conveyor->m_CatFoodTowerList) {
      if (t.IsEmpty()) continue;
      if (type == TowerType::FEVER_ITEM) {
        EXPECT_TRUE(t.m_eKind == Kind::NO05 || t.m_eKind == Kind::NO06);
        EXPECT_EQ(t.m_eItem, Item::FEVER);
      } else {
        EXPECT_NE(t.m_eItem, Item::FEVER);
      }
      t.Release();
    }
  }
  // Built, the fever item stands at the top of the layout's middle column.
  Mg07CatFoodTower t = Slot();
  t.Create(Kind::NO06, TowerType::FEVER_ITEM, Item::FEVER);
  t.Update(false, 0.0f);
  Mg07ItemBase* top = nullptr;
  // The item with the greatest local height is taken as the top, whatever order the subtree lists
  // them in.
  for (Mg07ItemBase* i : t.m_Plate->FindAllInSubtree<Mg07ItemBase>(true)) {
    if (!top || i->node()->LocalPosition().y > top->node()->LocalPosition().y) top = i;
  }
  ASSERT_TRUE(top);
  EXPECT_EQ(top->m_eType, Item::FEVER);
  EXPECT_NEAR(top->node()->LocalPosition().x, Mg07CatFoodTower::CellX(5), 1e-5f);
  t.Release();
}

TEST_F(Mg07Test, InTheFeverNewTowersAreFullBlocksAndOlderOnesKeepTheirs) {
  StopConveyor();
  conveyor->m_IsStart = true;
  // Added by hand before any other, so it is the front of the list and can be told from the
  // fever's towers later.
  Mg07CatFoodTower& before = conveyor->m_CatFoodTowerList.emplace_back(Slot());
  before.Create(Kind::NO03, TowerType::NORMAL, Item::NONE);
  RunFrames(2);
  // Counted before the fever begins, to show afterwards that a standing tower is not rebuilt.
  const int old = Items(before);
  EXPECT_EQ(old, 3);
  conveyor->m_IsFeverTime = true;
  conveyor->CreateCatFoodTower(TowerType::NORMAL);
  // Even a tower ordered with the fever item becomes a plain full block: during a fever its kind
  // and item are both overruled.
  conveyor->CreateCatFoodTower(TowerType::FEVER_ITEM);
  RunFrames(2);
  int blocks = 0;
  for (auto& t : conveyor->m_CatFoodTowerList) {
    if (&t == &conveyor->m_CatFoodTowerList.front()) continue;
    EXPECT_EQ(t.m_eKind, Kind::NO07);
    EXPECT_EQ(t.m_eItem, Item::NONE);
    EXPECT_EQ(Items(t), 40);
    ++blocks;
  }
  EXPECT_EQ(blocks, 2);
  EXPECT_EQ(conveyor->m_CatFoodTowerList.front().m_eKind, Kind::NO03);
  EXPECT_EQ(Items(conveyor->m_CatFoodTowerList.front()), old);
}

TEST_F(Mg07Test, TheSlotListStaysWithinFourOverThreeMinutesWithFevers) {
  StartGame();
  size_t most = 0;
  for (int f = 0; f < 180 * 30; ++f) {
    const float total = static_cast<float>(f) * kDt;
    // The clock is written every frame, with 30 s left throughout, so the run goes through all
    // three minutes without a time-up.
    T().m_TotalTime = total;
    T().m_NowTime = 30.0f;
    // The flag is set directly: two fevers of ten seconds and one over the last five, which also
    // tests the change of spacing at the highest rates.
    conveyor->m_IsFeverTime = (total > 40 && total < 50) || (total > 120 && total < 130) || total > 175;
    RunFrames(1);
    most = std::max(most, conveyor->m_CatFoodTowerList.size());
  }
  EXPECT_LE(most, 4u);
  // The lower bound shows that the belt was really busy; an empty list would pass the upper one.
  EXPECT_GE(most, 3u);
}

TEST_F(Mg07Test, TheItemDrawFollowsTheTimeItemRules) {
  // A drawn time item needs 4 s since the last and a sum under 180: 150 + 29 passes, 150 + 30
  // becomes a big can. After 24 s a drawn RARE or POWUP turns into a time item even at 200, but a
  // drawn TIME at the limit is still refused after 30 s. CATFOOD and FEVER become big cans, and
  // NONE stays.
  struct Case {
    Item drawn;
    float wait, total, remaining;
    Item expected;
    float waitAfter;
  } cases[] = {
      {Item::TIME, 3.9f, 20, 30, Item::CATFOOD_BIG, 3.9f},  {Item::TIME, 4.0f, 20, 30, Item::TIME, 0.0f},
      {Item::TIME, 4.0f, 150, 29, Item::TIME, 0.0f},        {Item::TIME, 10.0f, 150, 30, Item::CATFOOD_BIG, 10.0f},
      {Item::RARE, 24.0f, 20, 30, Item::TIME, 0.0f},        {Item::POWUP, 24.0f, 150, 50, Item::TIME, 0.0f},
      {Item::TIME, 30.0f, 150, 30, Item::CATFOOD_BIG, 30.0f}, {Item::CATFOOD, 5.0f, 20, 30, Item::CATFOOD_BIG, 5.0f},
      {Item::FEVER, 5.0f, 20, 30, Item::CATFOOD_BIG, 5.0f},  {Item::NONE, 5.0f, 20, 30, Item::NONE, 5.0f},
      {Item::RARE, 5.0f, 20, 30, Item::RARE, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.drawn)) + " wait " + std::to_string(c.wait) + " at " +
                 std::to_string(c.total + c.remaining));
    // The rules read this counter and reset it when they give a time item, so it is set anew for
    // each row.
    conveyor->m_TimeItemWait = c.wait;
    T().m_TotalTime = c.total;
    T().m_NowTime = c.remaining;
    EXPECT_EQ(conveyor->ApplyItemRules(c.drawn), c.expected);
    EXPECT_FLOAT_EQ(conveyor->m_TimeItemWait, c.waitAfter);
  }
}

TEST_F(Mg07Test, BadWeightsAndSettersFallBackSafely) {
  // Towers carry no item before the start, so the draws are tested in the started state.
  conveyor->m_IsStart = true;
  // With a weight sum of zero nothing can be drawn: items fall back to NONE and kinds to NO01.
  conveyor->m_ItemRatioList = {0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(conveyor->LotItem(), Item::NONE);
  std::fill(conveyor->m_TowerRatioList.begin(), conveyor->m_TowerRatioList.end(), 0);
  EXPECT_EQ(conveyor->LotKind(), Kind::NO01);
  // A draw that lands past NO07 becomes NO01.
  conveyor->m_TowerRatioList.assign(9, 0);
  conveyor->m_TowerRatioList[8] = 5;
  EXPECT_EQ(conveyor->LotKind(), Kind::NO01);
  const auto ratios = conveyor->m_TowerRatioList;
  // One index below the list, one just past its nine entries and one negative weight; each call
  // must leave the list as it was.
  conveyor->SetTowerRatio(-1, 3);
  conveyor->SetTowerRatio(9, 3);
  conveyor->SetTowerRatio(0, -3);
  EXPECT_EQ(conveyor->m_TowerRatioList, ratios);
  const auto caps = conveyor->m_ItemCount;
  conveyor->SetItemMax(static_cast<Item>(7), 5);
  conveyor->SetItemMax(static_cast<Item>(-1), 5);
  EXPECT_EQ(conveyor->m_ItemCount, caps);
  // An item past the last must not make the list grow beyond its seven weights.
  conveyor->SetItemRatio(static_cast<Item>(7), 5);
  EXPECT_EQ(conveyor->m_ItemRatioList.size(), 7u);
}

}  // namespace
