// Stage 9's honeycomb: the fit test over the cell graph, drops on the nearest overlapped
// marker, the tray for refused and same-cell drops, the answer with the fixed piece, and
// the saved cells with their checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_HnyPzlCtrl.h"
#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using Hny = scr_03_09_Que04_PzlAddProc_HnyPzlCtrl;
using Piece = Hny::Piece;
using Side = Hny::eCONNECT_TO;
using Pos = Hny::eSET_POS;

class Stage09Honeycomb : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    engine::Node* root = engine::Node::Create("pzl_Honeycomb");
    hny = root->Add<Hny>().Get();
    for (int c = 0; c < Hny::kCells; ++c) {
      engine::Node* m = engine::Node::Create("Cell_" + std::to_string(c), root);
      m->SetLocalPosition({float(c), 0.0f, 0.0f});
      m->Add<scr_03_09_Que04_HnyPzl_SetPosCtrl>()->Pos = static_cast<Pos>(c);
      hny->ArraySetPos.emplace_back(m);
    }
    fixed = AddPiece({}, {Side::BTM_R}, Pos::NONE, false);
    RunFrames(1);
  }
  Piece* AddPiece(std::vector<Side> bumps, std::vector<Side> dents, Pos correct, bool movable = true) {
    engine::Node* n = engine::Node::Create("Piece_" + std::to_string(hny->ArraySwitchs.size()), hny->node());
    Piece* p = n->Add<Piece>().Get();
    if (movable) p->TouchEvent_Forward = engine::Node::Create("Touch", n)->Add<scr_03_95_TouchEventCtrl>().Get();
    p->ListBumps = std::move(bumps);
    p->ListDents = std::move(dents);
    p->CorrectSetPos = correct;
    hny->ArraySwitchs.emplace_back(p);
    return p;
  }
  std::vector<int> Fits(const std::vector<Side>& bumps, const std::vector<Side>& dents) {
    std::vector<int> out;
    for (int c = 0; c < Hny::kCells; ++c)
      if (hny->IsEnableSetPnl(static_cast<Pos>(c), bumps, dents)) out.push_back(c);
    return out;
  }
  // Picks the piece up and drops it overlapping the given cells (in that order).
  void Drop(Piece* p, std::vector<int> over) {
    p->TouchEvent_Forward->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH;
    Touch(TchState::BEGAN);
    p->CallUpdate(hub.Get(), wftest::kFrame, 0.0f, true);
    ASSERT_TRUE(p->m_bIsDrag);
    p->m_lstHitSetPosObj.clear();
    for (int c : over) p->m_lstHitSetPosObj.push_back(hny->ArraySetPos[size_t(c)]);
    Touch(TchState::ENDED);
    p->CallUpdate(hub.Get(), wftest::kFrame, 0.0f, true);
    Touch(TchState::NONE);
  }
  Hny* hny = nullptr;
  Piece* fixed = nullptr;
};

TEST_F(Stage09Honeycomb, ATopLeftBumpFitsOnlyWhereItsNeighbourCanTakeIt) {
  hny->Init(hub.Get());
  EXPECT_EQ(fixed->m_eSetPos, Pos::MID_2);
  EXPECT_TRUE(fixed->m_bIsDummy);
  // Cell 9's TOP_L neighbour is 5, whose fixed piece has the BTM_R dent.
  EXPECT_EQ(Fits({Side::TOP_L}, {}), (std::vector<int>{4, 6, 7, 8, 9}));
  fixed->ListDents.clear();
  EXPECT_EQ(Fits({Side::TOP_L}, {}), (std::vector<int>{4, 6, 7, 8}));
  // No bumps: every free cell but 5, unless a neighbour's bump points at it undented.
  EXPECT_EQ(Fits({}, {}), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9}));
  fixed->ListBumps = {Side::L};  // towards 4
  EXPECT_EQ(Fits({}, {}), (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9}));
  EXPECT_EQ(Fits({}, {Side::R}), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST_F(Stage09Honeycomb, NeighboursBindBothWaysWhicheverComesFirst) {
  Piece* a = AddPiece({Side::R}, {}, Pos::MID_0);    // its bump into 4
  Piece* b = AddPiece({}, {Side::L}, Pos::MID_1);    // its dent towards 3
  Piece* c = AddPiece({}, {}, Pos::TOP_0);
  hny->Init(hub.Get());
  Drop(a, {3});
  EXPECT_EQ(a->m_eSetPos, Pos::MID_0);
  EXPECT_FALSE(hny->IsEnableSetPnl(Pos::MID_1, c->ListBumps, c->ListDents));  // a's bump needs a dent
  Drop(b, {4});
  EXPECT_EQ(b->m_eSetPos, Pos::MID_1);
  // The other order: b first, then a's bump meets b's dent.
  hny->Init(hub.Get());
  Drop(b, {4});
  Drop(a, {3});
  EXPECT_EQ(a->m_eSetPos, Pos::MID_0);
  EXPECT_EQ(Lines("hny"), (std::vector<std::string>{"hny 1 set 3", "hny 2 set 4", "hny 2 set 4", "hny 1 set 3"}));
}

TEST_F(Stage09Honeycomb, TheNearestOverlappedMarkerWinsTiesToTheEarlier) {
  Piece* p = AddPiece({}, {}, Pos::BTM_0);
  hny->Init(hub.Get());
  p->node()->SetPosition({6.9f, 0.0f, 0.0f});
  p->m_lstHitSetPosObj = {hny->ArraySetPos[3], hny->ArraySetPos[7], hny->ArraySetPos[6]};
  EXPECT_EQ(p->NearestHit(), hny->ArraySetPos[7].Get());
  p->node()->SetPosition({6.5f, 0.0f, 0.0f});
  EXPECT_EQ(p->NearestHit(), hny->ArraySetPos[7].Get());  // as near as 6, listed first
  p->m_lstHitSetPosObj.clear();
  EXPECT_EQ(p->NearestHit(), nullptr);
}

TEST_F(Stage09Honeycomb, RefusedDropsAndADropOnTheSameCellGoBackToTheTray) {
  Piece* p = AddPiece({Side::TOP_L}, {}, Pos::MID_1);
  hny->Init(hub.Get());
  Drop(p, {0});  // no TOP_L neighbour
  EXPECT_EQ(p->m_eSetPos, Pos::NONE);
  Drop(p, {});  // over no cell
  EXPECT_EQ(p->m_eSetPos, Pos::NONE);
  Drop(p, {5});  // the fixed piece's
  EXPECT_EQ(p->m_eSetPos, Pos::NONE);
  Drop(p, {4});
  EXPECT_EQ(p->m_eSetPos, Pos::MID_1);
  EXPECT_FLOAT_EQ(p->node()->Position().x, 4.0f);
  Drop(p, {4});  // picked up from 4 and dropped on 4
  EXPECT_EQ(p->m_eSetPos, Pos::NONE);
  // From 4 to 8 is tested with 4 still taken: its TOP_L bump from 8 points at 4.
  Drop(p, {4});
  Drop(p, {8});
  EXPECT_EQ(p->m_eSetPos, Pos::NONE);
}

TEST_F(Stage09Honeycomb, SolvedWithEveryMovablePieceHomeWhileTheFixedOneHasNoCell) {
  Piece* a = AddPiece({}, {}, Pos::TOP_0);
  Piece* b = AddPiece({}, {}, Pos::BTM_2);
  hny->Init(hub.Get());
  EXPECT_EQ(hny->CallUpdate(hub.Get(), wftest::kFrame), Hny::eANSWER_STATE::BEF);
  Drop(a, {0});
  Drop(b, {9});
  EXPECT_EQ(hny->CallUpdate(hub.Get(), wftest::kFrame), Hny::eANSWER_STATE::CORRECT);
  EXPECT_EQ(hny->SaveData()->m_lstIntVal, (std::vector<int32_t>{5, 0, 9}));
}

TEST_F(Stage09Honeycomb, ASavedRecordIsTakenOnlyWhenEveryCellFits) {
  AddPiece({}, {}, Pos::TOP_0);
  AddPiece({}, {}, Pos::BTM_2);
  auto load = [&](std::vector<int32_t> v) {
    hny->Init(hub.Get());
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_strPath = "Question/Honeycomb/pzl_Honeycomb";
    r->m_lstIntVal = std::move(v);
    hny->LoadData(r);
    hny->RefLoadData();
    std::vector<int> out;
    for (const auto& p : hny->ArraySwitchs) out.push_back(static_cast<int>(p->m_eSetPos));
    return out;
  };
  EXPECT_EQ(load({5, 0, 9}), (std::vector<int>{5, 0, 9}));
  EXPECT_EQ(load({5, -1, 3}), (std::vector<int>{5, -1, 3}));
  EXPECT_EQ(load({5, 10, 9}), (std::vector<int>{5, -1, -1}));  // outside the board
  EXPECT_EQ(load({5, 5, 9}), (std::vector<int>{5, -1, -1}));   // a movable piece on 5
  EXPECT_EQ(load({4, 0, 9}), (std::vector<int>{5, -1, -1}));   // the fixed piece moved
  EXPECT_EQ(load({-2, 0, 9}), (std::vector<int>{5, -1, -1}));
}

}  // namespace
}  // namespace fieldtest
