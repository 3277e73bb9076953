// What the action-icon kinds do: quest icons' step window, the door below and from the
// cat's come step, the have-item choice, the stage change once, the boot proxy's rules,
// and the two orderings of quest icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BootActIcnCtrl.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Step = Q::MAIN_Q_STEP;
using MoveType = Hub::eBOOT_ActIcn_MOVE_TYPE;
using Links = scr_00_00_SystemBaseLinks;

class FieldActionIconKinds : public FieldGetTest {
 protected:
  void SetUp() override {
    FieldGetTest::SetUp();
    Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = true;
    // Collects the trace for the checks below. The sink writes into this fixture's list, so tests
    // that look at one step alone clear the list first.
    E().SetTraceSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    Links::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd = false;
    FieldGetTest::TearDown();
  }
  // Runs the icon's first frame before returning, so what a test sets afterwards is not seen at
  // start. Icons that need a neighbour component or a proxy node at start are built by hand
  // instead.
  template <typename T>
  T* MakeIcon(const std::string& name) {
    T* icon = engine::Node::Create(name)->Add<T>().Get();
    RunFrames(1);
    return icon;
  }
  // Compares only the end of each line, so whatever stands before the message does not matter, but
  // text after it would.
  bool Traced(const std::string& tail) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
    });
  }
  std::vector<std::string> lines;
};

TEST_F(FieldActionIconKinds, AQuestIconWithWindowFourToSevenShowsForStepsFourToSixOnly) {
  auto* icon = MakeIcon<scr_03_95_TEC_ActionIconMQCallSeqCtrl>("icn_q");
  icon->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  icon->Enable_MainQueStep = Step::STEP_04;
  icon->Disable_MainQueStep = Step::STEP_07;
  for (int s = 0; s <= 9; ++s) {
    SCOPED_TRACE(s);
    hub->m_pQueStepMngCtrl->LoadMainQueStep(Q::MAIN_Q_TYPE::NO_3, static_cast<Step>(s));
    // Hides the icon before each step, so that m_bIsEnable tells what this entry did and not what
    // the one before left behind.
    icon->SetDisable();
    // The window includes its first step and excludes its last: 4 and 7 let steps 4, 5 and 6
    // through. The return value and the icon's state must agree.
    EXPECT_EQ(icon->EnableArea_Enter(), s >= 4 && s <= 6);
    EXPECT_EQ(icon->m_bIsEnable, s >= 4 && s <= 6);
  }
  // No quest: never.
  icon->SetDisable();
  icon->MainQueType = Q::MAIN_Q_TYPE::NONE;
  EXPECT_FALSE(icon->EnableArea_Enter());
}

TEST_F(FieldActionIconKinds, WithASubStepRuleAQuestIconShowsWhileTheRuleIsNotComplete) {
  // Built by hand because the rule has to be on the node before the icon's first frame, in which
  // the icon picks it up as m_AddProc_StepUp.
  engine::Node* n = engine::Node::Create("icn_r");
  auto* rule = n->Add<scr_03_95_SubStepCtrl>().Get();
  rule->MainQueType = Q::MAIN_Q_TYPE::NO_1;
  // The rule is complete when both flags are on, in whatever order they were set: {2} alone keeps
  // the icon showing, {2, 3} and {3, 2} stop it.
  rule->MainQueSubSte = {2, 3};
  auto* icon = n->Add<scr_03_95_TEC_ActionIconMQCallSeqCtrl>().Get();
  icon->MainQueType = Q::MAIN_Q_TYPE::NO_1;
  icon->Enable_MainQueStep = Step::STEP_01;
  icon->Disable_MainQueStep = Step::STEP_02;
  RunFrames(1);
  ASSERT_EQ(icon->m_AddProc_StepUp.Get(), rule);
  struct Row {
    Step step;
    std::vector<int> set;
    bool shows;
  };
  // Past the window's end it still shows: the rule decides.
  const Row rows[] = {{Step::STEP_00, {}, false}, {Step::STEP_01, {}, true},   {Step::STEP_05, {2}, true},
                      {Step::STEP_05, {2, 3}, false}, {Step::STEP_01, {3, 2}, false}};
  for (const Row& r : rows) {
    // Packs both values into one number for the failure message: step 5 with two flags reads 502.
    SCOPED_TRACE(static_cast<int>(r.step) * 100 + static_cast<int>(r.set.size()));
    hub->m_pQueStepMngCtrl->LoadMainQueStep(Q::MAIN_Q_TYPE::NO_1, r.step);
    // Clears all five flags first, since they are only ever switched on below and would otherwise
    // carry over from row to row.
    hub->m_pQueStepMngCtrl->SetSubStepFlag({0, 0, 0, 0, 0});
    for (int b : r.set) hub->m_pQueStepMngCtrl->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, b);
    icon->SetDisable();
    EXPECT_EQ(icon->EnableArea_Enter(), r.shows);
  }
}

TEST_F(FieldActionIconKinds, TheQuestClickMakesItsQuestTheGoingOneAndPlaysItsSequenceWithTheProxyFlag) {
  auto* icon = MakeIcon<scr_03_95_TEC_ActionIconMQCallSeqCtrl>("icn_q");
  icon->MainQueType = Q::MAIN_Q_TYPE::NO_4;
  icon->Disable_MainQueStep = Step::STEP_05;
  icon->BootSequenceObject = engine::Node::Create("seq_q");
  icon->SetEnable();
  // Set by hand, as a boot through the proxy would leave it. The click has to pass the flag on
  // with its request and also clear it, so the order of the two matters.
  icon->m_bBootFromBootActIcnCtrl = true;
  icon->OnClick();
  EXPECT_FALSE(icon->m_bIsEnable);
  EXPECT_TRUE(icon->m_bIgnoreReqEnable);
  EXPECT_FALSE(icon->m_bBootFromBootActIcnCtrl);
  // No quest was chosen as the going one before; the click itself does it, from the icon's own
  // quest type.
  EXPECT_EQ(hub->m_pQueStepMngCtrl->GetGoingMainQue().m_eType, Q::MAIN_Q_TYPE::NO_4);
  ASSERT_EQ(queue->reqs.size(), 1u);
  EXPECT_EQ(queue->reqs[0].seq, "seq_q");
  EXPECT_EQ(queue->reqs[0].booter, icon);
  EXPECT_TRUE(queue->reqs[0].proxy);  // read before the click cleared it
}

TEST_F(FieldActionIconKinds, TheDoorPlaysTheCannotOpenSequenceBelowTheComeStepAndTheDoorSequenceFromIt) {
  auto* door = MakeIcon<scr_03_95_TEC_ActionIconDoorOpenCtrl>("icn_Door");
  stage->DoorOpenSequenceObject = engine::Node::Create("seq_Door");
  // The character's cannot-open sequence, where the character looks for it.
  engine::Node::Create("seq_03_00_Que_Tre_Dor_NoCat_00", engine::Node::Create("Sequence"));
  struct Row {
    Step cat;
    bool open;
  };
  // The rows stand on both sides of the change: 15 is the last step that finds the door closed and
  // 16 the first that opens it.
  for (const Row& r : {Row{Step::STEP_00, false}, Row{Step::STEP_15, false}, Row{Step::STEP_16, true},
                       Row{Step::STEP_20, true}}) {
    SCOPED_TRACE(static_cast<int>(r.cat));
    // Requests, trace and controls are put back for each row, so index 0 is this row's request and
    // an opened door's switched-off controls do not reach the next row.
    queue->reqs.clear();
    lines.clear();
    ui->m_bIsEnableCtrl = true;
    hub->m_pQueStepMngCtrl->LoadMainQueStep(Q::MAIN_Q_TYPE::CAT, r.cat);
    door->SetEnable();
    door->OnClick();
    ASSERT_EQ(queue->reqs.size(), 1u);
    EXPECT_EQ(queue->reqs[0].seq, r.open ? "seq_Door" : "seq_03_00_Que_Tre_Dor_NoCat_00");
    EXPECT_TRUE(Traced(r.open ? "field door open" : "field door closed"));
    EXPECT_EQ(ui->m_bIsEnableCtrl, !r.open);
    // The two requests carry opposite callbacks: the open door needs one at the end, to clear the
    // stage, and the closed door has only one at the start.
    EXPECT_EQ(static_cast<bool>(queue->reqs[0].complete), r.open);
    EXPECT_EQ(static_cast<bool>(queue->reqs[0].start), !r.open);
  }
  // The door sequence's end clears the stage.
  hub->m_eStageID = Hub::eFieldStageID::_02;
  lines.clear();
  // Uses the request of the last row, STEP_20, which opened the door. A closed row put last would
  // leave no completion to call here.
  queue->reqs[0].complete();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("field clear stage 1") != std::string::npos; }));
}

TEST_F(FieldActionIconKinds, TheHaveItemIconChoosesItsSequenceByTheItemAndLeavesTheGoingQuest) {
  auto* icon = MakeIcon<scr_03_95_TEC_ActionIconMQCallSeqHaveItemCtrl>("icn_h");
  icon->MainQueType = Q::MAIN_Q_TYPE::NO_2;
  // The item is named by its enumerator as text; the test hands out the same item through
  // ITEM_CODE below.
  icon->HaveItemCodeKeyWord = "STAGE01_HASU";
  icon->BootSequenceObject = engine::Node::Create("seq_plain");
  icon->HaveItemBootSequenceObject = engine::Node::Create("seq_have");
  // A quest other than the icon's own, so that a click which changed the going quest, as the plain
  // quest icon does, would be noticed.
  hub->m_pQueStepMngCtrl->SetGoingMainQueType(Q::MAIN_Q_TYPE::NO_1);
  icon->OnClick();
  // Falls between two clicks on the same icon: the first finds no item and plays seq_plain, the
  // second finds it and plays seq_have. The choice is made at each click.
  items->CallOnGetItem(Items::ITEM_CODE::STAGE01_HASU);
  icon->OnClick();
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_plain", "seq_have"}));
  EXPECT_EQ(hub->m_pQueStepMngCtrl->GetGoingMainQue().m_eType, Q::MAIN_Q_TYPE::NO_1);
}

TEST_F(FieldActionIconKinds, ThePathIconChangesTheStageOnce) {
  auto* path = MakeIcon<scr_03_95_TEC_ActionIconStgChgCtrl>("icn_Path");
  path->StageChange.CharTransformIndex = 1;
  path->OnClick();
  // The second tap must add no trace line; IsStageChanged stays true after the first and the count
  // below stays 1.
  path->OnClick();
  EXPECT_TRUE(path->StageChange.IsStageChanged());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("field stage change 0 1") != std::string::npos; }),
            1);
}

TEST_F(FieldActionIconKinds, AProxyTapDoesNothingWithMoveTypeNoneAndItsBootEndsAtATouchMissingBoth) {
  engine::Node* board = engine::Node::Create("Board");
  auto* fresh = engine::Node::Create("icn_p")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
  // Set before the first frame, in which the icon puts the proxy and its trigger collider on the
  // board. The board had neither, so finding them shows that the icon made them.
  fresh->BootTouch_Object = board;
  RunFrames(1);
  auto* proxy = board->Get<scr_03_95_TEC_BootActIcnCtrl>();
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->m_pParCtrl.Get(), fresh);
  EXPECT_TRUE(board->Get<engine::physics2d::BoxCollider2D>()->IsTrigger());
  hub->m_eBootActIcnMoveType = MoveType::BootActIcn_NONE;
  proxy->OnClick();
  EXPECT_FALSE(fresh->m_bIsEnable);
  // Booted by hand as a tap in view would: the next touch that misses both ends it.
  fresh->BootFromBootActIcnCtrl();
  ASSERT_TRUE(fresh->m_bIsEnable && fresh->m_bBootFromBootActIcnCtrl);
  // A touch that hit neither the proxy nor the icon, set by hand. The next frame ends the boot and
  // returns the proxy to BEF_TOUCH, ready for another tap.
  proxy->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH_OUTSIDE;
  RunFrames(1);
  EXPECT_FALSE(fresh->m_bIsEnable);
  EXPECT_FALSE(fresh->m_bBootFromBootActIcnCtrl);
  EXPECT_EQ(proxy->m_eTouchState, scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::BEF_TOUCH);
  EXPECT_TRUE(proxy->m_bIsEnableTouch);
}

TEST_F(FieldActionIconKinds, AProxyTapBootsOnlyWithAMoveTypeAndBothNodesInView) {
  engine::Node* camNode = engine::Node::Create("Main Camera");
  camNode->SetPosition({0, 0, -10});
  // The view check needs a main camera. It is orthographic, so the nodes' x alone decides here
  // whether they are on screen.
  auto* cam = camNode->Add<engine::render::Camera>().Get();
  cam->SetOrthographic(true);
  cam->SetMain(true);
  struct Row {
    const char* what;
    MoveType type;
    float iconX, proxyX;
    bool boots;
  };
  // Each refused row breaks a single condition, the move type, the icon's place or the proxy's
  // place, so a failure points at one rule.
  const Row rows[] = {
      {"walk, both in view", MoveType::BootActIcn_CharMOVE, 0.5f, -0.5f, true},
      {"jump, both in view", MoveType::BootActIcn_CharFadeJUMP, 0.5f, -0.5f, true},
      {"none, both in view", MoveType::BootActIcn_NONE, 0.5f, -0.5f, false},
      {"walk, icon off screen", MoveType::BootActIcn_CharMOVE, 60.0f, -0.5f, false},
      {"walk, proxy off screen", MoveType::BootActIcn_CharMOVE, 0.5f, -60.0f, false},
  };
  int n = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string k = std::to_string(n++);
    engine::Node* board = engine::Node::Create("Board" + k);
    board->SetPosition({r.proxyX, 0, 0});
    // The sprite gives the node a visible extent of 0.4 units; at x 0.5 it is in view and at 60
    // far outside it.
    board->Add<engine::render::SpriteView>()->SetSize({0.4f, 0.4f});
    engine::Node* in = engine::Node::Create("icn" + k);
    in->SetPosition({r.iconX, 0, 0});
    in->Add<engine::render::SpriteView>()->SetSize({0.4f, 0.4f});
    auto* icon = in->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
    icon->BootTouch_Object = board;
    RunFrames(1);
    hub->m_eBootActIcnMoveType = r.type;
    board->Get<scr_03_95_TEC_BootActIcnCtrl>()->OnClick();
    // The shown state and the boot mark go together: a refused tap must leave neither behind.
    EXPECT_EQ(icon->m_bIsEnable, r.boots);
    EXPECT_EQ(icon->m_bBootFromBootActIcnCtrl, r.boots);
  }
}

TEST_F(FieldActionIconKinds, AProxyBootIsRefusedDuringASequenceOrAfterATap) {
  auto* icon = MakeIcon<scr_03_95_TEC_ActionIconCtrl>("icn_p");
  queue->busy = true;
  icon->BootFromBootActIcnCtrl();
  EXPECT_FALSE(icon->m_bIsEnable);
  queue->busy = false;
  // The mark a tap leaves behind, set by hand. It is tested after the sequence has ended, so each
  // refusal has one cause, and the last call succeeds once both are gone.
  icon->m_bIgnoreReqEnable = true;
  icon->BootFromBootActIcnCtrl();
  EXPECT_FALSE(icon->m_bIsEnable);
  icon->m_bIgnoreReqEnable = false;
  icon->BootFromBootActIcnCtrl();
  EXPECT_TRUE(icon->m_bIsEnable);
}

TEST_F(FieldActionIconKinds, QuestIconsOrderByQuestTypeAndBySteps) {
  using MQ = scr_03_95_TEC_ActionIconMQCtrl;
  struct IconRow {
    const char* name;
    Q::MAIN_Q_TYPE type;
    Step enable, disable;
    bool area;
  };
  // c and a share the same steps and differ in quest type and area, while b has the earliest start
  // and d the earliest end among those starting at STEP_02. No single field gives both orders.
  const IconRow rows[] = {{"c", Q::MAIN_Q_TYPE::CAT, Step::STEP_02, Step::STEP_05, false},
                          {"a", Q::MAIN_Q_TYPE::NO_1, Step::STEP_02, Step::STEP_05, true},
                          {"b", Q::MAIN_Q_TYPE::NO_3, Step::STEP_00, Step::STEP_09, false},
                          {"d", Q::MAIN_Q_TYPE::NO_2, Step::STEP_02, Step::STEP_03, false}};
  std::vector<MQ*> icons;
  for (const IconRow& s : rows) {
    MQ* i = engine::Node::Create(s.name)->Add<MQ>().Get();
    i->MainQueType = s.type;
    i->Enable_MainQueStep = s.enable;
    i->Disable_MainQueStep = s.disable;
    if (s.area) i->EnableArea_Object = engine::Node::Create(std::string("area_") + s.name);
    icons.push_back(i);
  }
  // Joins the one-letter node names, so an order can be compared as one string.
  auto names = [&] {
    std::string out;
    for (MQ* i : icons) out += i->node()->Name();
    return out;
  };
  // By quest type alone: NO_1, NO_2, NO_3, then CAT, whatever their steps are.
  std::stable_sort(icons.begin(), icons.end(), [](MQ* x, MQ* y) { return MQ::LessByQueType(*x, *y); });
  EXPECT_EQ(names(), "adbc");
  // Sorts the result of the first sort. b starts at STEP_00 and leads; d, a and c start at
  // STEP_02, and d comes first of them as it ends at STEP_03. a and c have equal steps, and a, the
  // one with an area, stays ahead.
  std::stable_sort(icons.begin(), icons.end(), [](MQ* x, MQ* y) { return MQ::LessBySteps(*x, *y); });
  EXPECT_EQ(names(), "bdac");
}

}  // namespace
}  // namespace fieldtest
