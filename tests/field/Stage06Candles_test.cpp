// The plaza's candle trees in their balloons, the garden lantern and the snowman: lighting
// only with the burning branch, the flag that follows a tree both ways, the double step
// while unsolved, the lock and its return after a restart, the candle record's checks,
// and the snowman's two door sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/stages/stage06/scr_03_06_Que02_BlnPzl_CandleTreeCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_CandleTreeCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_GLanternCtrl.h"
#include "field/stages/stage06/scr_03_06_Que04_SnowmanCtrl.h"
#include "platform/core/Node.h"
#include "tests/field/Stage06PlazaFixture.h"

namespace fieldtest {
namespace {

using Tree = scr_03_06_Que02_PzlAddProc_CandleTreeCtrl;
using Candle = scr_03_06_Que02_PzlAddProc_SwInfo_CandleTreeCtrl;
using Bln = scr_03_06_Que02_BlnPzl_CandleTreeCtrl;
using Lantern = scr_03_06_Que02_PzlAddProc_GLanternCtrl;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;
using T = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

// A tap is written straight into a candle's touch event, frames are run, and the outcome is read
// from the panel index, the quest flag, the trace lines and the count of playing sounds.
class Candles : public PlazaTest {
 protected:
  void SetUp() override {
    PlazaTest::SetUp();
    on = Se("se_light_on", 0.3f);
    off = Se("se_light_off", 0.3f);
  }
  struct Rig {
    Bln* bln = nullptr;
    Tree* tree = nullptr;
    std::vector<Candle*> candles;
  };
  // A tree of the pattern ('1' lit) in its balloon, setting sub-step `flag` of quest 2.
  Rig MakeTree(const std::string& right, int flag) {
    // The wiring is done inside the callback passed to Make, and Init runs last, once the switches
    // and the balloon's sub-step are in place. `flag` also goes into the balloon's name, which
    // keeps two rigs of one test apart.
    Rig r;
    r.bln = Make<Bln>("bln_Tree_" + std::to_string(flag), [&](Bln& b) {
      engine::Node* pzl = engine::Node::Create("pzl_Tree", b.node());
      for (size_t i = 0; i < right.size(); ++i) {
        engine::Node* c = engine::Node::Create("Candle_" + std::to_string(i), pzl);
        auto* ev = c->Add<scr_03_95_TouchEventCtrl>().Get();
        Candle* candle = c->Add<Candle>().Get();
        candle->TouchEvent_Forward = ev;
        candle->PanelCount = 2;
        // Panel 0 is out and panel 1 is lit. With "101" the correct panels are 1, 0, 1, so the
        // middle candle is right without being touched.
        candle->CorrectPanelIndex = right[i] == '1' ? 1 : 0;
        candle->PushSE_LightON = on;
        candle->PushSE_LightOFF = off;
        engine::Node* fire = engine::Node::Create("Fire", c);
        fire->Activate(false);
        candle->FieldFireObject = fire;
        r.candles.push_back(candle);
      }
      r.tree = pzl->Add<Tree>().Get();
      // Filled in pattern order, so entry i of the saved list belongs to candle i.
      for (Candle* c : r.candles) r.tree->ArraySwitchInfos.emplace_back(c);
      b.MainQueType = T::NO_2;
      b.SubStepAchieveInfo.Achieve_MainQueSubStep = flag;
      b.PzlAddProc = r.tree;
    });
    r.tree->Init(hub.Get());
    return r;
  }
  // Only sets the state; the candle acts on it when a frame is stepped.
  static void Tap(Candle* c) { c->TouchEvent_Forward->m_eTouchState = TouchState::TOUCH; }
  void TapAndRun(Candle* c) {
    Tap(c);
    RunFrames(1);
  }
  bool Flag(int n) { return Quests().IsSetSubStepFlagON(T::NO_2, n); }
  scr_03_00_FieldAudioClipData* on = nullptr;
  scr_03_00_FieldAudioClipData* off = nullptr;
};

TEST_F(Candles, AnUnlitCandleTakesOnlyTheBurningBranch) {
  Rig r = MakeTree("1", 0);
  // Nothing selected, then two items that are given and selected but do not light. Each round
  // clears the sounds first, so its count is its own.
  for (int code : {0, static_cast<int>(Code::STAGE05_BROOM), static_cast<int>(Code::STAGE06_BRANCH_POut)}) {
    if (code != 0) items->CallOnGetItem(static_cast<Code>(code));
    Select(code);
    snd->ClearSE();
    TapAndRun(r.candles[0]);
    EXPECT_EQ(r.candles[0]->GetNowPanelIndex(), 0) << code;
    EXPECT_EQ(Playing(on) + Playing(off), 0) << code;
  }
  EXPECT_TRUE(Lines("candle").empty());
  Hold(Code::STAGE06_BRANCH_FIRE);
  TapAndRun(r.candles[0]);
  RunFrames(1);
  EXPECT_EQ(r.candles[0]->GetNowPanelIndex(), 1);
  EXPECT_EQ(Playing(on), 1);
  EXPECT_TRUE(r.candles[0]->FieldFireObject->IsOwnActive());
  // Out again with anything selected, the other sound.
  Select(0);
  TapAndRun(r.candles[0]);
  RunFrames(1);
  EXPECT_EQ(r.candles[0]->GetNowPanelIndex(), 0);
  EXPECT_EQ(Playing(off), 1);
  EXPECT_FALSE(r.candles[0]->FieldFireObject->IsOwnActive());
  // The last number is the panel the candle changed to.
  EXPECT_EQ(Lines("candle"), (std::vector<std::string>{"candle 0 0 1", "candle 0 0 0"}));
}

TEST_F(Candles, TheFlagFollowsTheTreeBothWays) {
  Rig r = MakeTree("101", 0);
  Hold(Code::STAGE06_BRANCH_FIRE);
  TapAndRun(r.candles[0]);
  // Candle 0 is lit and candle 1 is right as it is, but candle 2 is still out.
  EXPECT_FALSE(Flag(0));
  TapAndRun(r.candles[2]);  // the tree's own step after the tap sees it right
  EXPECT_TRUE(Flag(0));
  EXPECT_EQ(r.bln->m_eAnsState, Answer::CORRECT);
  // Out: judged before the candles take the tap, so the flag goes with the next step.
  TapAndRun(r.candles[2]);
  EXPECT_EQ(r.candles[2]->GetNowPanelIndex(), 0);
  RunFrames(1);
  EXPECT_FALSE(Flag(0));
  EXPECT_EQ(r.bln->m_eAnsState, Answer::BEF);
  TapAndRun(r.candles[2]);
  EXPECT_TRUE(Flag(0));
  // One line for each change of the verdict; frames that leave it as it was add none.
  EXPECT_EQ(Lines("substep 1 0"), (std::vector<std::string>{"substep 1 0 on", "substep 1 0 off", "substep 1 0 on"}));
}

TEST_F(Candles, WaitsRunDownTwiceAsFastWhileTheTreeIsUnsolved) {
  Rig r = MakeTree("1", 0);
  r.candles[0]->m_fClickWaitNoAnim = 0.2f;
  RunFrames(3);  // 0.1 s, stepped twice a frame
  EXPECT_NEAR(r.candles[0]->m_fClickWaitNoAnim, 0.0f, 1e-6f);
  // One more frame uses up any rounding remainder of the wait before the tap.
  RunFrames(1);
  Hold(Code::STAGE06_BRANCH_FIRE);
  TapAndRun(r.candles[0]);
  RunFrames(1);
  // Stops here if the tree is unsolved, because the single rate checked below holds only for a
  // solved one: 0.2 less 0.1 leaves 0.1.
  ASSERT_EQ(r.bln->m_eAnsState, Answer::CORRECT);
  r.candles[0]->m_fClickWaitNoAnim = 0.2f;
  RunFrames(3);
  EXPECT_NEAR(r.candles[0]->m_fClickWaitNoAnim, 0.1f, 1e-4f);
}

TEST_F(Candles, TheLanternLocksTheTreesOnceTheThreeAreRightAndAgainAfterARestart) {
  Rig a = MakeTree("1", 0);
  // The right panel of this candle is 0, so its tree is solved untouched and sets flag 1 with no
  // tap.
  Rig b = MakeTree("0", 1);
  Lantern* lantern = Make<Lantern>("pzl_Lantern", [](Lantern&) {});
  lantern->Init(hub.Get());
  // The lantern is handed no trees here; it collects them itself, so both have to exist before its
  // Init.
  ASSERT_EQ(lantern->m_aryCdltReeAddProcs.size(), 2u);
  Hold(Code::STAGE06_BRANCH_FIRE);
  TapAndRun(a.candles[0]);
  RunFrames(1);
  EXPECT_TRUE(Flag(0) && Flag(1));
  EXPECT_EQ(lantern->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);  // flag 2 is missing
  // Set by hand, as neither tree here drives flag 2.
  Quests().SetSubStepFlagON(T::NO_2, 2);
  EXPECT_EQ(lantern->CallUpdate(hub.Get(), wftest::kFrame), Answer::CORRECT);
  EXPECT_EQ(Lines("lantern"), (std::vector<std::string>{"lantern locked"}));
  snd->ClearSE();
  // The branch is still held, so without the lock the candle of `a` would go out and the candle of
  // `b` would light.
  for (Rig* r : {&a, &b}) TapAndRun(r->candles[0]);
  RunFrames(1);
  EXPECT_EQ(a.candles[0]->GetNowPanelIndex(), 1);
  EXPECT_EQ(b.candles[0]->GetNowPanelIndex(), 0);
  EXPECT_EQ(Playing(on) + Playing(off), 0);
  // Closed, not busy: a touch elsewhere may still close the balloon.
  EXPECT_TRUE(a.tree->m_bIsEnabelTouch);
  // The lock is not saved. It follows again from the three quest flags, which is what the restart
  // below relies on.
  EXPECT_EQ(lantern->SaveData()->m_lstIntVal, std::vector<int>{});

  // A restart: the trees open again until the lantern's first step.
  for (Rig* r : {&a, &b}) r->tree->Init(hub.Get());
  lantern->Init(hub.Get());
  EXPECT_TRUE(a.tree->m_bIsEnable);
  EXPECT_EQ(lantern->CallUpdate(hub.Get(), wftest::kFrame), Answer::CORRECT);
  EXPECT_FALSE(a.tree->m_bIsEnable);
  EXPECT_FALSE(b.tree->m_bIsEnable);
}

TEST_F(Candles, ACandleSavedAsAnythingButOutOrLitIsLeftAsItIs) {
  Rig r = MakeTree("111", 0);
  auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
  // Only the first value is one of the two panels, 0 and 1. The others leave their candles at the
  // starting 0, and saving again writes 1, 0, 0 in place of the bad values.
  rec->m_lstIntVal = {1, 2, -1};
  r.tree->LoadData(rec);
  r.tree->RefLoadData();
  std::vector<int> panels;
  for (Candle* c : r.candles) panels.push_back(c->GetNowPanelIndex());
  EXPECT_EQ(panels, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(r.tree->SaveData()->m_lstIntVal, (std::vector<int>{1, 0, 0}));
}

class Snowman : public PlazaTest {};

TEST_F(Snowman, TheFirstTwoMovesOpenTheDoorsAndLaterOnesOnlyWaveTheHand) {
  using Hand = scr_03_06_Que04_BlnMulAddProc_CallSeq_SnowmanHandCtrl;
  auto* snowman = Make<scr_03_06_Que04_SnowmanCtrl>("Snowman", [](scr_03_06_Que04_SnowmanCtrl& s) {
    s.DoorOpenSeqObj_1st = engine::Node::Create("seq_Door_1st");
    s.DoorOpenSeqObj_2nd = engine::Node::Create("seq_Door_2nd");
    s.m_iHandMoveStep = 5;  // the start sets it back
  });
  EXPECT_EQ(snowman->m_iHandMoveStep, 0);
  auto* hand = Make<Hand>("btn_Hand", [](Hand& h) { h.BootSequenceObject = engine::Node::Create("seq_Hand"); });
  hand->Init(hub.Get(), balloon);
  // The first click asks for the hand and the first door, the second for the hand and the second
  // door, the last two for the hand alone: six requests from four clicks.
  for (int i = 0; i < 4; ++i) hand->CallOnClick();
  EXPECT_EQ(Played(),
            (std::vector<std::string>{"seq_Hand", "seq_Door_1st", "seq_Hand", "seq_Door_2nd", "seq_Hand", "seq_Hand"}));
  EXPECT_EQ(queue->reqs[0].booter, balloon);
  EXPECT_EQ(queue->reqs[1].booter, nullptr);
  // Each line shows the step before the click is counted: 0 on the first click and 3 on the
  // fourth, after which the step is 4.
  EXPECT_EQ(Lines("snowman"),
            (std::vector<std::string>{"snowman hand 0", "snowman hand 1", "snowman hand 2", "snowman hand 3"}));
  // Without its own sequence the hand still moves the snowman.
  hand->BootSequenceObject = nullptr;
  hand->CallOnClick();
  EXPECT_EQ(snowman->m_iHandMoveStep, 5);
}

}  // namespace
}  // namespace fieldtest
