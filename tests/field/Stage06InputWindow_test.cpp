// The plaza's input window on the input-switch animator of the content: taps wait for
// the animator's rest, the cover keeps the panel, the reverse step wraps, the coin slot
// takes only its coins and hides after the fourth, the record and its checks, and a
// switch without an animator that no longer blocks the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/animators/PlazaAnimators.h"
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_WinInputCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/core/Node.h"
#include "tests/field/Stage06PlazaFixture.h"

namespace fieldtest {
namespace {

using Sw = scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl;
using Slot = scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl;
using Win = scr_03_06_Que01_PzlAddProc_WinInputCtrl;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

// The controller is built from the content's own builder, so the waits in these tests depend on
// its real blends and clip lengths.
std::shared_ptr<engine::anim::Controller> InputSwController() {
  engine::anim::ControllerBuilder c;
  content::BuildPlazaInputSwAnimator(c);
  return c.Build(content::kPlazaInputSwAnimator);
}

class InputWindow : public PlazaTest {
 protected:
  void SetUp() override {
    PlazaTest::SetUp();
    pzl = engine::Node::Create("pzl_Input");
    push = Se("se_input_push", 0.2f);
    coinSe = Se("se_input_coin", 0.2f);
    // These are the panels that solve the window, one per switch. The switches start at panel 0,
    // so it begins unsolved.
    const int correct[3] = {2, 3, 1};
    for (int n = 0; n < 3; ++n) switches.push_back(MakeSwitch(n, correct[n], true));
    slot = MakeSlot({"STAGE06_COIN_SQU", "STAGE06_COIN_RAB", "STAGE06_COIN_MKY", "STAGE06_COIN_BEA"});
    win = pzl->Add<Win>().Get();
    for (Sw* s : switches) win->ArraySwitchInfos.emplace_back(s);
    win->Sw_UseCoin = slot;
    // Init comes last, when the switches and the coin slot are already wired to the window.
    win->Init(hub.Get());
  }
  Sw* MakeSwitch(int n, int correct, bool animated) {
    engine::Node* sw = engine::Node::Create("sw_Input_" + std::to_string(n), pzl);
    auto* up = engine::Node::Create("Arrow_Up", sw)->Add<scr_03_95_TouchEventCtrl>().Get();
    auto* down = engine::Node::Create("Arrow_Down", sw)->Add<scr_03_95_TouchEventCtrl>().Get();
    engine::anim::Animator* a = nullptr;
    if (animated) {
      a = sw->Add<engine::anim::Animator>().Get();
      a->SetController(InputSwController());
      a->Evaluate(0.0f);
    }
    Sw* s = sw->Add<Sw>().Get();
    s->TouchEvent_Forward = up;
    s->TouchEvent_Reverse = down;
    s->PushSEData = push;
    s->PanelCount = 4;
    s->CorrectPanelIndex = correct;
    // Both directions share one animator and differ in the parameter they set. For a switch made
    // without animation the pointer is null in both.
    s->AnimInfo_Forward = {a, "Fwd"};
    s->AnimInfo_Reverse = {a, "Rev"};
    return s;
  }
  Slot* MakeSlot(const std::vector<std::string>& keyWords) {
    engine::Node* coin = engine::Node::Create("Coin", pzl);
    auto* ev = engine::Node::Create("tch_Coin", coin)->Add<scr_03_95_TouchEventCtrl>().Get();
    Slot* s = coin->Add<Slot>().Get();
    s->TouchEvent_Forward = ev;
    s->PushSEData = coinSe;
    // A key word and its sequence belong together by index, so the coin at index 2 plays
    // seq_Coin_2. The log lines and the saved flags use the same index.
    s->ArrayUseItemKW = keyWords;
    for (size_t i = 0; i < keyWords.size(); ++i)
      s->ArrayUseCoinPlaySeqObj.emplace_back(engine::Node::Create("seq_Coin_" + std::to_string(i)));
    return s;
  }
  // This only marks the arrow as touched. Nothing reacts until the next Step, which is why a Tap
  // is followed by a Step in these tests.
  static void Tap(const engine::Ref<scr_03_95_TouchEventCtrl>& ev) { ev->m_eTouchState = TouchState::TOUCH; }
  // One frame of the window as its host steps it, the animators evaluating after it.
  Answer Step() {
    const Answer a = win->CallUpdate(hub.Get(), wftest::kFrame);
    RunFrames(1);
    return a;
  }
  void StepFor(float seconds) {
    // The small margin keeps rounding in the summed frame times from adding one frame too many.
    for (float t = 0.0f; t < seconds - 1e-4f; t += wftest::kFrame) Step();
  }
  std::vector<int> Panels() const {
    std::vector<int> out;
    for (Sw* s : switches) out.push_back(s->GetNowPanelIndex());
    return out;
  }

  engine::Node* pzl = nullptr;
  std::vector<Sw*> switches;
  Slot* slot = nullptr;
  Win* win = nullptr;
  scr_03_00_FieldAudioClipData* push = nullptr;
  scr_03_00_FieldAudioClipData* coinSe = nullptr;
};

TEST_F(InputWindow, TapsWaitThroughTheBlendAndTheClipAndAreTakenBackInIdle) {
  Sw* sw = switches[0];
  Tap(sw->TouchEvent_Forward);
  Step();
  EXPECT_EQ(sw->GetNowPanelIndex(), 1);
  Step();  // the trigger has been taken: the blend into "Fwd"
  EXPECT_FALSE(sw->IsEnableClick());
  // A tap in the blend, one in the clip: both dropped, on every switch.
  Tap(sw->TouchEvent_Forward);
  Step();
  StepFor(0.2f);
  EXPECT_FALSE(sw->IsEnableClick());
  // This tap goes to another switch that is itself at rest. It is dropped as well, because one
  // switch in motion blocks the input of the whole window.
  Tap(switches[2]->TouchEvent_Reverse);
  Step();
  EXPECT_EQ(Panels(), (std::vector<int>{1, 0, 0}));
  // With the 0.2 seconds before, this is enough for the 0.4 second clip and its blends to end, and
  // the switch accepts taps again.
  StepFor(0.4f);
  EXPECT_TRUE(sw->IsEnableClick());
  Tap(sw->TouchEvent_Forward);
  Step();
  EXPECT_EQ(sw->GetNowPanelIndex(), 2);
}

TEST_F(InputWindow, TheReverseStepWrapsFromTheFirstPanelToTheLast) {
  Tap(switches[1]->TouchEvent_Reverse);
  Step();
  // With four panels, one step back from 0 gives 3, and the next gives 2.
  EXPECT_EQ(switches[1]->GetNowPanelIndex(), 3);
  // The wait outlasts the animation; a tap made sooner would be dropped.
  StepFor(0.7f);
  Tap(switches[1]->TouchEvent_Reverse);
  Step();
  EXPECT_EQ(switches[1]->GetNowPanelIndex(), 2);
}

TEST_F(InputWindow, ACoveredSwitchSoundsAndAnimatesButKeepsItsPanel) {
  // The cover is active when it is created, and that is what holds the panel. Once it is
  // deactivated below, the same tap moves the panel to 1.
  engine::Node* cover = engine::Node::Create("Cover", switches[1]->node());
  switches[1]->CoverObject = cover;
  snd->ClearSE();
  Tap(switches[1]->TouchEvent_Forward);
  Step();
  Step();
  EXPECT_EQ(switches[1]->GetNowPanelIndex(), 0);
  EXPECT_EQ(Playing(push), 1);
  EXPECT_FALSE(switches[1]->IsEnableClick());  // its animation plays
  StepFor(0.7f);
  cover->Activate(false);
  Tap(switches[1]->TouchEvent_Forward);
  Step();
  EXPECT_EQ(switches[1]->GetNowPanelIndex(), 1);
}

TEST_F(InputWindow, TheSlotTakesOnlyItsCoinsAndHidesAfterTheFourth) {
  snd->ClearSE();
  // The acorn is an item the player can hold but not one of the slot's key words. The slot must
  // stay silent, request no sequence and leave the item with the player.
  Hold(Code::STAGE06_OBJ_ACORN);
  Tap(slot->TouchEvent_Forward);
  Step();
  EXPECT_EQ(Playing(coinSe), 0);
  EXPECT_TRUE(queue->reqs.empty());
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE06_OBJ_ACORN));
  // The coins go in out of key word order, which shows that the sequence is picked by the coin and
  // not by how many are already in: the bear coin comes first but plays index 3.
  const Code coins[] = {Code::STAGE06_COIN_BEA, Code::STAGE06_COIN_SQU, Code::STAGE06_COIN_MKY, Code::STAGE06_COIN_RAB};
  for (Code c : coins) {
    // Checked before each coin, this also shows that the slot is still open after three of the
    // four.
    EXPECT_TRUE(slot->TouchEvent_Forward->node()->IsOwnActive());
    Hold(c);
    Tap(slot->TouchEvent_Forward);
    Step();
    Finish(queue->reqs.back().seq);
    StepFor(0.3f);  // the click wait
    EXPECT_FALSE(items->IsHaveItem(c));
  }
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Coin_3", "seq_Coin_0", "seq_Coin_2", "seq_Coin_1"}));
  EXPECT_EQ(Lines("coin"), (std::vector<std::string>{"coin 3 in", "coin 0 in", "coin 2 in", "coin 1 in"}));
  EXPECT_FALSE(slot->TouchEvent_Forward->node()->IsOwnActive());
  // The record holds the three panels first and then one flag per coin, in key word order.
  EXPECT_EQ(win->SaveData()->m_lstIntVal, (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
}

TEST_F(InputWindow, AReloadRestoresTheFlagsAndLeavesTheSlotAsTheSceneHasIt) {
  auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
  rec->m_lstIntVal = {2, 3, 0, 1, 1, 1, 1};
  win->LoadData(rec);
  win->RefLoadData();
  EXPECT_EQ(Panels(), (std::vector<int>{2, 3, 0}));
  EXPECT_TRUE(slot->IsAllCoinIn());
  Step();
  // Four coins put in by hand hide the slot, but four flags restored from a record do not, even
  // after a further step.
  EXPECT_TRUE(slot->TouchEvent_Forward->node()->IsOwnActive());
  // Another length is dropped whole; a panel outside its switch keeps that switch.
  const std::vector<std::vector<int>> bad = {{2, 3, 1}, {2, 3, 1, 1, 1, 1, 1, 1}, {}};
  // The window still holds the record it was given, so changing its values and calling RefLoadData
  // is enough. The valid length is 3 + 4 = 7; lengths 3, 8 and 0 change nothing.
  for (const auto& values : bad) {
    rec->m_lstIntVal = values;
    win->RefLoadData();
    EXPECT_EQ(Panels(), (std::vector<int>{2, 3, 0})) << values.size();
  }
  // Panel 9 is outside 0 to 3, so the second switch keeps its 3 while the other two and the coin
  // flags are taken from the record.
  rec->m_lstIntVal = {1, 9, 2, 0, 0, 1, 0};
  win->RefLoadData();
  EXPECT_EQ(Panels(), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(win->SaveData()->m_lstIntVal, (std::vector<int>{1, 3, 2, 0, 0, 1, 0}));
}

TEST_F(InputWindow, TheCodeSolvesTheWindowWhichNeverAnswersWrong) {
  // The flag says whether the tap goes forward. Two steps back take switch 0 from 0 over 3 to 2,
  // one step back takes switch 1 to 3, and one step forward takes switch 2 to 1.
  const std::vector<std::pair<int, bool>> taps = {{0, false}, {0, false}, {1, false}, {2, true}};
  for (const auto& [n, forward] : taps) {
    // The window is asked before each tap, so the partly solved states, such as 2, 3, 0, are
    // covered too. They answer BEF and not a wrong answer.
    EXPECT_EQ(Step(), Answer::BEF);
    Tap(forward ? switches[static_cast<size_t>(n)]->TouchEvent_Forward
                : switches[static_cast<size_t>(n)]->TouchEvent_Reverse);
    Step();
    StepFor(0.7f);
  }
  EXPECT_EQ(Panels(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(Step(), Answer::CORRECT);
}

TEST_F(InputWindow, ASwitchWithoutAnAnimatorTakesTapsAndLeavesTheOthersFree) {
  Sw* bare = MakeSwitch(3, 0, false);
  win->ArraySwitchInfos.emplace_back(bare);
  win->Init(hub.Get());
  EXPECT_TRUE(bare->IsEnableClick());
  EXPECT_EQ(bare->AnimInfo_Forward.m_iDefAnimNameHash, -1);
  // The two taps are one step apart. Behind an animated switch the second would be dropped; the
  // bare one has nothing to wait for, so both count.
  Tap(bare->TouchEvent_Forward);
  Step();
  Tap(switches[0]->TouchEvent_Forward);
  Step();
  EXPECT_EQ(bare->GetNowPanelIndex(), 1);
  EXPECT_EQ(switches[0]->GetNowPanelIndex(), 1);
}

TEST_F(InputWindow, CoinKeyWordsBeyondTheFourthAreAnErrorAndNeverTaken) {
  Slot* five =
      MakeSlot({"STAGE06_COIN_SQU", "STAGE06_COIN_RAB", "STAGE06_COIN_MKY", "STAGE06_COIN_BEA", "STAGE06_OBJ_ACORN"});
  // This slot is not part of the window, so its Init and its click are called directly.
  five->Init();
  int errors = 0;
  for (const std::string& l : LogLines()) errors += l.rfind("Error: coin slot", 0) == 0 ? 1 : 0;
  EXPECT_EQ(errors, 1);
  // The acorn is the fifth key word here. It must stay with the player, since the slot has just
  // four coin places.
  Hold(Code::STAGE06_OBJ_ACORN);
  five->CallOnClick(hub.Get(), five->TouchEvent_Forward.Get());
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE06_OBJ_ACORN));
  EXPECT_TRUE(Lines("coin").empty());
}

}  // namespace
}  // namespace fieldtest
