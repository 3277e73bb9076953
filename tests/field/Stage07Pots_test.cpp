// The stage-7 pots: the weighing rule, a move's timing and blend at 1/30 s, the busy
// flag, the solution test after a move only, quest 1's first move (also on a second
// start in one run), the get hook, and the record with its checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/stages/stage07/scr_03_07_GetItemAddProc_BehCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_UseItmAddProc_UnlockCtrl.h"
#include "platform/core/Engine.h"
#include "tests/field/Stage07PotsFixture.h"

namespace fieldtest {
namespace {

using S = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;
using T = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

TEST_F(PotsTest, AFreshStageHoldsBothPotsAtTheirBottomsWithoutSolvingIt) {
  EXPECT_EQ(L()->m_iPosIdx, 3);
  EXPECT_EQ(R()->m_iPosIdx, 5);
  EXPECT_EQ(L()->m_lstPutGoods, std::vector<Goods>{Goods::GROUND_L});
  EXPECT_EQ(R()->m_lstPutGoods, std::vector<Goods>{Goods::IVY_R});
  EXPECT_EQ(L()->MovePot.PotObject->LocalPosition().y, -3.0f);
  // Forty frames outlast a thirty-frame move, so a move started by the setup would have ended and
  // been tested for the solution by now.
  RunFrames(40);
  EXPECT_FALSE(mng->m_bMovePot);
  EXPECT_LT(Step(), S::STEP_03);
}

// Each row puts one pot in a known state, makes a single call on the manager and reads the result
// before a frame runs. Only the choice of target and the request flag are checked here, not the
// movement.
TEST_F(PotsTest, TheWeighingRuleTakesTheFirstMatchingRow) {
  enum class Op { On, Off };
  struct Case {
    const char* name;
    int pot;
    int start;
    std::vector<Goods> held;
    Op op;
    Goods goods;
    bool pendingBefore;
    int target;  // -1: no move
    bool pendingAfter;
  };
  // The request flag has two different "no move" outcomes. Ground alone leaves it as it was, true
  // or false, while big ice on a pot already at its last step clears it.
  const Case cases[] = {
      {"ground alone changes nothing", 0, 3, {}, Op::On, Goods::GROUND_L, true, -1, true},
      {"ground alone leaves no request", 0, 3, {}, Op::On, Goods::GROUND_L, false, -1, false},
      {"a key with the ground goes to 1", 0, 3, {Goods::GROUND_L}, Op::On, Goods::KEY, false, 1, true},
      {"key and small ice: L to 3", 0, 0, {Goods::KEY}, Op::On, Goods::SMALL_ICE, false, 3, true},
      {"key and small ice: R to 2", 1, 0, {Goods::KEY}, Op::On, Goods::SMALL_ICE, false, 2, true},
      {"big ice: L to its last step", 0, 1, {Goods::KEY}, Op::On, Goods::BIG_ICE, false, 3, true},
      {"big ice: R to its last step", 1, 1, {Goods::KEY}, Op::On, Goods::BIG_ICE, false, 5, true},
      {"big ice at the bottom clears a request", 1, 5, {}, Op::On, Goods::BIG_ICE, true, -1, false},
      {"last goods out at the top: nothing", 0, 0, {Goods::KEY}, Op::Off, Goods::KEY, false, -1, false},
      {"last goods out below the top: up to 0", 1, 2, {Goods::KEY}, Op::Off, Goods::KEY, false, 0, true},
      {"freeing the ground lifts L", 0, 3, {Goods::GROUND_L}, Op::Off, Goods::GROUND_L, false, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Pot* p = pots[k.pot];
    Place(p, k.start, k.held);
    // Place does not touch this flag, so it is set for every row; otherwise a request left by the
    // row before would leak in.
    mng->m_bReqMovePot = k.pendingBefore;
    // The row's number serves both as index into pots and as the manager's enum, so 0 must stay L
    // and 1 must stay R.
    const auto which = static_cast<Mng::ePOT>(k.pot);
    if (k.op == Op::On) {
      mng->GoodsPutON(which, k.goods);
    } else {
      mng->GoodsPutOFF(which, k.goods);
    }
    EXPECT_EQ(p->m_iMoveAtPosIdx, k.target);
    EXPECT_EQ(mng->m_bReqMovePot, k.pendingAfter);
    // The step changes only when a move ends, so right after the call the pot still counts as
    // standing at its start.
    EXPECT_EQ(p->m_iPosIdx, k.start);
  }
  // The goods list keeps the order in which things were put on, and the ground stays in it when a
  // key joins.
  Place(L(), 3, {Goods::GROUND_L});
  mng->GoodsPutON(Mng::ePOT::L, Goods::KEY);
  EXPECT_EQ(L()->m_lstPutGoods, (std::vector<Goods>{Goods::GROUND_L, Goods::KEY}));
}

TEST_F(PotsTest, ItemCodesMapToGoods) {
  using Item = Mng::ITEM_CODE;
  EXPECT_EQ(Mng::GetGoodsCode(Item::STAGE07_ICE_S), Goods::SMALL_ICE);
  EXPECT_EQ(Mng::GetGoodsCode(Item::STAGE07_ICE_L), Goods::BIG_ICE);
  // Two different items weigh as the same goods, so the rule cannot tell them apart once they are
  // in a pot.
  EXPECT_EQ(Mng::GetGoodsCode(Item::STAGE07_LOCK), Goods::KEY);
  EXPECT_EQ(Mng::GetGoodsCode(Item::STAGE07_SCOOP), Goods::KEY);
}

// From step 3, target 0 is a move of three steps and target 2 a move of one. Both must take the
// same thirty frames, so the speed follows from the distance.
TEST_F(PotsTest, AMoveLastsThirtyFramesWhateverItsLengthAndBlendsEveryPart) {
  for (int target : {0, 2}) {
    SCOPED_TRACE(target);
    Place(L(), 3, {Goods::GROUND_L});
    RunFrames(1);
    if (target == 0) {
      mng->GoodsPutOFF(Mng::ePOT::L, Goods::GROUND_L);
    } else {
      // No row of the weighing table sends L to 2, so this move is started on the pot directly.
      // The request flag then has to be raised by hand, which GoodsPutOFF does itself in the other
      // branch.
      L()->ClearGoods();
      L()->PutON(Goods::BIG_ICE);
      L()->SetPos(3);
      L()->StartMove(target, mng->PotMoveSec);
      mng->m_bReqMovePot = true;
    }
    EXPECT_FALSE(mng->m_bMovePot);  // from the next manager step
    // For 29 frames the flag stays up and the target stays set, so a move that ends early fails
    // here with its frame number.
    for (int f = 1; f <= 29; ++f) {
      RunFrames(1);
      ASSERT_TRUE(mng->m_bMovePot) << f;
      ASSERT_EQ(L()->m_iMoveAtPosIdx, target) << f;
    }
    RunFrames(1);  // the thirtieth step ends it: no pot moves any more
    EXPECT_EQ(L()->m_iPosIdx, target);
    EXPECT_EQ(L()->m_iMoveAtPosIdx, -1);
    EXPECT_FALSE(mng->m_bMovePot);
  }
}

// L goes from step 3 to step 0, and every part is compared with a straight blend between its
// values at those two steps. At f = 0.5 the pot would be at -1.5, its wire at scale 2.5 and the
// barrels at 0.75.
TEST_F(PotsTest, HalfWayThePotsWiresAndBarrelsStandAtTheBlend) {
  Place(L(), 3, {Goods::GROUND_L});
  mng->GoodsPutOFF(Mng::ePOT::L, Goods::GROUND_L);  // 3 -> 0
  RunFrames(15);                                     // the first step only starts the move
  // The fraction is read from the pot itself, so the checks below do not depend on exactly how
  // many steps have been counted; the two asserts only make sure it is near the middle.
  const float f = L()->m_fPosLerpTime / L()->m_fPosLerpTimeMax;
  ASSERT_GT(f, 0.4f);
  ASSERT_LT(f, 0.6f);
  EXPECT_NEAR(L()->MovePot.PotObject->LocalPosition().y, -3.0f + 3.0f * f, 1e-4f);
  EXPECT_EQ(L()->MovePot.PotObject->LocalPosition().x, 7.0f);  // only the height
  // The counterweight runs through the markers from the other end: with the pot at step 3 it is at
  // height 0, and it reaches -3 when the pot arrives at step 0.
  EXPECT_NEAR(L()->ReMovePot.PotObject->LocalPosition().y, 0.0f - 3.0f * f, 1e-4f);  // mirrored
  const engine::Vec3 wire = L()->MovePot.WireObject->LocalScale();
  EXPECT_NEAR(wire.y, 4.0f - 3.0f * f, 1e-4f);
  EXPECT_EQ(wire.x, 2.0f);
  EXPECT_EQ(wire.z, 3.0f);
  EXPECT_NEAR(L()->ReMovePot.WireObject->LocalScale().y, 1.0f + 3.0f * f, 1e-4f);
  // Barrel markers are half a unit apart, so step 3 is at x = 1.5 and step 0 at x = 0. Both
  // barrels use the same markers.
  EXPECT_NEAR(L()->MovePot.BarrelObject_L->LocalPosition().x, 1.5f - 1.5f * f, 1e-4f);
  EXPECT_NEAR(L()->MovePot.BarrelObject_R->LocalPosition().x, 1.5f - 1.5f * f, 1e-4f);
  EXPECT_EQ(L()->MovePot.BarrelObject_R->LocalPosition().y, 9.0f);
}

TEST_F(PotsTest, OnlyTheIconAtThePotsStepShowsAndTakesTaps) {
  auto check = [&](int step) {
    for (int i = 0; i < 4; ++i) {
      engine::Node* icon = L()->ArrayActiveAI[static_cast<size_t>(i)].Get();
      EXPECT_EQ(icon->Get<engine::render::SpriteView>()->enabled(), i == step) << i;
      // The rig adds a circle collider, which is found here through its base type.
      EXPECT_EQ(icon->Get<engine::physics2d::Collider2D>()->enabled(), i == step) << i;
    }
  };
  mng->GoodsPutOFF(Mng::ePOT::L, Goods::GROUND_L);
  Settle();
  check(0);
  // With the ground gone the key is alone in the pot, and that is enough to bring it from 0 down
  // to 1.
  mng->GoodsPutON(Mng::ePOT::L, Goods::KEY);
  Settle();
  check(1);
}

TEST_F(PotsTest, TheSolutionIsTestedOnlyWhenAMoveEnds) {
  RunFrames(5);
  EXPECT_LT(Step(), S::STEP_03);
  // Both at the bottom after R's move: solved.
  Place(L(), 3, {Goods::KEY, Goods::SMALL_ICE});
  Place(R(), 1, {Goods::KEY});
  // L already rests at 3 with no move pending, so the end of R's move from 1 to 5 is the only
  // thing that can trigger the test.
  mng->GoodsPutON(Mng::ePOT::R, Goods::BIG_ICE);
  Settle();
  EXPECT_EQ(R()->m_iPosIdx, 5);
  EXPECT_EQ(Step(), S::STEP_03);
}

TEST_F(PotsTest, AMoveHoldsTheStageRecordsSaveUntilItEnds) {
  mng->GoodsPutOFF(Mng::ePOT::L, Goods::GROUND_L);
  RunFrames(2);
  ASSERT_TRUE(mng->m_bMovePot);
  EXPECT_TRUE(hub->IsPlaySequence());
  hub->m_pSaveDataMngCtrl->ReqSaveData();
  // Together with the two frames above this is well inside the thirty of the move, so the request
  // must still be waiting.
  RunFrames(10);
  EXPECT_TRUE(hub->m_pSaveDataMngCtrl->m_bReqSaveData);
  Settle();
  // One more frame after the move gives the save manager a step in which the stage is no longer
  // busy.
  RunFrames(1);
  EXPECT_FALSE(hub->m_pSaveDataMngCtrl->m_bReqSaveData);
}

TEST_F(PotsTest, TheFirstMoveBelowTheTopSetsSubStepSevenAndStepTwoWithSubStepOne) {
  struct Case {
    bool subOne;
    S step;
  };
  for (const Case k : {Case{false, S::NONE}, Case{true, S::STEP_02}}) {
    SCOPED_TRACE(k.subOne);
    // A new quest manager drops the flags and steps of the previous pass. Both q and the hub get
    // it, since Step and Sub read through q.
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    mng->Init(hub.Get());
    Place(L(), 3, {Goods::GROUND_L});
    if (k.subOne) q->SetSubStepFlagON(T::NO_1, 1);
    mng->GoodsPutOFF(Mng::ePOT::L, Goods::GROUND_L);  // up: no first move
    Settle();
    EXPECT_FALSE(Sub(7));
    mng->GoodsPutON(Mng::ePOT::L, Goods::KEY);
    // Two frames are enough because the sub-step is set while the move is under way, not when it
    // ends.
    RunFrames(2);
    EXPECT_TRUE(Sub(7));
    // NONE only marks the case in which no step is raised; the check is therefore "below STEP_02"
    // and not equality with NONE.
    if (k.step == S::NONE) {
      EXPECT_LT(Step(), S::STEP_02);
    } else {
      EXPECT_EQ(Step(), k.step);
    }
    Settle();
  }
}

TEST_F(PotsTest, ASecondStartInOneRunSetsSubStepSevenAgain) {
  mng->GoodsPutOFF(Mng::ePOT::L, Goods::GROUND_L);
  Settle();
  mng->GoodsPutON(Mng::ePOT::L, Goods::KEY);
  Settle();
  ASSERT_TRUE(Sub(7));
  // The flag is static and so outlives the manager destroyed below. Unless a new start resets it,
  // the second run would never see a first move.
  ASSERT_TRUE(Mng::First_Move);
  // The stage begun again: a fresh record, a fresh entrance.
  engine::Destroy(root);
  RunFrames(1);
  // The new quest manager must be in the hub before Build, which passes the hub to the new
  // manager's Init.
  hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
  Build();
  EXPECT_FALSE(Mng::First_Move);
  mng->GoodsPutOFF(Mng::ePOT::L, Goods::GROUND_L);
  Settle();
  mng->GoodsPutON(Mng::ePOT::L, Goods::KEY);
  Settle();
  EXPECT_TRUE(Sub(7));
}

TEST_F(PotsTest, TheGetHookRaisesTheQuestOnlyWithSubStepsSevenAndOne) {
  auto* hook = engine::Node::Create("hook")->Add<scr_03_07_GetItemAddProc_BehCtrl>().Get();
  ASSERT_TRUE(hook->m_fpOnClick);
  // Each pass starts with a fresh quest manager, so a step raised by one pair of flags cannot
  // count for the next.
  for (const auto& [seven, one] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    if (seven) q->SetSubStepFlagON(T::NO_1, 7);
    if (one) q->SetSubStepFlagON(T::NO_1, 1);
    hook->m_fpOnClick(hub.Get(), nullptr, T::NO_1, nullptr);
    EXPECT_EQ(Step() == S::STEP_02, seven && one) << seven << one;
  }
}

TEST_F(PotsTest, TheUnlockHookFreesItsPotWhenTheUseCompletes) {
  auto* unlock = engine::Node::Create("unlock")->Add<scr_03_07_Que01_UseItmAddProc_UnlockCtrl>().Get();
  unlock->Pot = Mng::ePOT::R;
  unlock->PutOffGoods = Goods::IVY_R;
  ASSERT_TRUE(unlock->m_fpOnComplete);
  unlock->m_fpOnComplete();
  EXPECT_TRUE(R()->m_lstPutGoods.empty());
  // Without its ivy R holds nothing, and an empty pot below the top is sent up to 0.
  EXPECT_EQ(R()->m_iMoveAtPosIdx, 0);
}

TEST_F(PotsTest, TheRecordKeepsStepsThenEachPotsGoodsAndComesBackWithoutAMove) {
  Place(L(), 3, {Goods::KEY, Goods::SMALL_ICE});
  Place(R(), 5, {Goods::BIG_ICE});
  auto rec = mng->SaveData();
  // The layout is L's step, R's step, then for each pot a count followed by its goods. Here 3 and
  // 5 are the steps, 2 says L holds two goods (2 and 3), and 1 says R holds one (4).
  EXPECT_EQ(rec->m_lstIntVal, (std::vector<int32_t>{3, 5, 2, 2, 3, 1, 4}));
  EXPECT_EQ(rec->m_strPath, "Question/Pots");
  engine::Destroy(root);
  RunFrames(1);
  Build();
  mng->LoadData(rec);
  mng->RefLoadData();
  EXPECT_EQ(L()->m_iPosIdx, 3);
  EXPECT_EQ(R()->m_iPosIdx, 5);
  EXPECT_EQ(L()->m_lstPutGoods, (std::vector<Goods>{Goods::KEY, Goods::SMALL_ICE}));
  EXPECT_EQ(R()->m_lstPutGoods, std::vector<Goods>{Goods::BIG_ICE});
  EXPECT_TRUE(R()->MovePot.BigIceObject->IsOwnActive());
  EXPECT_FALSE(R()->MovePot.KeyObject->IsOwnActive());
  EXPECT_FALSE(mng->m_bReqMovePot);
  RunFrames(40);
  EXPECT_FALSE(mng->m_bMovePot);
  EXPECT_LT(Step(), S::STEP_03);  // a reload to both bottoms is no solution
}

TEST_F(PotsTest, ARecordThatDoesNotFitIsDiscardedWholeWithAWarning) {
  // Several rows are valid up to a late entry, such as {0, 0, 1, 5, 0} with good steps before a
  // bad goods value. Nothing may be applied until the whole list has been checked.
  const std::vector<std::vector<int32_t>> bad = {
      {3},                      // no second step
      {3, 5, 2, 2},             // fewer goods than counted
      {3, 5, 0},                // no count for R
      {4, 5, 0, 0},             // L has four markers
      {3, -1, 0, 0},            // a negative step
      {0, 0, 1, 5, 0},          // goods value 5
      {0, 0, -1, 0},            // a negative count
      {0, 0, 1, 2, 9, 9, 9},    // R's count past the end
  };
  for (const auto& values : bad) {
    SCOPED_TRACE(::testing::PrintToString(values));
    Place(L(), 3, {Goods::GROUND_L});
    Place(R(), 5, {Goods::IVY_R});
    // The log keeps growing from row to row, so the warnings are counted before and after, and
    // exactly one must be added.
    const auto before = LogLines();
    const auto warnings = std::count_if(before.begin(), before.end(), [](const std::string& l) { return l.rfind("Warning", 0) == 0; });
    auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    rec->m_strPath = "Question/Pots";
    rec->m_lstIntVal = values;
    mng->LoadData(rec);
    mng->RefLoadData();
    EXPECT_EQ(L()->m_iPosIdx, 3);
    EXPECT_EQ(R()->m_iPosIdx, 5);
    EXPECT_EQ(L()->m_lstPutGoods, std::vector<Goods>{Goods::GROUND_L});
    EXPECT_EQ(R()->m_lstPutGoods, std::vector<Goods>{Goods::IVY_R});
    const auto log = LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("Warning", 0) == 0; }),
              warnings + 1);
  }
}

}  // namespace
}  // namespace fieldtest
