// The hub's busy test and its neutral answers: hints without a hub, without a stage
// manager and in the tutorial, and the hint view counts with their index checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/core/Scene.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

// The neutral answer is not a zeroed struct: its first two fields are 9 and 10, so a default of
// all zeros would fail the comparison.
const Hub::st_NeedHitInfoI kNone{9, 10, 0, 0, 0};

// Shared by the three situations that must answer alike: no hub, no stage manager, and the
// tutorial stage. Quest numbers count from 1 here, and each of the five is asked through all three
// per-quest queries.
void ExpectNeutralHints() {
  EXPECT_EQ(Hub::GetNeedHitInfo(), kNone);
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(Hub::GetHitInfo(q), kNone);
    EXPECT_FALSE(Hub::IsClearQue(q));
    EXPECT_EQ(Hub::GetClearQueStep(q), 0);
  }
}

// A plain TEST without the fixture, so no hub is created and the static queries have to answer
// without an instance.
TEST(FieldHubStatics, WithoutAHubTheHintsAnswerNeutrally) { ExpectNeutralHints(); }

TEST_F(FieldHubTest, WithoutAStageManagerTheHintsAnswerNeutrally) { ExpectNeutralHints(); }

TEST_F(FieldHubTest, InTheTutorialStageTheHintsAnswerNeutrally) {
  LoadStage();
  stage->Stage = Hub::eFieldStageID::_Tutorial;
  ExpectNeutralHints();
}

TEST_F(FieldHubTest, OnAFieldStageTheHintsNameTheStageAndNoGoingQuest) {
  LoadStage();
  stage->Stage = Hub::eFieldStageID::_03;
  // Stage _03 gives 2 in the first field. The second is 0 here, against 10 in the neutral answer,
  // so the two cases can be told apart.
  EXPECT_EQ(Hub::GetNeedHitInfo(), (Hub::st_NeedHitInfoI{2, 0, 0, 0, 0}));
}

TEST_F(FieldHubTest, HintViewCountsKeepTheLowByteAndIgnoreIndexesOutsideTheTable) {
  // Counts are stored in a uint8_t, so 300 comes back as 300 - 256 = 44. The indexes 4, 31 and 31
  // are the highest accepted, as the rows below show by refusing 5 and 32.
  hub->_SaveHintViewCount(4, 31, 31, 300);
  EXPECT_EQ(hub->_IsCheckHintViewCount(4, 31, 31), 44);
  struct Row {
    int a, b, c;
  };
  // Each row breaks a single index, one below or one past its range, so every bound is tested
  // alone. A refused read answers 0, the same as a count never saved.
  for (const Row& r : {Row{-1, 0, 0}, Row{5, 0, 0}, Row{0, 32, 0}, Row{0, 0, 32}, Row{0, -1, 0}, Row{0, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << r.a << "," << r.b << "," << r.c);
    hub->_SaveHintViewCount(r.a, r.b, r.c, 7);
    EXPECT_EQ(hub->_IsCheckHintViewCount(r.a, r.b, r.c), 0);
  }
  // Nothing written by the refused saves landed anywhere else.
  int sum = 0;
  // Reading back a refused index can't show a stray write, so the whole table is summed. An
  // unchecked save to {0, 32, 0} would land in [1][0][0] and raise the sum from 44 to 51.
  for (const auto& q : hub->m_HintSaveInfo)
    for (const auto& m : q)
      for (uint8_t v : m) sum += v;
  EXPECT_EQ(sum, 44);
}

TEST_F(FieldHubTest, TheBusyTestReadsTheGimmicksThePotManagerReplacingTheForest) {
  auto forest = engine::Node::Create("Forest")->Add<scr_03_06_PhantomForestMng>();
  auto pot = engine::Node::Create("Pot")->Add<scr_03_07_Que01_PotMng>();
  RunFrames(1);  // both report to the hub when they start
  ASSERT_EQ(hub->m_pStg06_phtmFrstMng.Get(), forest.Get());
  ASSERT_EQ(hub->m_pStg07_potMng.Get(), pot.Get());
  // Both forest flags are on, yet the first answer is false: while a pot manager is set, its
  // answer replaces the forest's instead of being combined with it. Taking the pot manager away
  // brings the forest's answer back.
  forest->m_bIsMapChange = true;
  forest->m_bPzlExecRelKeyEv = true;
  pot->m_bMovePot = false;
  EXPECT_FALSE(hub->IsPlaySequence());
  pot->m_bMovePot = true;
  EXPECT_TRUE(hub->IsPlaySequence());
  hub->SetPotMng(nullptr);
  EXPECT_TRUE(hub->IsPlaySequence());  // the forest alone
  forest->m_bIsMapChange = forest->m_bPzlExecRelKeyEv = false;
  EXPECT_FALSE(hub->IsPlaySequence());
  // With the forest quiet and no pot manager, this flag alone makes the hub busy, and the static
  // query gives the same answer as the member.
  hub->m_bClearExStage = true;
  EXPECT_TRUE(hub->IsPlaySequence());
  EXPECT_TRUE(Hub::IsPlayFieldSequence());
}

TEST_F(FieldHubTest, TheBusyTestWritesBothDebugLinesInTheirOrder) {
  hub->SetPhtmFrstMng(engine::Node::Create("Forest")->Add<scr_03_06_PhantomForestMng>());
  hub->SetPotMng(engine::Node::Create("Pot")->Add<scr_03_07_Que01_PotMng>());
  hub->IsPlaySequence();
  // One copy of the log is searched for both lines, because iterators can be compared for order
  // only within the same container.
  const auto log = LogLines();
  auto forest = std::find(log.begin(), log.end(), "Log: 迷いの森確認中");
  auto pot = std::find(log.begin(), log.end(), "Log: 塔前確認中");
  ASSERT_NE(forest, log.end());
  ASSERT_NE(pot, log.end());
  EXPECT_LT(forest, pot);
}

TEST_F(FieldHubTest, ConstructionCreationAndStartSetTheirValues) {
  // The stage starts at the end marker _nMAX and the transform index at -1, so neither names an
  // entry before a stage is chosen.
  EXPECT_EQ(hub->m_eStageID, Hub::eFieldStageID::_nMAX);
  EXPECT_EQ(hub->m_eExStageID, Hub::eFieldExStageID::_NONE);
  EXPECT_EQ(hub->m_iStgMovTransIdx, -1);
  EXPECT_EQ(hub->m_pLoadScnFadeWaitCheckI->m_CheckComment, "Field Stage Change");
  EXPECT_EQ(hub->m_pLoadScnFadeWaitCheckI_Interstartial->m_CheckComment, "Field Stage Change Interstartial");
  EXPECT_EQ(hub->EvectSkipSec, 1.0f);
  EXPECT_EQ(hub->m_eBootActIcnMoveType, Hub::eBOOT_ActIcn_MOVE_TYPE::BootActIcn_NONE);
  EXPECT_EQ(hub->m_eObjectTchType, Hub::eOBJECT_TOUCH_TYPE::ObjectTch_MOVE);
  EXPECT_EQ(hub->m_eStoreItemType, Hub::eITEM_STORE_TYPE::LEFT_INSERT);
  EXPECT_FALSE(hub->m_IsShowDialog);
  EXPECT_EQ(Hub::m_pRefAcc.Get(), hub.Get());
  // The seven components beside the hub; the hub is a root, so they are roots of its scene.
  for (const char* name : {"mng_LoadScn", "mng_LoadStageScn", "mng_ActionIcon", "mng_Sprte", "mng_AudioClip",
                           "mng_Item", "mng_paint"}) {
    SCOPED_TRACE(name);
    bool found = false;
    for (engine::Node* root : hub->node()->GetScene()->RootNodes()) found = found || root->Name() == name;
    EXPECT_TRUE(found);
  }
  EXPECT_TRUE(hub->m_pLoadScnMngCtrl && hub->m_pLoadStgScnMngCtrl && hub->m_pActIcnMngCtrl && hub->m_pSpriteMngCtrl &&
              hub->m_pAudioClipMngCtrl && hub->m_pItemMngCtrl && hub->m_pPaintMngCtrl);
  EXPECT_TRUE(hub->m_pQueStepMngCtrl && hub->m_pPigMngCtrl && hub->m_pSaveDataMngCtrl && hub->m_pTchMngCtrl &&
              hub->m_pTchEvMngCtrl && hub->AnalogCurMngCtrl);
}

TEST_F(FieldHubTest, ManagersOfAHubUnderAParentGoUnderThatParent) {
  engine::Node* parent = engine::Node::Create("Parent");
  // A second hub beside the fixture's, whose managers are scene roots. Searching below the parent
  // finds only the new hub's managers, and the pointer comparison ties the node found to this
  // hub's own member.
  auto child = engine::Node::Create("Hub", parent)->Add<Hub>();
  ASSERT_TRUE(parent->FindPath("mng_LoadScn"));
  ASSERT_TRUE(parent->FindPath("mng_paint"));
  EXPECT_EQ(parent->FindPath("mng_Item")->Get<scr_03_91_FieldItemMngCtrl>(), child->m_pItemMngCtrl.Get());
}

}  // namespace
}  // namespace fieldtest
