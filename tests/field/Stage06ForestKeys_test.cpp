// The forest's key and return touch events: a key at its gate and at another, the key
// box hook, the return offer's two sequences across a restart, and the return process.
#include <gtest/gtest.h>

#include "field/stages/stage06/scr_03_06_PhtmForst_KeyCtrls.h"
#include "tests/field/Stage06ForestFixture.h"

namespace fieldtest {
namespace {

class ForestKeys : public ForestTest {
 protected:
  // Gate C links _01 and _02 both ways under the red key, so the far side has the same lock after
  // a change. Init comes once the gates exist, and requests made up to then are dropped.
  void SetUp() override {
    ForestTest::SetUp();
    Gate(Map::_01, G::C, Map::_02, G::C, K::A_RED);
    Gate(Map::_02, G::C, Map::_01, G::C, K::A_RED);
    bln = Obj("bln_Lock_C")->Add<scr_03_06_TEC_PhtmForst_BlnUseItemCtrl>().Get();
    bln->MainQueType = Type::NO_3;
    bln->UseKeyCtrl.GateID = G::C;
    bln->UseKeyCtrl.PlaySequence_Correct = Obj("seq_Correct");
    bln->UseKeyCtrl.PlaySequence_Wrong = Obj("seq_Wrong");
    RunFrames(1);
    m->Init(hub.Get());
    queue->reqs.clear();
  }
  void Hold(int item) {
    items->CallOnGetItem(static_cast<Items::ITEM_CODE>(item));
    ui->SelectItemCodeEX_StoreObject(item);
  }
  scr_03_06_TEC_PhtmForst_BlnUseItemCtrl* bln = nullptr;
};

TEST_F(ForestKeys, TheRedKeyAtItsGateOpensItAfterTheNextChange) {
  // Item 44 is the red key, the one gate C asks for.
  Hold(44);
  bln->OnClick();
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Correct"}));
  EXPECT_TRUE(m->IsUseKey(K::A_RED));
  EXPECT_EQ(m->GetGateSetKey(G::C), K::A_RED);
  // The key is used up and the selection falls back to 0, so nothing is left to use a second time.
  EXPECT_EQ(items->GetEnableUseCnt(Items::ITEM_CODE::STAGE06_LOST_RED), 0);
  EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 0);
  EXPECT_EQ(Quests().GetMainQueStep(Type::NO_3), Step::STEP_01);
  // Drawn locked until the area is rebuilt.
  EXPECT_TRUE(On(m->ArrayGateInfos[1].LockONObject));
  // Gate C of _02 asks for the same key, which now counts as used, so the rebuilt area draws it
  // open.
  Change(Map::_02, G::C);
  EXPECT_TRUE(On(m->ArrayGateInfos[1].OpenObject));
  EXPECT_FALSE(On(m->ArrayGateInfos[1].LockONObject));
  EXPECT_EQ(Forest()[1], "field forest key C 44 ok");
}

TEST_F(ForestKeys, AnotherKeyOrNoneOnlyPlaysTheWrongSequence) {
  // 0 means nothing selected; 41 is the blue key, which keeps its one use after the wrong gate.
  for (int item : {0, 41}) {
    SCOPED_TRACE(item);
    queue->reqs.clear();
    if (item) Hold(item);
    bln->OnClick();
    EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Wrong"}));
    EXPECT_EQ(m->m_iUseKeyFLAG, 0);
    EXPECT_EQ(m->GetGateSetKey(G::C), K::NONE);
    EXPECT_EQ(Quests().GetMainQueStep(Type::NO_3), Step::STEP_00);
  }
  EXPECT_EQ(items->GetEnableUseCnt(Items::ITEM_CODE::STAGE06_LOST_BLU), 1);
  // A gate that needs no key takes no tap.
  Gate(Map::_01, G::R, Map::_03, G::L);
  // The same balloon is pointed at the keyless gate, and now not even the wrong sequence is asked
  // for.
  bln->UseKeyCtrl.GateID = G::R;
  queue->reqs.clear();
  bln->OnClick();
  EXPECT_TRUE(Played().empty());
}

TEST_F(ForestKeys, TheKeyBoxHookMarksTheKeyTaken) {
  auto* hook = Obj("hook")->Add<scr_03_06_PhntmForst_AIGetItemAddProc_KeyCtrl>().Get();
  // No Init and no frame come before this check, so the hook has to set its callback as it is
  // added.
  ASSERT_TRUE(hook->m_fpOnClick);
  EXPECT_FALSE(hook->m_fpIsAchieveCondi);
  EXPECT_FALSE(hook->m_fpOnComplete);
  scr_03_95_GetItemCtrl rule;
  rule.m_eItemCode = Items::ITEM_CODE::STAGE06_LOST_RED;
  hook->m_fpOnClick(hub.Get(), bln, Type::NO_3, &rule);
  EXPECT_TRUE(m->IsGetKey(K::A_RED));
  EXPECT_FALSE(On(m->ArrayKeyBoxInfos[0].KeyObject));
  EXPECT_FALSE(m->ArrayKeyBoxInfos[0].BlnTchEv->node()->IsOwnActive());
}

TEST_F(ForestKeys, TheReturnOfferPlaysItsFirstSequenceOncePerMazeStart) {
  auto* icon = Obj("icn_Owl")->Add<scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl>().Get();
  icon->MainQueType = Type::NO_3;
  icon->BootSequenceObject = Obj("seq_Offer");
  icon->BootSequenceObject_2nd = Obj("seq_Offer_2nd");
  RunFrames(1);
  for (int tap = 0; tap < 3; ++tap) icon->OnClick();
  // A maze start makes the first offer new again, though the icon itself is not touched: taps 1
  // and 4 play the first sequence, taps 2 and 3 the second.
  m->Init(hub.Get());
  icon->OnClick();
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Offer", "seq_Offer_2nd", "seq_Offer_2nd", "seq_Offer"}));
}

TEST_F(ForestKeys, TheReturnProcessStartsTheChangeAndClosesItsBalloonInOneTap) {
  Change(Map::_04, G::L);
  engine::Node* owl = Obj("bln_Owl");
  auto* balloon = owl->Add<scr_03_95_TEC_BalloonMultiProcCtrl>().Get();
  auto* proc = Obj("btn_Return")->Add<scr_03_06_PhtmForst_BlnMulAddProc_ReturnMapCtrl>().Get();
  proc->Init(hub.Get(), balloon);
  proc->CallOnClick();
  EXPECT_TRUE(m->IsMapChange());
  EXPECT_EQ(m->m_eReqChangeMapID, Map::_01);
  // Checked before a frame runs: the balloon closes within the click, while the map change is only
  // requested and still needs frames.
  EXPECT_FALSE(owl->IsOwnActive());
  RunUntilIdle();
  EXPECT_EQ(m->m_eNowMapID, Map::_01);
  // The return sets the character down at the field's start position, not at a gate's arrival
  // place.
  EXPECT_EQ(CharAt(), start->Position());
}

}  // namespace
}  // namespace fieldtest
