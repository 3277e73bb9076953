// The pot balloon over the pots' rig: its layout by the pot's step, the key dropped in at
// the top only when its sequence ends, goods put in from the side, and goods taken back
// (not while the get-item presentation shows, and not with a pot item selected).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_Bln_PotCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_PosPotBlnCtrl.h"
#include "tests/field/Stage07PotsFixture.h"

namespace fieldtest {
namespace {

using Bln = scr_03_07_Que01_Bln_PotCtrl;
using Layout = scr_03_07_Que01_PosPotBlnCtrl;
using LPos = Layout::ePOT_BLN_POS;
using Item = Bln::ITEM_CODE;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

// Adds a hand-built balloon to the pots' rig. Its sequences are bare named nodes, and those names
// are what the tests compare with Played().
class PotBalloonTest : public PotsTest {
 protected:
  void SetUp() override {
    PotsTest::SetUp();
    engine::Node* n = engine::Node::Create("bln_Pot");
    // Switched off before anything is added, so the first activation happens in Open, when all
    // fields are filled.
    n->Activate(false);
    const char* names[] = {"Lay_TOP", "Lay_MID", "Lay_BTM", "Lay_MID_BTM"};
    std::array<engine::Ref<Layout>, 4> layouts;
    for (int i = 0; i < 4; ++i) {
      engine::Node* ln = engine::Node::Create(names[i], n);
      Layout* l = ln->Add<Layout>().Get();
      // The loop index becomes the layout's Pos, so the array must stay in the order of the enum.
      l->Pos = static_cast<LPos>(i);
      // Only the top layout gets a hand. The other three get a key and a small ice, each with its
      // touch handler on the same node, so hiding the object hides its touch area too.
      if (i == 0) {
        l->CharHandObject = engine::Node::Create("Hand", ln);
        l->CharHandObject->Activate(false);
      } else {
        l->KeyObject = engine::Node::Create("Key", ln);
        l->TchEv_GetKey = l->KeyObject->Add<scr_03_95_TouchEventCtrl>().Get();
        l->SmallIceObject = engine::Node::Create("SmallIce", ln);
        l->TchEv_GetSmallIce = l->SmallIceObject->Add<scr_03_95_TouchEventCtrl>().Get();
      }
      layouts[static_cast<size_t>(i)] = l;
    }
    bln = n->Add<Bln>().Get();
    bln->MainQueType = Q::MAIN_Q_TYPE::NO_1;
    bln->ArrayPotBln = layouts;
    bln->ArrayPos = {engine::Node::Create("posL"), engine::Node::Create("posR")};
    // Moved away from the left position, so that opening at the wrong pot's place shows up in the
    // comparison.
    bln->ArrayPos[1]->SetLocalPosition({5.0f, 1.0f, 0.0f});
    bln->ArraySeqObjUseKeyTop = {engine::Node::Create("dropL"), engine::Node::Create("dropR")};
    bln->SeqObjTopOpen = engine::Node::Create("topopen");
    bln->m_pPotMng = mng;
  }
  // Switching off first gives a real activation even when the balloon is already open. The pot
  // must be named before switching on, because the layout is chosen for that pot.
  void Open(Mng::ePOT pot) {
    bln->node()->Activate(false);
    mng->CallPotBln(pot);
    bln->node()->Activate(true);
  }
  Layout* Shown() const { return bln->m_pTargetPosRotBln.Get(); }
  Bln* bln = nullptr;
};

TEST_F(PotBalloonTest, ItOpensBesideThePotWithTheLayoutOfItsStep) {
  struct Case {
    Mng::ePOT pot;
    int step;
    LPos layout;
  };
  // The layout depends on the pot as well as the step: step 2 is MID on the left but MID_BTM on
  // the right, and step 3 is BTM on the left but MID on the right.
  const Case cases[] = {{Mng::ePOT::L, 0, LPos::TOP},  {Mng::ePOT::L, 1, LPos::MID},     {Mng::ePOT::L, 2, LPos::MID},
                        {Mng::ePOT::L, 3, LPos::BTM},  {Mng::ePOT::R, 2, LPos::MID_BTM}, {Mng::ePOT::R, 3, LPos::MID},
                        {Mng::ePOT::R, 5, LPos::BTM},  {Mng::ePOT::R, 0, LPos::TOP}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(int(k.pot)) + " at " + std::to_string(k.step));
    Place(pots[int(k.pot)], k.step, {});
    // Drops what earlier cases played, so that Played() below speaks of this opening only.
    queue->reqs.clear();
    Open(k.pot);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Pos, k.layout);
    // Exactly the chosen layout may be active; one left on from the case before would fail here.
    for (const auto& l : bln->ArrayPotBln) EXPECT_EQ(l->node()->IsOwnActive(), l.Get() == Shown());
    EXPECT_EQ(bln->node()->LocalPosition(), bln->ArrayPos[size_t(k.pot)]->LocalPosition());
    // Compares two truths, so it fails both when the top opens without its sequence and when a
    // lower layout plays it.
    EXPECT_EQ(Played() == std::vector<std::string>{"topopen"}, k.layout == LPos::TOP);
  }
  // The last case ended at the top, and SetUp had switched the hand off, so the opening must have
  // turned it on.
  EXPECT_TRUE(bln->ArrayPotBln[0]->CharHandObject->IsOwnActive());
}

TEST_F(PotBalloonTest, AtTheTopOnlyTheKeyGoesInAndLandsWhenItsSequenceEnds) {
  Place(L(), 0, {});
  Open(Mng::ePOT::L);
  // Removes the "topopen" request, or the check for nothing played after the ice would fail.
  queue->reqs.clear();
  Select(Item::STAGE07_ICE_S);
  bln->OnClick();
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(L()->m_lstPutGoods.empty());
  Select(Item::STAGE07_LOCK);
  bln->OnClick();
  ASSERT_EQ(Played(), std::vector<std::string>{"dropL"});
  EXPECT_TRUE(L()->m_lstPutGoods.empty());  // still falling
  EXPECT_EQ(L()->m_iMoveAtPosIdx, -1);
  // Ending the sequence is what delivers the key: the goods list gains it and the pot at step 0
  // gets step 1 as its target, where -1 meant no move.
  Finish("dropL");
  EXPECT_EQ(L()->m_lstPutGoods, std::vector<Goods>{Goods::KEY});
  EXPECT_EQ(L()->m_iMoveAtPosIdx, 1);
  EXPECT_FALSE(bln->UseItem.IsBoot());  // ready for the next key
}

TEST_F(PotBalloonTest, BelowTheTopAPotItemGoesInAtTheTapEvenOnGoods) {
  Place(R(), 1, {Goods::KEY});
  Open(Mng::ePOT::R);
  ASSERT_EQ(Shown()->Pos, LPos::MID);
  EXPECT_TRUE(Shown()->KeyObject->IsOwnActive());
  EXPECT_FALSE(Shown()->SmallIceObject->IsOwnActive());
  Select(Item::STAGE07_ICE_S);
  // Writes the touch state directly in place of a real tap; the frame that follows lets the
  // balloon notice it.
  Shown()->TchEv_GetKey->m_eTouchState = TouchState::TOUCH;  // a tap on the key in the pot
  RunFrames(1);
  // With an ice selected, the tap on the key puts the ice in and does not take the key out. One
  // more item sends the pot from step 1 to step 2.
  EXPECT_EQ(R()->m_lstPutGoods, (std::vector<Goods>{Goods::KEY, Goods::SMALL_ICE}));
  EXPECT_EQ(R()->m_iMoveAtPosIdx, 2);
  EXPECT_TRUE(Shown()->SmallIceObject->IsOwnActive());
  // The touch is used up and armed again, so one tap counts once and the next one is still
  // accepted.
  EXPECT_EQ(Shown()->TchEv_GetKey->m_eTouchState, TouchState::BEF_TOUCH);
  EXPECT_TRUE(Shown()->TchEv_GetKey->m_bIsEnableTouch);
}

TEST_F(PotBalloonTest, GoodsComeBackOutOnlyWhileTheGetPresentationIsHidden) {
  Place(R(), 2, {Goods::KEY, Goods::SMALL_ICE});
  Open(Mng::ePOT::R);
  ASSERT_EQ(Shown()->Pos, LPos::MID_BTM);
  ui->SetSelStoreObjIdx(0);  // nothing selected
  picture->Activate(true);   // a presentation shows
  Shown()->TchEv_GetSmallIce->m_eTouchState = TouchState::TOUCH;
  RunFrames(1);
  EXPECT_EQ(R()->m_lstPutGoods, (std::vector<Goods>{Goods::KEY, Goods::SMALL_ICE}));
  EXPECT_EQ(Shown()->TchEv_GetSmallIce->m_eTouchState, TouchState::BEF_TOUCH);  // dropped, not queued
  picture->Activate(false);
  Shown()->TchEv_GetSmallIce->m_eTouchState = TouchState::TOUCH;
  RunFrames(1);
  // Only the tapped ice leaves and the key stays. With one item fewer the target goes back from
  // step 2 to step 1.
  EXPECT_EQ(R()->m_lstPutGoods, std::vector<Goods>{Goods::KEY});
  EXPECT_EQ(R()->m_iMoveAtPosIdx, 1);
  EXPECT_FALSE(Shown()->SmallIceObject->IsOwnActive());
  EXPECT_EQ(Played().back(), "ItemIN");
  EXPECT_EQ(bln->GetItem.GetGetItemCode(), Item::STAGE07_ICE_S);
}

TEST_F(PotBalloonTest, ATakeBackThePresentationRefusesLeavesTheGoodsInThePot) {
  Place(L(), 1, {Goods::KEY});
  Open(Mng::ePOT::L);
  ui->SetSelStoreObjIdx(0);
  // Another hand-out is already pending: the presentation takes no second one.
  bln->GetItem.OverrideItemCode(Item::STAGE07_ICE_S);
  bln->GetItem.OnClick(false);
  bln->GetItem.Reset();
  // The picture is hidden on purpose, so the refusal must come from the pending hand-out and not
  // from a visible presentation.
  picture->Activate(false);
  // Calls the handler directly, so neither a touch nor a frame is needed. The key may leave the
  // pot only if the hand-out is accepted, or it would be lost.
  bln->CallOnClickGetKey();
  EXPECT_EQ(L()->m_lstPutGoods, std::vector<Goods>{Goods::KEY});
}

}  // namespace
}  // namespace fieldtest
