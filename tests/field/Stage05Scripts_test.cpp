// Stage id 4's scripts against the hub with a real quest manager, the game's item list
// and a queue that keeps each request: the panels' line masks and turns, the power spread
// over hand-made boards, the records the boards refuse, the battery board, the signal
// button and the two get hooks.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/stages/stage05/scr_03_05_BlnMulProc_Que02SignelBtnCtrl.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_00.h"
#include "field/stages/stage05/scr_03_05_Que01_GetEmptyCupAddProcCtrl.h"
#include "field/stages/stage05/scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl.h"
#include "platform/math/Euler.h"
#include "tests/field/FieldGetFixture.h"
#include "tests/field/Stage05Board.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using S = Q::MAIN_Q_STEP;
using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;
using Panel = TestBoard::Panel;
using Board00 = scr_03_05_PzlAddProc_Que03PowerBoard_00;

// Reads the item list from the source assets, so the tests use the codes the game itself uses. If
// the file can't be opened the result is an empty string, with no failure reported here; the item
// checks would show it later.
std::string GameItemList() {
  std::ifstream in(std::string(WF_SOURCE_ASSETS) + "/Field/FieldItemCodeList.txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Adds the game's item list and a real quest manager to the get fixture. Tests call the scripts'
// own entry points, such as Init, CallUpdate or a hook, then read the quest steps, the items and
// the requests kept by the queue. The queue doesn't finish a sequence by itself, so a test decides
// when its completion runs.
class Stage05Test : public FieldGetTest {
 protected:
  void SetUp() override {
    FieldGetTest::SetUp();
    items->Init(hub.Get(), List(GameItemList()));
    // The hub and q share one manager: the scripts write through the hub and the tests read
    // through q. Tests that need a fresh one replace both in a single assignment for the same
    // reason.
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
  }
  // Sets the state a tap would leave, without any input. It stays until a script handles it; the
  // battery slot puts it back to BEF_TOUCH in its step.
  static void Touch(scr_03_95_TouchEventCtrl* ev) { ev->m_eTouchState = TouchState::TOUCH; }
  // Having an item and having it selected are separate, and the battery slot needs the selection
  // too, so this does both.
  void Hold(Code c) {
    items->CallOnGetItem(c);
    ui->SelectItemCodeEX_StoreObject(static_cast<int>(c));
  }
  std::shared_ptr<Q> q;
};

// A turn moves the four line bits one to the left, and the bit that falls out comes back at the
// bottom. For the dogleg 6 is 0110, then 1100 = 12, 1001 = 9 and 0011 = 3.
TEST_F(Stage05Test, EachTypeTurnsItsLinesAQuarterClockwisePerPlace) {
  struct Case {
    Panel::eTYPE type;
    int base;
    std::array<int, 3> turned;  // places 1, 2, 3
  };
  // The boards in the next test fit 1 as left, 2 as up, 4 as right and 8 as down. A line is thus
  // vertical at place 0 (2 + 8), and a trident there has left, up and right (1 + 2 + 4).
  const Case cases[] = {{Panel::eTYPE::LINE, 10, {5, 10, 5}},
                        {Panel::eTYPE::DOGLEG, 6, {12, 9, 3}},
                        {Panel::eTYPE::TRIDENT, 7, {14, 13, 11}}};
  // Z angles grow counterclockwise, so a clockwise quarter is 360 - 90 * place: 270 at place 1 and
  // 90 at place 3.
  const float shown[] = {0.0f, 270.0f, 180.0f, 90.0f};
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.type));
    engine::Node* n = engine::Node::Create("pnl");
    auto* p = n->Add<Panel>().Get();
    p->PanelType = k.type;
    p->RotateTargetObject = engine::Node::Create("Picture", n);
    p->Init({}, {});
    EXPECT_EQ(p->BaseLineFlag(), k.base);
    EXPECT_EQ(p->m_iElectricLineFLAG, k.base);
    for (int i = 0; i < 4; ++i) {
      // The place is set directly and the late update derives the mask and the picture from it.
      // With no animator on the panel there is no turn to wait for, so both follow in the same
      // call.
      p->m_iNowPnlIdx = i;
      p->CallLateUpdate();
      EXPECT_EQ(p->m_iElectricLineFLAG, i == 0 ? k.base : k.turned[size_t(i - 1)]) << i;
      EXPECT_NEAR(engine::ToEuler(p->RotateTargetObject->Rotation()).z, shown[i], 1e-3f) << i;
    }
  }
  // A place outside 0 to 3 is never a shift count.
  for (int bad : {4, -1, 40}) EXPECT_EQ(Panel::RotateLineFlag(6, bad), 6) << bad;
}

// Power enters at the bottom right panel, and its place decides this, not its mask: a line has
// mask 5 at places 1 and 3 alike, yet the first case stays dark while the second is lit. From
// there it passes to a neighbour only if both panels have a line on the shared side.
TEST_F(Stage05Test, PowerSpreadsFromTheFeedThroughFacingLinesOnly) {
  struct Case {
    const char* name;
    const char* types;
    std::array<int, 16> places;
    const char* powered;
    // Five digits a row: piece r * 5 + c lies left of panel (r, c) and the next one right of it.
    // In the fourth case only panel (3, 3) is powered, which lights 18 and 19.
    const char* hori;
    // Four digits a gap: piece r * 4 + c joins panel (r, c) to the one below it. There are no
    // pieces above row 0 or below row 3.
    const char* vert;
    // L0 to L3, then R0 to R2. A lamp needs its panel powered and a line on the lamp's side: in
    // the fifth case (3, 0) is powered with mask 6, which has no left bit, so L3 stays dark.
    const char* lamps;
  };
  const char* lines = "LLLLLLLLLLLLLLLL";
  const Case cases[] = {
      {"feed at place 3", lines, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, "0000000000000000",
       "00000000000000000000", "000000000000", "0000000"},
      {"bottom row across: both edge pieces", lines, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
       "0000000000001111", "00000000000000011111", "000000000000", "0001000"},
      {"right column up: nothing off the top or bottom", lines, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "0001000100010001", "00000000000000000000", "000100010001", "0000000"},
      {"a piece lit from one side only", lines, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "0000000000000001",
       "00000000000000000011", "000000000000", "0000000"},
      {"a powered lamp panel without the lamp's side", "LLLLLLLLLLLLDLLD", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2},
       "1000100010001111", "00000000000000001110", "100010001000", "0000000"},
      {"the city's solution", "DLLDTDDTTLLTTLLT", {2, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 0, 1, 1, 0}, "1001100110011111",
       "10001100011000111111", "100110011001", "1111111"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestBoard t(k.types, k.places);
    t.board->Init(hub.Get());
    const Answer a = t.board->CallUpdate(hub.Get(), wftest::kFrame);
    // Even the solved board answers BEF here. The lamps are lit during this step, and the answer
    // comes from the lamps as the step before left them.
    EXPECT_EQ(a, Answer::BEF);
    EXPECT_EQ(t.Powered(), k.powered);
    EXPECT_EQ(t.Lit(t.board->ArrayElectricLines_HORI), k.hori);
    EXPECT_EQ(t.Lit(t.board->ArrayElectricLines_VERT), k.vert);
    EXPECT_EQ(t.Lamps(), k.lamps);
    // Every lit piece shows its parent; the others stay hidden.
    for (const auto& w : t.board->ArrayElectricLines_HORI) EXPECT_EQ(w->node()->Parent()->IsOwnActive(), w->m_bIsElectricON);
    // All lamps lit (as the last step left them): the next step answers.
    EXPECT_EQ(t.board->CallUpdate(hub.Get(), wftest::kFrame), std::string(k.lamps) == "1111111" ? Answer::CORRECT : Answer::BEF);
  }
}

TEST_F(Stage05Test, ABoardWithoutItsPiecesOrWithABadRecordKeepsItsDefaults) {
  const std::array<int, 16> places = {2, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 0, 1, 1, 0};
  {
    TestBoard t("DLLDTDDTTLLTTLLT", places);
    // The places are the solution, so a full board would light every lamp. With six lamps instead
    // of seven the board must not spread power at all, nor ever answer CORRECT.
    t.board->ArrayLampCtrls.pop_back();
    t.board->Init(hub.Get());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.board->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);
    EXPECT_EQ(t.Powered(), "0000000000000000");
    // A null panel has to be survived in a step as well, after Init has already run.
    t.board->ArraySwitchInfos[5] = nullptr;
    EXPECT_EQ(t.board->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);
  }
  struct Case {
    std::vector<int32_t> saved;
    const char* after;  // the 16 places after the restore
  };
  // A record of the wrong length is refused whole, as with 3 or 17 values. In one of the right
  // length a bad value costs only its own panel: 7 and -1 leave the last two at their defaults 0
  // and 3, while the first 14 are taken.
  const Case cases[] = {
      {{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}, "1230123012301230"},
      {{1, 2, 3}, "0003100000022003"},
      {{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, "0003100000022003"},
      {{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 7, -1}, "1230123012301203"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.saved.size());
    TestBoard t("LLLLLLLLLLLLLLLL", {0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 3});
    t.board->Init(hub.Get());
    auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    rec->m_strPath = "Question/PowerBoard01/pzl_Board01";
    rec->m_lstIntVal = k.saved;
    // Counted before the restore, so that only its own lines are compared. A refused record logs
    // one line, even the one with two bad values.
    const size_t logs = LogLines().size();
    t.board->LoadData(rec);
    t.board->RefLoadData();
    std::string after;
    for (const auto& p : t.board->ArraySwitchInfos) after += char('0' + p->m_iNowPnlIdx);
    EXPECT_EQ(after, k.after);
    EXPECT_EQ(LogLines().size(), logs + (std::string(k.after) == "1230123012301230" ? 0 : 1));
    for (const auto& p : t.board->ArraySwitchInfos)
      EXPECT_EQ(p->m_iElectricLineFLAG, Panel::RotateLineFlag(p->BaseLineFlag(), p->m_iNowPnlIdx));
  }
}

// The battery board with its slot, switch, battery sequence and looks.
class Board00Test : public Stage05Test {
 protected:
  // The frame runs before Init so that the new components have started by then. The sequence and
  // both switch looks are separate nodes, not children of the board.
  void SetUp() override {
    Stage05Test::SetUp();
    engine::Node* n = engine::Node::Create("pzl_Board00");
    board = n->Add<Board00>().Get();
    slot = engine::Node::Create("tch_Battery", n)->Add<scr_03_95_TouchEventCtrl>().Get();
    sw = engine::Node::Create("tch_Switch", n)->Add<scr_03_95_TouchEventCtrl>().Get();
    board->BatteryTouchEvCtrl = slot;
    board->SwitchTouchEvCtrl = sw;
    board->UseBatteryPlaySequenceObject = engine::Node::Create("seq_Battery");
    board->Switch_ON = engine::Node::Create("Switch_ON");
    board->Switch_OFF = engine::Node::Create("Switch_OFF");
    RunFrames(1);
    board->Init(hub.Get());
  }
  Answer Step() { return board->CallUpdate(hub.Get(), wftest::kFrame); }
  // One tap followed by one step, so each call stands for a single frame in which the player
  // touched something.
  Answer TapStep(scr_03_95_TouchEventCtrl* ev) {
    Touch(ev);
    return Step();
  }
  Board00* board = nullptr;
  scr_03_95_TouchEventCtrl* slot = nullptr;
  scr_03_95_TouchEventCtrl* sw = nullptr;
};

// Either order has to work, but the answer needs both the switch on and the battery in. Sub-step 2
// of NO_3 follows the switch and sub-step 1 marks the battery's use.
TEST_F(Board00Test, TheSwitchFirstThenTheBatterySolvesItOnTheFrameAfterItsSequence) {
  EXPECT_EQ(TapStep(sw), Answer::BEF);
  EXPECT_TRUE(q->IsSetSubStepFlagON(T::NO_3, 2));
  EXPECT_TRUE(board->Switch_ON->IsOwnActive());
  EXPECT_FALSE(board->Switch_OFF->IsOwnActive());
  EXPECT_EQ(Step(), Answer::BEF);
  // Nothing selected, then another item: nothing at all.
  TapStep(slot);
  // The coin is held and selected, so the refusal comes from its code and not from an empty hand.
  // The tap is still used up, or it would act later when the battery is selected.
  Hold(Code::STAGE05_COIN);
  TapStep(slot);
  EXPECT_TRUE(queue->reqs.empty());
  EXPECT_FALSE(q->IsSetSubStepFlagON(T::NO_3, 1));
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE05_COIN));
  EXPECT_EQ(slot->m_eTouchState, TouchState::BEF_TOUCH);
  Hold(Code::STAGE05_BATTERY);
  EXPECT_EQ(TapStep(slot), Answer::BEF);
  ASSERT_EQ(Played(), (std::vector<std::string>{"seq_Battery"}));
  // The touch event of the slot is the booter of the request, not the board.
  EXPECT_EQ(queue->reqs[0].booter, slot);
  EXPECT_TRUE(q->IsSetSubStepFlagON(T::NO_3, 1));
  EXPECT_FALSE(items->IsHaveItem(Code::STAGE05_BATTERY));  // its last use: out of the carousel
  for (const auto& s : ui->GetStoreObjects()) EXPECT_NE(s->m_iCode, static_cast<int>(Code::STAGE05_BATTERY));
  // The item is already gone and the sub-step marked, but the battery doesn't count until the
  // sequence completes. A step in between must not solve the board.
  EXPECT_EQ(Step(), Answer::BEF);  // in only once its sequence ends
  Finish("seq_Battery");
  EXPECT_EQ(Step(), Answer::CORRECT);
  // Only the battery is in the record. The switch is kept as a quest sub-step, which the restore
  // test relies on.
  EXPECT_EQ(board->SaveData()->m_lstIntVal, (std::vector<int32_t>{1}));
  // Off again: the sub-step goes with it.
  board->m_bUseBattery = false;
  TapStep(sw);
  EXPECT_FALSE(q->IsSetSubStepFlagON(T::NO_3, 2));
  EXPECT_TRUE(board->Switch_OFF->IsOwnActive());
}

// A missing sequence must not lose the battery: the item is used up, so its effect is applied in
// the same step, with one log line.
TEST_F(Board00Test, WithoutItsSequenceTheBatteryGoesInAtOnce) {
  board->UseBatteryPlaySequenceObject = nullptr;
  Hold(Code::STAGE05_BATTERY);
  const size_t logs = LogLines().size();
  TapStep(slot);
  EXPECT_TRUE(board->m_bUseBattery);
  EXPECT_FALSE(items->IsHaveItem(Code::STAGE05_BATTERY));
  EXPECT_EQ(LogLines().size(), logs + 1);
  TapStep(sw);
  EXPECT_EQ(Step(), Answer::CORRECT);
}

// The two halves come from different places: the battery from the first saved value, only if it is
// 1, and the switch from sub-step 2. The record {-1, 1} shows that a 1 further back doesn't count,
// and the empty one that the switch is restored without any saved value.
TEST_F(Board00Test, ARestoreTakesOnlyOneAsTheBatteryAndTheSwitchFromItsSubStep) {
  struct Case {
    std::vector<int32_t> saved;
    bool flag;
    bool battery;
    bool on;
  };
  const Case cases[] = {{{1}, true, true, true}, {{1}, false, true, false}, {{0}, true, false, true},
                        {{2}, false, false, false}, {{-1, 1}, false, false, false}, {{}, true, false, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.saved.size() << k.flag);
    // The board is shared by all cases, so the sub-step flags and both board fields are reset;
    // otherwise a true from the case before could pass for a restored one.
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    if (k.flag) q->SetSubStepFlagON(T::NO_3, 2);
    board->m_bUseBattery = board->m_bSwitch = false;
    auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    rec->m_lstIntVal = k.saved;
    board->LoadData(rec);
    board->RefLoadData();
    EXPECT_EQ(board->m_bUseBattery, k.battery);
    EXPECT_EQ(board->m_bSwitch, k.on);
    // The looks are compared after a step, while the two fields must be right straight after the
    // restore.
    Step();
    EXPECT_EQ(board->Switch_ON->IsOwnActive(), k.on);
  }
}

// What counts as the first press is settled by the completion, not by the click. Until it runs,
// each click asks for the first sequence again and the quest stays at STEP_00.
TEST_F(Stage05Test, TheSignalButtonsFirstPressAdvancesItsQuestLaterOnesOnlyPlay) {
  engine::Node* bln = engine::Node::Create("bln_Signal");
  auto* host = bln->Add<scr_03_95_TEC_BalloonMultiProcCtrl>().Get();
  auto* btn = engine::Node::Create("btn_Signal", bln)->Add<scr_03_05_BlnMulProc_Que02SignelBtnCtrl>().Get();
  btn->MainQueType = T::NO_2;
  btn->Achieve_MainQueStep = S::STEP_02;
  btn->SubStepAchieveInfo.Achieve_MainQueSubStep = 1;
  btn->SeqObj_FirstPush = engine::Node::Create("seq_FirstPush");
  btn->SeqObj_Push = engine::Node::Create("seq_Push");
  btn->Init(hub.Get(), host);
  btn->CallOnClick();
  btn->CallOnClick();  // before the first completes: still the first
  ASSERT_EQ(Played(), (std::vector<std::string>{"seq_FirstPush", "seq_FirstPush"}));
  EXPECT_EQ(queue->reqs[0].booter, host);
  EXPECT_EQ(q->GetMainQueStep(T::NO_2), S::STEP_00);
  // Completion is called by hand, and only here do the main step and the sub-step change.
  queue->reqs[0].complete();
  EXPECT_EQ(q->GetMainQueStep(T::NO_2), S::STEP_02);
  EXPECT_TRUE(q->IsSetSubStepFlagON(T::NO_2, 1));
  btn->CallOnClick();
  EXPECT_EQ(Played().back(), "seq_Push");
  // Later presses carry no completion, so playing them can't touch the quest again.
  EXPECT_FALSE(queue->reqs.back().complete);
  // Without its step only the sub-step is marked.
  hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
  btn->Achieve_MainQueStep = S::NONE;
  // Called directly, since the sequence plays no part here: NONE as the step must leave the quest
  // at STEP_00 and still mark the sub-step.
  btn->OnCompleteSeq();
  EXPECT_EQ(q->GetMainQueStep(T::NO_2), S::STEP_00);
  EXPECT_TRUE(q->IsSetSubStepFlagON(T::NO_2, 1));
}

// Each hook sets just the one callback it needs and leaves the others empty. Both are called with
// NO_1, so the changes to NO_4 and NO_3 show that the hooks choose their quest themselves and
// ignore the one passed in.
TEST_F(Stage05Test, TheCupRaisesQuestFourAndTheBatteryMarksItsSubStep) {
  auto* cup = engine::Node::Create("bln_Cup")->Add<scr_03_05_Que01_GetEmptyCupAddProcCtrl>().Get();
  auto* battery = engine::Node::Create("bln_Battery")->Add<scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl>().Get();
  EXPECT_TRUE(cup->m_fpOnComplete && !cup->m_fpOnClick && !cup->m_fpIsAchieveCondi);
  EXPECT_TRUE(battery->m_fpOnClick && !battery->m_fpOnComplete && !battery->m_fpIsAchieveCondi);
  scr_03_95_GetItemCtrl get;
  get.Achieve_MainQueStep = S::STEP_01;
  // The getter has to know the hub before the hook runs, as the hook is given nothing but the
  // getter.
  get.Init(hub.Get(), nullptr, T::NO_1);
  cup->m_fpOnComplete(&get);
  EXPECT_EQ(q->GetMainQueStep(T::NO_4), S::STEP_01);
  battery->m_fpOnClick(hub.Get(), nullptr, T::NO_1, nullptr);
  EXPECT_TRUE(q->IsSetSubStepFlagON(T::NO_3, 0));
}

}  // namespace
}  // namespace fieldtest
