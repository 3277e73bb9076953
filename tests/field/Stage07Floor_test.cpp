// The clock tower's tilting floor: the push, press and release tables, the one-shot read
// of the restored floor after loading, the record, the buttons' choices and the ball's
// icon that re-arms its get rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_Buttons.h"
#include "field/stages/stage07/scr_03_07_Que03_GimickCtrl.h"
#include "field/stages/stage07/scr_03_07_Que04_BallGetItemCtrl.h"
#include "platform/core/Node.h"
#include "platform/math/Euler.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {
namespace {

using G = scr_03_07_Que03_GimickCtrl;
using Floor = G::eFLOOR_STATE;
using Ev = G::eBUTTON_EV_TYPE;
using Btn = G::eBUTTON_TYPE;
using Q = scr_03_91_FieldQueStepMngCtrl;

// Buttons send push, press and release events to the floor, which picks a tilt sequence from its
// present state and the buttons held, and then records its new state. The queue only keeps the
// requests, so the tests compare the last name played and end a sequence by hand where its end
// matters. After loading, the floor's state comes from the scene's pose and ball, while the blue
// button comes from the record. The lift, the yellow button and the red button's icon and balloon
// are tested around the same floor and quest manager.
class FloorTest : public FieldGetTest {
 protected:
  void SetUp() override {
    FieldGetTest::SetUp();
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    engine::Node* root = engine::Node::Create("Question");
    g = engine::Node::Create("Floor", root)->Add<G>().Get();
    // The keys are the ends of the sequence names. The nodes get the full SeqObj_Floor name, which
    // is what the tests compare.
    for (const char* s : {"RightDown", "LeftDown", "RightToHori", "LeftToHori", "RightDownKeep", "LeftDownKeep",
                          "RightToHoriKeep", "LeftToHoriKeep"}) {
      seqs[s] = engine::Node::Create(std::string("SeqObj_Floor") + s, root);
    }
    g->SeqObj_FloorRightDown = seqs["RightDown"];
    g->SeqObj_FloorLeftDown = seqs["LeftDown"];
    g->SeqObj_FloorRightToHori = seqs["RightToHori"];
    g->SeqObj_FloorLeftToHori = seqs["LeftToHori"];
    g->SeqObj_FloorRightDownKeep = seqs["RightDownKeep"];
    g->SeqObj_FloorLeftDownKeep = seqs["LeftDownKeep"];
    g->SeqObj_FloorRightToHoriKeep = seqs["RightToHoriKeep"];
    g->SeqObj_FloorLeftToHoriKeep = seqs["LeftToHoriKeep"];
    floor = engine::Node::Create("SpinFloor", root);
    ball = engine::Node::Create("RideRedBall", root);
    // The ball starts hidden because a visible one is read as the red button being held.
    ball->Activate(false);
    g->SpinFloorObj = floor;
    g->RideRedBallObj = ball;
    // Comes after all nodes are assigned, so the floor never starts with half of its references.
    g->Init(hub.Get());
  }
  bool HasTrace(const std::string& s) const {
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) { return l.find(s) != std::string::npos; });
  }
  // A dash stands for no request, matching the dash in the case table, so both outcomes go through
  // one comparison.
  std::string LastPlayed() const { return queue->reqs.empty() ? "-" : queue->reqs.back().seq; }

  std::shared_ptr<Q> q;
  G* g = nullptr;
  engine::Node* floor = nullptr;
  engine::Node* ball = nullptr;
  std::map<std::string, engine::Node*> seqs;
};

TEST_F(FloorTest, EachEventPlaysTheTiltOfItsTableAndSetsTheFloor) {
  struct Case {
    Floor from;
    bool redHeld, blueHeld;
    Ev ev;
    Btn btn;
    const char* played;  // "-" for nothing
    Floor to;
  };
  // The two flags are the buttons held before the event. PUSH plays a tilt but leaves the state
  // alone; PRESS and RELEASE play the Keep sequences and change it. From RIGHT with red held,
  // pressing blue levels the floor. Letting go of red with both held tilts it LEFT, towards the
  // button still down. An event that changes nothing plays nothing.
  const Case cases[] = {
      {Floor::HORI, false, false, Ev::PUSH, Btn::R_RED, "SeqObj_FloorRightDown", Floor::HORI},
      {Floor::HORI, false, false, Ev::PUSH, Btn::L_BLUE, "SeqObj_FloorLeftDown", Floor::HORI},
      {Floor::RIGHT, true, false, Ev::PUSH, Btn::R_RED, "-", Floor::RIGHT},
      {Floor::RIGHT, true, false, Ev::PUSH, Btn::L_BLUE, "SeqObj_FloorRightToHori", Floor::RIGHT},
      {Floor::LEFT, false, true, Ev::PUSH, Btn::R_RED, "SeqObj_FloorLeftToHori", Floor::LEFT},
      {Floor::LEFT, false, true, Ev::PUSH, Btn::L_BLUE, "-", Floor::LEFT},
      {Floor::HORI, false, false, Ev::PRESS, Btn::R_RED, "SeqObj_FloorRightDownKeep", Floor::RIGHT},
      {Floor::HORI, false, false, Ev::PRESS, Btn::L_BLUE, "SeqObj_FloorLeftDownKeep", Floor::LEFT},
      {Floor::RIGHT, true, false, Ev::PRESS, Btn::L_BLUE, "SeqObj_FloorRightToHoriKeep", Floor::HORI},
      {Floor::LEFT, false, true, Ev::PRESS, Btn::R_RED, "SeqObj_FloorLeftToHoriKeep", Floor::HORI},
      {Floor::HORI, true, true, Ev::RELEASE, Btn::R_RED, "SeqObj_FloorLeftDownKeep", Floor::LEFT},
      {Floor::HORI, true, true, Ev::RELEASE, Btn::L_BLUE, "SeqObj_FloorRightDownKeep", Floor::RIGHT},
      {Floor::HORI, true, false, Ev::RELEASE, Btn::R_RED, "-", Floor::HORI},
      {Floor::RIGHT, true, false, Ev::RELEASE, Btn::R_RED, "SeqObj_FloorRightToHoriKeep", Floor::HORI},
      {Floor::RIGHT, true, false, Ev::RELEASE, Btn::L_BLUE, "-", Floor::RIGHT},
      {Floor::LEFT, false, true, Ev::RELEASE, Btn::L_BLUE, "SeqObj_FloorLeftToHoriKeep", Floor::HORI},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << G::FloorName(k.from) << " ev " << static_cast<int>(k.ev) << " btn "
                                      << static_cast<int>(k.btn));
    queue->reqs.clear();
    // State and buttons are written directly, so each row stands alone and does not depend on the
    // rows before it.
    g->m_nFloorState = k.from;
    g->m_bIsPressRedBtn = k.redHeld;
    g->m_bIsPressBlueBtn = k.blueHeld;
    g->CallOnButtonEv(k.ev, k.btn);
    EXPECT_EQ(LastPlayed(), k.played);
    // One event may ask for one tilt at most. Checking the last name alone would miss a second
    // request.
    EXPECT_LE(queue->reqs.size(), 1u);
    EXPECT_EQ(g->GetFloorState(), k.to);
  }
}

TEST_F(FloorTest, RedThenBlueThenLettingGoOfEach) {
  g->PressButton(Btn::R_RED);
  EXPECT_EQ(g->GetFloorState(), Floor::RIGHT);
  // With both buttons down the floor is level, the same state as with none down. Only the held
  // flags tell them apart, and the release that follows depends on them.
  g->PressButton(Btn::L_BLUE);
  EXPECT_EQ(LastPlayed(), "SeqObj_FloorRightToHoriKeep");
  EXPECT_EQ(g->GetFloorState(), Floor::HORI);
  g->ReleaseButton(Btn::R_RED);
  EXPECT_EQ(LastPlayed(), "SeqObj_FloorLeftDownKeep");
  EXPECT_EQ(g->GetFloorState(), Floor::LEFT);
  g->ReleaseButton(Btn::L_BLUE);
  EXPECT_EQ(g->GetFloorState(), Floor::HORI);
  EXPECT_FALSE(g->IsPressBtn(Btn::R_RED));
  EXPECT_FALSE(g->IsPressBtn(Btn::L_BLUE));
  // nMAX is the end marker of the button type, not a button, so it is reported as not held.
  EXPECT_FALSE(g->IsPressBtn(Btn::nMAX));
  EXPECT_TRUE(HasTrace("field floor RIGHT"));
  EXPECT_TRUE(HasTrace("field floor seq SeqObj_FloorLeftDownKeep"));
}

TEST_F(FloorTest, AfterLoadingTheFloorIsReadOnceFromItsRotationAndTheBall) {
  struct Case {
    float z;
    bool ball;
    Floor floor;
  };
  // z of the rotation quaternion: -0.2 is right side down.
  const Case cases[] = {{-0.2f, true, Floor::RIGHT}, {0.2f, false, Floor::LEFT}, {0.05f, false, Floor::HORI}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.z);
    // Arms the one-time read again. Otherwise the second case would find it already used up by the
    // first.
    g->Init(hub.Get());
    // w is worked out from z so that the quaternion keeps length 1.
    floor->SetLocalRotation(engine::QuatXYZW(0.0f, 0.0f, k.z, std::sqrt(1.0f - k.z * k.z)));
    ball->Activate(k.ball);
    Loading(true);
    // While loading runs nothing is read, so the floor still reports HORI although its node is
    // already tilted.
    RunFrames(2);
    EXPECT_FALSE(g->m_isUpdataFlag);
    EXPECT_EQ(g->GetFloorState(), Floor::HORI);
    Loading(false);
    RunFrames(1);
    EXPECT_TRUE(g->m_isUpdataFlag);
    EXPECT_EQ(g->GetFloorState(), k.floor);
    // The red button follows the ball alone. In the second and third cases the hidden ball also
    // has to clear what the first case left.
    EXPECT_EQ(g->IsPressBtn(Btn::R_RED), k.ball);
    // Once only: a later change of the floor's pose is the sequences' business.
    floor->SetLocalRotation(engine::QuatIdentity);
    RunFrames(1);
    EXPECT_EQ(g->GetFloorState(), k.floor);
  }
}

TEST_F(FloorTest, TheRecordHoldsTheBlueButtonAndReadsAnyOtherValueAsNotHeld) {
  g->PressButton(Btn::L_BLUE);
  // The blue button is the record's only value. The red one is not in it, as it is read back from
  // the ball.
  EXPECT_EQ(g->SaveData()->m_lstIntVal, (std::vector<int32_t>{1}));
  // Only exactly 1 means held. 0, 2, -1 and an empty record all read as not held.
  for (const auto& [vals, held] : std::vector<std::pair<std::vector<int32_t>, bool>>{
           {{1}, true}, {{0}, false}, {{2}, false}, {{-1}, false}, {{}, false}}) {
    SCOPED_TRACE(::testing::PrintToString(vals));
    g->Init(hub.Get());
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_lstIntVal = vals;
    g->LoadData(r);
    g->RefLoadData();
    EXPECT_EQ(g->IsPressBtn(Btn::L_BLUE), held);
  }
}

TEST_F(FloorTest, TheLiftGoesToTheFirstFloorOnlyWhileBlueIsHeld) {
  auto* lift = engine::Node::Create("LiftBtn")->Add<scr_03_07_Que03_BlnMulAddProc_PnlBtnCtrl>().Get();
  lift->SeqObj_Lift1F = engine::Node::Create("lift1F");
  lift->SeqObj_Lift2F = engine::Node::Create("lift2F");
  lift->Init(hub.Get(), balloon);
  // No button is held yet, so the lift goes to the second floor. The same tap with blue down sends
  // it to the first.
  lift->CallOnClick();
  EXPECT_EQ(LastPlayed(), "lift2F");
  g->PressButton(Btn::L_BLUE);
  lift->CallOnClick();
  EXPECT_EQ(LastPlayed(), "lift1F");
  // The request names the balloon passed to Init as its booter, not the button's own node.
  EXPECT_EQ(queue->reqs.back().booter, balloon);
}

TEST_F(FloorTest, TheYellowButtonDropsTheStoneOnceAndRaisesItsQuestWhenItEnds) {
  auto* yel = engine::Node::Create("YelBtn")->Add<scr_03_07_Que03_BlnMulAddProc_PushYelbtn2FCtrl>().Get();
  yel->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  yel->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
  yel->SeqObj_BefFallStone = engine::Node::Create("fall");
  yel->SeqObj_AftFallStone = engine::Node::Create("fallen");
  yel->Init(hub.Get(), balloon);
  yel->CallOnClick();
  // The sub-step flag is set at the tap, but the quest step waits until the falling sequence has
  // ended.
  EXPECT_TRUE(q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, 0));
  EXPECT_EQ(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_00);
  Finish("fall");
  EXPECT_EQ(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_01);
  // The flag is set by now, so this tap plays the sequence for the stone already down and does not
  // drop it again.
  yel->CallOnClick();
  EXPECT_EQ(Played(), (std::vector<std::string>{"fall", "fallen"}));
}

TEST_F(FloorTest, TheRedIconPlaysTheSequenceOfWhetherTheBallHoldsTheButton) {
  auto* icon = engine::Node::Create("icn_RedBtn")->Add<scr_03_07_Que03_AICallRedBtnCtrl>().Get();
  icon->BootSequenceObject_BefBallSet = engine::Node::Create("bef");
  icon->BootSequenceObject_AftBallSet = engine::Node::Create("aft");
  // The icon is given no floor. It finds the floor by itself once a frame has run, as the next
  // check shows.
  RunFrames(1);
  EXPECT_EQ(icon->m_pGimickCtrl.Get(), g);
  icon->OnClick();
  EXPECT_EQ(LastPlayed(), "bef");
  // The icon asks whether the red button is held, not whether the ball is visible: the ball stays
  // hidden throughout this test.
  g->PressButton(Btn::R_RED);
  icon->OnClick();
  EXPECT_EQ(LastPlayed(), "aft");
  EXPECT_EQ(queue->reqs.back().booter, icon);
}

TEST_F(FloorTest, TheRedBalloonUsesTheBallOrElseRaisesItsQuest) {
  using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
  auto* bln = engine::Node::Create("bln_RedBtn")->Add<scr_03_07_Que03_BlnNmlRedBtnCtrl>().Get();
  bln->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  bln->ArchiveMainStep = Q::MAIN_Q_STEP::STEP_01;
  // The keyword must name the same item that the test gives and selects below.
  bln->UseItem.UseItemCodeKeyWord = "STAGE02_COIN";
  bln->UseItem.PlaySequence_Correct = engine::Node::Create("setBall");
  bln->UseItem.Init(hub.Get());
  RunFrames(1);
  items->CallOnGetItem(Code::STAGE02_COIN);
  // Having the item is not enough for the tap to use it; it also has to be the selected one.
  ui->SelectItemCodeEX_StoreObject(static_cast<int>(Code::STAGE02_COIN));
  bln->OnClick();
  EXPECT_EQ(LastPlayed(), "setBall");
  // Using the item plays its sequence and leaves the quest step as it was.
  EXPECT_EQ(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_00);
  // Booted now: a second tap takes no item and raises the quest instead.
  bln->OnClick();
  EXPECT_EQ(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_01);
}

TEST_F(FloorTest, TheBallIconReArmsItsGetRuleWheneverItShows) {
  auto* icon = engine::Node::Create("icn_Ball")->Add<scr_03_07_Que04_BallGetItemCtrl>().Get();
  RunFrames(1);
  icon->MainQueType = Q::MAIN_Q_TYPE::NO_4;
  icon->Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_00;
  icon->Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_10;
  // Marks the rule as used, as if the ball had been taken before.
  icon->GetItem.m_bIsBoot = true;
  Loading(true);
  // The icon does not show during loading, so entering fails and must not touch the rule.
  EXPECT_FALSE(icon->EnableArea_Enter());
  EXPECT_TRUE(icon->GetItem.IsBoot()) << "not shown: the rule stays as it is";
  Loading(false);
  EXPECT_TRUE(icon->EnableArea_Enter());
  // Entering succeeded, so the rule is ready again and the ball can be taken a second time.
  EXPECT_FALSE(icon->GetItem.IsBoot());
}

}  // namespace
}  // namespace fieldtest
