// The frog jump's leaves and items: the item draw with its time-item, fever and count
// rules as one table, fever leaves, time-up with a frog still in the air, and what a retry
// keeps.
#include <vector>

#include "platform/core/Clock.h"
#include "tests/minigames/Mg01Fixture.h"

namespace {
using mgtest::Mg01Test;
using FStep = Mg01FrogController::eSTEP_LIST;
using Type = Mg01ItemData::eTYPE_LIST;
using Fever = MiniGameBase::eFEVER_STEP_LIST;

// Checks the leaf manager's item draw by itself, then the leaves inside a running game. The draw
// test writes weights, counts, clock and wait straight into the manager and calls LotItem without
// running frames, so time stands where a row puts it. The other tests start a game, bring on a
// fever or time-up through ItemGetEvent or the timer, and watch the leaf nodes, the score and the
// trace lines. Where rain must stay away, m_RainTime is first set close to zero, so that rain
// would otherwise be due at once.
struct DrawRow {
  const char* name;
  Type weighted;      // the only type with a weight (MAX: none at all)
  float sinceTime;    // seconds since the last time item
  bool timeLimitLeft; // total + remaining below the time-item limit
  int count;          // the drawn type's count before the draw
  // fever is the manager's own flag, feverLeaf the argument of LotItem; either one overrides the
  // weights and the forced time item at 24 s.
  bool fever, feverLeaf;
  Type expected;
  // Drops to 0 when a time item comes out and otherwise equals sinceTime.
  float sinceAfter;
};

TEST_F(Mg01Test, ItemDrawFollowsTheTimeFeverAndCountRules) {
  const DrawRow rows[] = {
      {"time too soon", Type::TIME, 4.9f, true, 999, false, false, Type::COIN, 4.9f},
      {"time after 5 s", Type::TIME, 5.0f, true, 999, false, false, Type::TIME, 0.0f},
      {"time past the limit", Type::TIME, 10.0f, false, 999, false, false, Type::COIN, 10.0f},
      {"coin before 24 s", Type::COIN, 23.9f, true, -1, false, false, Type::COIN, 23.9f},
      {"coin forced at 24 s past the limit", Type::COIN, 24.0f, false, -1, false, false, Type::TIME, 0.0f},
      {"none forced at 24 s", Type::NONE, 30.0f, true, -1, false, false, Type::TIME, 0.0f},
      {"rare used up", Type::RARE, 0.0f, true, 0, false, false, Type::COIN, 0.0f},
      {"rare left", Type::RARE, 0.0f, true, 1, false, false, Type::RARE, 0.0f},
      {"none used up stays none", Type::NONE, 0.0f, true, 0, false, false, Type::NONE, 0.0f},
      {"no weights", Type::MAX, 0.0f, true, -1, false, false, Type::NONE, 0.0f},
      {"fever leaf", Type::COIN, 30.0f, true, -1, true, false, Type::BIGCOIN, 30.0f},
      {"fever item", Type::COIN, 30.0f, true, 999, false, true, Type::FEVER, 30.0f},
  };
  Mg01LeafManager& m = *leaves;
  for (const DrawRow& r : rows) {
    SCOPED_TRACE(r.name);
    // The rows share one manager, so the weights are zeroed each time. With a single weighted type
    // the random draw has one outcome, and only the rules can change it.
    m.m_ItemRatioList.assign(Mg01LeafManager::kTypes, 0);
    if (r.weighted != Type::MAX) m.SetItemRatio(r.weighted, 5);
    m.m_TimeItemWait = r.sinceTime;
    T().SetTime(r.timeLimitLeft ? 60.0f : 190.0f);
    // A fever leaf is expected to give FEVER whatever type is weighted, so the row's count goes to
    // FEVER. MAX means no type here and gets neither weight nor count.
    const Type counted = r.feverLeaf ? Type::FEVER : r.weighted;
    if (counted != Type::MAX) m.SetItemMax(counted, r.count);
    m.SetFeverTime(r.fever);
    EXPECT_EQ(m.LotItem(r.feverLeaf), r.expected);
    EXPECT_FLOAT_EQ(m.m_TimeItemWait, r.sinceAfter);
  }
  // A count is spent by each draw: 999 RARE draws, then coins.
  m.SetFeverTime(false);
  m.m_ItemRatioList.assign(Mg01LeafManager::kTypes, 0);
  m.SetItemRatio(Type::RARE, 1);
  m.SetItemMax(Type::RARE, Mg01LeafManager::kItemMax);
  // No frame runs in the loop below, so the wait stays 0 and no time item is forced in among the
  // draws.
  m.m_TimeItemWait = 0.0f;
  int rares = 0;
  for (int i = 0; i < 1000; ++i) rares += m.LotItem(false) == Type::RARE ? 1 : 0;
  EXPECT_EQ(rares, 999);
}

TEST_F(Mg01Test, InTheFeverEveryLeafCarriesABigCoinAtTheShortIntervalWithoutRainOrClock) {
  StartGame();
  RunFrames(30);
  Mg01ItemData fever;
  fever.m_eType = Type::FEVER;
  game->ItemGetEvent(fever);
  game->m_RainTime = 0.01f;
  RunFrames(2);
  ASSERT_EQ(game->m_eFeverStep, Fever::FEVER);
  const float clock = T().GetNowTime();
  const int rainsBefore = Lines("mg01 rain ");
  int created = 0;
  std::vector<engine::Node*> seen;
  // Leaves already on the water were made before the fever and may carry something else, so they
  // are left out.
  for (engine::Node* c : leaves->node()->Children()) seen.push_back(c);
  for (int f = 0; f < 240; ++f) {
    RunFrames(1);
    for (engine::Node* c : leaves->node()->Children()) {
      if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
      seen.push_back(c);
      ++created;
      Mg01ItemData* item = c->FindInSubtree<Mg01ItemData>();
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->m_eType, Type::BIGCOIN);
      // Checked in the frame the leaf appears, while the wait for the next one is still whole.
      // With m_NextTime 1.0 and a speed of 2 it would be (1.0 + 0.2) / 2 = 0.6.
      EXPECT_FLOAT_EQ(leaves->m_WaitTime, (leaves->m_NextTime + 0.2f) / leaves->LeafSpeed());
    }
  }
  EXPECT_GE(created, 6);
  EXPECT_EQ(T().GetNowTime(), clock);
  EXPECT_EQ(Lines("mg01 rain "), rainsBefore);
}

TEST_F(Mg01Test, AfterTimeUpNoLeafOrRainComesButAFrogInTheAirStillScores) {
  StartGame();
  engine::Ref<Mg01FrogController> frog = game->m_FrogController;
  ASSERT_EQ(frog->m_eStep, FStep::IDLE);
  // Parked far to the right until CarryLeafUnder brings it in. That helper changes only x, so the
  // landing height, 0.3 below the frog's start, must be right from here.
  engine::Node* leaf = StillLeaf({30.0f, frog->node()->Position().y - 0.3f}, Type::COIN, true);
  ASSERT_TRUE(frog->Jump(0.5f));
  T().Test();  // 0.1 s left
  ASSERT_TRUE(RunUntil([&] { return T().IsEnd(); }, 5));
  game->m_RainTime = 0.01f;
  ASSERT_TRUE(RunUntil([&] { return game->GetResult() == MgCommon::eRESULT_LIST::END; }, 10));
  EXPECT_EQ(leaves->m_eStep, Mg01LeafManager::eSTEP_LIST::END);
  // Had the frog already landed, CarryLeafUnder would return at once and the score check would
  // show nothing about a late landing.
  ASSERT_EQ(frog->m_eStep, FStep::JUMP);
  const int leavesAtEnd = LeafCount();
  const int score = game->m_NumScore;
  CarryLeafUnder(frog, leaf, 0.2f);
  EXPECT_EQ(frog->node()->Parent(), leaf);
  EXPECT_EQ(game->m_NumScore, score + 10);
  RunFrames(120);
  // Leaves may still go away in these frames, so the count may fall but must not rise.
  EXPECT_LE(LeafCount(), leavesAtEnd);
  EXPECT_EQ(Lines("mg01 rain "), 0);
}

TEST_F(Mg01Test, ARetryKeepsTheQueueTheRainDelayAndARunningFever) {
  StartGame();
  Mg01ItemData fever;
  fever.m_eType = Type::FEVER;
  game->ItemGetEvent(fever);
  // Makes score and rare count non-zero, so that the zeros after Retry prove a reset.
  game->AddScore(40, 1);
  RunFrames(3);
  // A copy, not a reference, since it must keep the queue as it was before Retry.
  const auto queue = game->m_FrogManager->m_FrogList;
  const float rain = game->m_RainTime;
  game->Retry();
  RunFrames(1);
  EXPECT_EQ(game->m_eStep, Mg01Main::eSTEP_LIST::NONE);
  EXPECT_EQ(game->GetResult(), MgCommon::eRESULT_LIST::NONE);
  EXPECT_EQ(game->m_NumScore, 0);
  EXPECT_EQ(game->m_NumRare, 0);
  EXPECT_EQ(game->m_eFeverStep, Fever::FEVER);
  EXPECT_TRUE(leaves->m_IsFeverTime);
  EXPECT_EQ(game->m_RainTime, rain);  // the fever holds it
  ASSERT_EQ(game->m_FrogManager->m_FrogList.size(), queue.size());
  // Compares the frogs themselves in order, so a queue refilled with the same number of new frogs
  // would fail.
  for (size_t i = 0; i < queue.size(); ++i) EXPECT_EQ(game->m_FrogManager->m_FrogList[i].Get(), queue[i].Get());
  EXPECT_EQ(LeafCount(), 0);
  EXPECT_EQ(leaves->m_eStep, Mg01LeafManager::eSTEP_LIST::CREATE);
}

}  // namespace
