// The city keeps what stage id 4's scripts look up: the get balloons with their hooks,
// the signal button's balloon and sequences, both boards with their hosts, the second
// board's 16 panels with their types, places and animator, its lamps, wire pieces and
// sprites, and the two animators' states and parameters.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "content/animators/CityAnimators.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage05/scr_03_05_BlnMulProc_Que02SignelBtnCtrl.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_00.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01.h"
#include "field/stages/stage05/scr_03_05_Que01_GetEmptyCupAddProcCtrl.h"
#include "field/stages/stage05/scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldContentFixture.h"
#include "tests/field/StageSceneLookup.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using Board01 = scr_03_05_PzlAddProc_Que03PowerBoard_01;
using Panel = Board01::SwitchInfo;
using Type = Panel::eTYPE;
using Side = Panel::eELECTRIC_LINE;

// Loads the city scene once per test and checks the wiring that the stage's scripts depend on,
// with no script stepped. Each test resolves nodes by path through At, gets the component and
// compares its fields. Pointers and list sizes are mostly asserted before use, so a missing piece
// ends that test with a message instead of a crash. The last test needs no node: it loads the two
// animators by name.
class Stage05Content : public FieldContentTest {
 protected:
  // The base fixture has to be set up before the scene is loaded. A fatal failure here makes gtest
  // skip the test body, so the bodies can use the scene without a check of their own.
  void SetUp() override {
    FieldContentTest::SetUp();
    scene = Load("scn_03_05_City");
    ASSERT_NE(scene, nullptr);
  }
  engine::Node* At(const std::string& path) const { return NodeAt(scene, path); }
  engine::Scene* scene = nullptr;
};

// The casts on the AddProc fields matter: a non-null hook of the wrong class would pass a plain
// null check but run another item's quest step.
TEST_F(Stage05Content, TheGetBalloonsAndTheSignalButton) {
  auto* battery = At("Obj/Battery/bln_Battery")->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
  ASSERT_NE(battery, nullptr);
  EXPECT_EQ(battery->GetItem.GetItemCodeKeyWord, "STAGE05_BATTERY");
  EXPECT_NE(dynamic_cast<scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl*>(battery->GetItem.AddProc.Get()), nullptr);
  auto* cup = At("Obj/Cup/bln_Cup")->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->GetItem.GetItemCodeKeyWord, "STAGE05_CUP_EMPTY");
  EXPECT_EQ(cup->GetItem.Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  EXPECT_NE(dynamic_cast<scr_03_05_Que01_GetEmptyCupAddProcCtrl*>(cup->GetItem.AddProc.Get()), nullptr);
  auto* signal = At("Obj/Signal/bln_Signal")->Get<scr_03_95_TEC_BalloonMultiProcCtrl>();
  ASSERT_NE(signal, nullptr);
  // Fatal because the next line indexes element 0; an empty list would otherwise be read out of
  // range.
  ASSERT_EQ(signal->ArrayMultiProcList.size(), 1u);
  auto* btn = dynamic_cast<scr_03_05_BlnMulProc_Que02SignelBtnCtrl*>(signal->ArrayMultiProcList[0].Get());
  ASSERT_NE(btn, nullptr);
  EXPECT_TRUE(btn->TouchObject);
  // Quest NO_2, step STEP_02 and sub-step 1 are the values that the signal button's script test
  // sets by hand, so a change in the scene has to be carried over there.
  EXPECT_EQ(btn->MainQueType, Q::MAIN_Q_TYPE::NO_2);
  EXPECT_EQ(btn->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);
  EXPECT_EQ(btn->SubStepAchieveInfo.Achieve_MainQueSubStep, 1);
  ExpectSequence(btn->SeqObj_FirstPush, "first push", 1.0);
  ExpectSequence(btn->SeqObj_Push, "push", 0.0);
}

TEST_F(Stage05Content, TheBatteryBoardOpensTheSecondBoard) {
  engine::Node* pzl = At("Question/PowerBoard00/pzl_Board00");
  ASSERT_NE(pzl, nullptr);
  auto* board = pzl->Get<scr_03_05_PzlAddProc_Que03PowerBoard_00>();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->BatteryTouchEvCtrl);
  EXPECT_TRUE(board->SwitchTouchEvCtrl);
  ExpectSequence(board->UseBatteryPlaySequenceObject, "battery", 1.0);
  ASSERT_TRUE(board->Switch_ON && board->Switch_OFF);
  // The switch starts off: of its two looks only the OFF node is active by itself. IsOwnActive
  // reads the node's own flag, so a hidden parent would not change the answer.
  EXPECT_FALSE(board->Switch_ON->IsOwnActive());
  EXPECT_TRUE(board->Switch_OFF->IsOwnActive());
  ASSERT_TRUE(board->SwitchPushSEData);
  EXPECT_TRUE(board->SwitchPushSEData->AudioClipData);
  auto* host = pzl->Get<scr_03_97_PzlObjCtrl>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->PzlAddProc.Get(), board);
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_3);
  // The two boards share quest NO_3 and take it in order: this one achieves STEP_01, the second
  // one STEP_02.
  EXPECT_EQ(host->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  engine::Node* second = At("Question/PowerBoard01");
  ASSERT_NE(second, nullptr);
  // The second board has to start hidden and also be in this host's enable list. If it were
  // missing from the list, nothing checked here would bring it into view.
  EXPECT_FALSE(second->IsOwnActive());
  const auto& on = host->SwitchObject.EnableObjectList;
  EXPECT_NE(std::find(on.begin(), on.end(), engine::Ref<engine::Node>(second)), on.end());
}

TEST_F(Stage05Content, TheSecondBoardHasItsPanelsLampsWiresAndSprites) {
  engine::Node* pzl = At("Question/PowerBoard01/pzl_Board01");
  ASSERT_NE(pzl, nullptr);
  auto* board = pzl->Get<Board01>();
  ASSERT_NE(board, nullptr);
  auto* host = pzl->Get<scr_03_97_PzlObjCtrl>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->PzlAddProc.Get(), board);
  EXPECT_EQ(host->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_3);
  // Types and places are row-major, so index 3 is pnl_0_3, a dogleg that starts at place 3. The
  // same 16 places serve as the defaults in the script test for bad records; keep the two in step.
  const char* types = "DLLDTDDTTLLTTLLT";
  const int places[16] = {0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 3};
  ASSERT_EQ(board->ArraySwitchInfos.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const Panel* p = board->ArraySwitchInfos[size_t(i)].Get();
    ASSERT_NE(p, nullptr);
    // Row is i / 4 and column i % 4: index 7 must be pnl_1_3. This catches panels listed out of
    // order, which would make neighbours on the board differ from neighbours in the picture.
    EXPECT_EQ(p->node()->Name(), fmt::format("pnl_{}_{}", i / 4, i % 4));
    const Type want = types[i] == 'L' ? Type::LINE : types[i] == 'D' ? Type::DOGLEG : Type::TRIDENT;
    EXPECT_EQ(p->PanelType, want);
    EXPECT_EQ(p->DefaultPanelIndex, places[i]);
    EXPECT_TRUE(p->TouchEvent);
    EXPECT_TRUE(p->RotateTargetObject);
    EXPECT_TRUE(p->SpriteRender);
    EXPECT_TRUE(p->PushSEData);
    ASSERT_TRUE(p->ClickAnimator);
    EXPECT_EQ(p->ClickAnimator->GetController()->Name(), content::kCityPanelAnimator);
  }
  for (const auto* sprites : {&board->ArraySwitchPanelOFFSprite, &board->ArraySwitchPanelONSprite}) {
    ASSERT_EQ(sprites->size(), 3u);
    for (const auto& s : *sprites) EXPECT_TRUE(s);
  }
  // Four lamps on the left come first, then three on the right. Index 5 is therefore R1: row 5 - 4
  // = 1, on panel 1 * 4 + 3 = 7. The bottom right panel has no lamp.
  ASSERT_EQ(board->ArrayLampCtrls.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const auto* l = board->ArrayLampCtrls[size_t(i)].Get();
    ASSERT_NE(l, nullptr);
    const bool left = i < 4;
    const int row = left ? i : i - 4;
    EXPECT_EQ(l->node()->Name(), fmt::format("{}{}", left ? 'L' : 'R', row));
    EXPECT_EQ(l->TargetPanel.Get(), board->ArraySwitchInfos[size_t(row * 4 + (left ? 0 : 3))].Get());
    EXPECT_EQ(l->TargetLine, left ? Side::LEFT : Side::RIGHT);
    auto* a = l->node()->Get<engine::anim::Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->HasParam("On"));
  }
  // Each of the 4 rows has 5 horizontal pieces, one at either edge and three between panels; the 3
  // gaps between rows have 4 vertical pieces each. That gives 20 and 12.
  EXPECT_EQ(board->ArrayElectricLines_HORI.size(), 20u);
  EXPECT_EQ(board->ArrayElectricLines_VERT.size(), 12u);
  for (const auto* pieces : {&board->ArrayElectricLines_HORI, &board->ArrayElectricLines_VERT}) {
    for (const auto& w : *pieces) {
      ASSERT_TRUE(w);
      // Power shows by activating the parent of the piece, so a piece without a parent would have
      // nothing to show.
      ASSERT_NE(w->node()->Parent(), nullptr);
      EXPECT_FALSE(w->node()->Parent()->IsOwnActive());  // lit parts start hidden
    }
  }
  EXPECT_TRUE(board->TchEvResetBtn);
}

// The board reads the turn from this controller, so the state names, the Push parameter and the
// way back to Idle belong together. Without the return a panel would stay in Turn and taps would
// keep waiting.
TEST_F(Stage05Content, ThePanelAnimatorTurnsOnPushAndTheLampFollowsOn) {
  auto panel = engine::anim::Controllers::Load(content::kCityPanelAnimator);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->layers.size(), 1u);
  const auto& layer = panel->layers[0];
  const int idle = panel->FindState(0, "Idle");
  const int turn = panel->FindState(0, "Turn");
  ASSERT_GE(idle, 0);
  ASSERT_GE(turn, 0);
  EXPECT_EQ(layer.defaultState, idle);
  EXPECT_GE(panel->FindParam("Push"), 0);
  // Power follows a turn from 0.7 of its normalised time, which in a clip of 0.5 seconds is 0.35
  // seconds in. A new length moves that moment.
  EXPECT_NEAR(layer.states[size_t(turn)].clip->Length(), 0.5f, 1e-6f);
  bool push = false, back = false;
  for (const auto& t : layer.transitions) {
    // Only the first condition is compared, and the empty check has to come before it because a
    // transition may have none.
    if (t.from == idle && t.to == turn && !t.conditions.empty() && t.conditions[0].param == "Push") {
      push = true;
      EXPECT_NEAR(t.duration, 0.1f, 1e-6f);
    }
    // The way back runs on exit time, so no script has to set a parameter to end the turn.
    if (t.from == turn && t.to == idle && t.hasExitTime) back = true;
  }
  EXPECT_TRUE(push);
  EXPECT_TRUE(back);
  auto lamp = engine::anim::Controllers::Load(content::kCityLampAnimator);
  ASSERT_NE(lamp, nullptr);
  EXPECT_GE(lamp->FindParam("On"), 0);
}

}  // namespace
}  // namespace fieldtest
