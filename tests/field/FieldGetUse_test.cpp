// The get and use rules on their balloons against the hub: the order of a presentation,
// the hand-out while the stage loads, the refused tap on a get-paint balloon, the
// self-hiding paint balloon, the step add-procedure, and the use rule and its five
// balloon kinds with the completion that comes at once when there is no correct sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_AddProc_StepCtrls.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_95_TUEC_WindowGetItemCtrl.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
using Use = scr_03_95_UseItemCtrl;

// Notes when its node is switched on or off.
struct Noter : engine::Component {
  // Leads both notes, so the tag "switched" gives "switched on" and "switched off". Order() picks
  // calls by prefix, so a tag missing from its list would drop out of the compared order.
  std::string tag;
  void OnActivate() override { Note(tag + " on"); }
  void OnDeactivate() override { Note(tag + " off"); }
};

// Get hook that writes its click and its completion into the shared call list, so their place
// among the sequences and field lines can be compared.
struct RecGetHook : scr_03_95_GetItemAddProcBaseCtrl {
  // Set by the test through Make before the node is switched on. While it is null the completion
  // note reads "hidden".
  engine::Node* picture = nullptr;
  void OnCreate() override {
    // The base runs first, so the callbacks assigned below are the ones in place once creation
    // ends.
    scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
    m_fpOnClick = [](scr_03_91_FieldManagerCtrl*, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE, scr_03_95_GetItemCtrl*) {
      Note("hook click");
    };
    // Reads the picture's state at the moment of completion, not at the end of the test, which
    // tells whether the picture is put away before or after the hook runs.
    m_fpOnComplete = [this](scr_03_95_GetItemCtrl*) {
      Note(std::string("hook complete, picture ") + (picture && picture->IsOwnActive() ? "shown" : "hidden"));
    };
  }
};

// Use hook that notes the moment before the correct sequence and counts completions, so a test can
// tell "not yet" (0) from "once" (1) and from a repeat.
struct RecUseHook : scr_03_95_UseItemAddProcBaseCtrl {
  int completes = 0;
  void OnCreate() override {
    scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
    m_fpOnUseItem = [] { Note("use hook before correct"); };
    m_fpOnComplete = [this] {
      ++completes;
      Note("use hook complete");
    };
  }
};

// Adds the get window and a filtered view of the call list to the get fixture. Tests clear calls
// just before the tap, then compare Order() with the whole expected list, so a missing, extra or
// swapped step fails.
class GetUse : public FieldGetTest {
 protected:
  // The base setup must come first: it builds the hub, the item list and the queue that the window
  // and the balloons work against.
  void SetUp() override {
    FieldGetTest::SetUp();
    // The field lines join the calls, so one list shows the whole order.
    E().SetTraceSink([this](const std::string& l) {
      trace.push_back(l);
      // Cuts off whatever stands before "field ", so a line ending in "field use 5 ok" is noted as
      // just that and the prefix test in Order() can match it. Lines without the word stay in
      // trace alone.
      const size_t at = l.find("field ");
      if (at != std::string::npos) Note(l.substr(at));
    });
    // Goes through Make, so the window is switched on and has had one frame before a test taps it.
    window = Make<scr_03_95_TUEC_WindowGetItemCtrl>("Window_GetItem", [](auto&) {});
  }

  // A bare named node is enough for a sequence, since the queue records the name and leaves
  // starting and completing to the test.
  engine::Node* Seq(const std::string& name) { return engine::Node::Create(name); }
  // The calls that make up the order, without the per-frame notes of the stand-ins.
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      for (const char* p : {"play ", "hook", "use hook", "field item get", "field item use", "field advance",
                            "field get window", "field use", "switched", "effect"}) {
        // With a start position of 0, rfind can match at index 0 only, which makes this a
        // starts-with test. "hook" therefore does not catch "use hook complete", and the list
        // needs an entry for both.
        if (c.rfind(p, 0) == 0) {
          out.push_back(c);
          break;
        }
      }
    }
    return out;
  }
  // Selects by item code, not by slot, so a test need not know where the HUD stored the item.
  void Select(Code code) {
    ui->SelectItemCodeEX_StoreObject(static_cast<int>(code));
  }
  Q& Quests() { return *hub->m_pQueStepMngCtrl; }

  scr_03_95_TUEC_WindowGetItemCtrl* window = nullptr;
};

// ---- get ----

TEST_F(GetUse, APresentationRunsInThenOneWindowTapThenOutThenTheHandOutInOrder) {
  // The hook is made before the balloon because the balloon's rule takes its pointer while being
  // configured.
  auto* hook = Make<RecGetHook>("hook", [&](RecGetHook& h) { h.picture = picture; });
  engine::Node* switched = engine::Node::Create("switched");
  switched->Activate(false);
  switched->Add<Noter>()->tag = "switched";
  auto* bln = Make<scr_03_95_TEC_BalloonGetItemCtrl>("bln_Get", [&](scr_03_95_TEC_BalloonGetItemCtrl& b) {
    b.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    // This keyword is row 5 of the fixture's list, counting the unreadable line as row 3, hence
    // "field item get 5". Step 2 and sub-step 3 below come back as "field advance 0 2 3".
    b.GetItem.GetItemCodeKeyWord = "STAGE02_COIN";
    b.GetItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    b.GetItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
    b.GetItem.PlaySequence_OnSeqStart = Seq("seq_Start");
    b.GetItem.PlaySequence_Complete = Seq("seq_Complete");
    b.GetItem.SwitchObject.EnableObjectList = {switched};
    b.GetItem.AddProc = hook;
  });
  // Drops the notes made while the components were created and started, leaving the tap and what
  // follows.
  calls.clear();
  bln->OnClick();
  // The first request is ItemIN. Its start runs here but its completion is not called, so the move
  // on to ItemOUT comes from the window tap.
  queue->reqs[0].start();
  picture->Activate(true);  // what the in-sequence does
  bln->OnClick();           // a second tap changes nothing
  window->OnClick();
  EXPECT_FALSE(window->m_bIsEnableTouch);  // the window takes one tap
  // The item is handed out when ItemOUT completes, so the get, the advance, seq_Complete and the
  // hook's completion follow "play ItemOUT" in the list.
  Finish("ItemOUT");
  EXPECT_EQ(Order(), (std::vector<std::string>{"play ItemIN", "play seq_Start", "switched on", "hook click",
                                                "field get window tap", "play ItemOUT", "field item get 5 STAGE02_COIN",
                                                "field advance 0 2 3", "play seq_Complete",
                                                "hook complete, picture shown"}));
  // The hook still saw the picture shown, so it is hidden after the completion hook and not before
  // it.
  EXPECT_FALSE(picture->IsOwnActive());
  EXPECT_EQ(Quests().GetMainQueStep(Q::MAIN_Q_TYPE::NO_1), Q::MAIN_Q_STEP::STEP_02);
  EXPECT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, 3));
  // The request carries the tapped balloon as its booter, so the queue can tell which touch event
  // started the sequence.
  EXPECT_EQ(queue->reqs[0].booter, bln);
}

TEST_F(GetUse, AHandOutWhileTheStageLoadsSetsTheSubStepButRaisesNoStepAndPlaysNoHudSequence) {
  auto* hook = Make<RecGetHook>("hook", [&](RecGetHook& h) { h.picture = picture; });
  auto* bln = Make<scr_03_95_TEC_BalloonGetItemCtrl>("bln_Get", [&](scr_03_95_TEC_BalloonGetItemCtrl& b) {
    b.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    b.GetItem.GetItemCodeKeyWord = "STAGE02_COIN";
    b.GetItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    b.GetItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
    b.GetItem.PlaySequence_Complete = Seq("seq_Complete");
    b.GetItem.AddProc = hook;
  });
  // Set after the balloon has started, so the loading state bears on the tap alone.
  Loading(true);
  calls.clear();
  bln->OnClick();
  // The tap hands out at once: no ItemIN, window tap or ItemOUT. The advance line still names step
  // 2, so the line alone does not prove that the step was raised, and the quest state is checked
  // separately below.
  EXPECT_EQ(Order(), (std::vector<std::string>{"field item get 5 STAGE02_COIN", "field advance 0 2 3",
                                                "play seq_Complete", "hook complete, picture hidden"}));
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE02_COIN));
  EXPECT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, 3));
  EXPECT_NE(Quests().GetMainQueStep(Q::MAIN_Q_TYPE::NO_1), Q::MAIN_Q_STEP::STEP_02);
}

TEST_F(GetUse, AGetPaintBalloonRefusedWhilePendingStaysArmedAndHandsOutOnceLater) {
  // A bare rule without a balloon of its own. Its tap opens an item presentation and leaves it
  // pending, which is the state the paint balloon has to meet.
  scr_03_95_GetItemCtrl other;
  other.GetItemCodeKeyWord = "STAGE02_COIN";
  other.Init(hub.Get(), balloon, Q::MAIN_Q_TYPE::NO_1);
  other.OnClick(false);
  auto* bln = Make<scr_03_95_TEC_BalloonGetPaintCtrl>("bln_Paint", [&](scr_03_95_TEC_BalloonGetPaintCtrl& b) {
    b.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    b.GetPaint.GetPaintIndex = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_2;
  });
  bln->OnClick();
  // A refused tap must leave no trace: the rule is not booted, the balloon stays visible and the
  // queue holds just the other rule's ItemIN. Otherwise the player could not tap it again.
  EXPECT_FALSE(bln->GetPaint.IsBoot());
  EXPECT_TRUE(bln->node()->IsOwnActive());
  EXPECT_EQ(Played(), (std::vector<std::string>{"ItemIN"}));
  // Ends the other rule's presentation: the window tap requests ItemOUT and its completion frees
  // the way for the next tap.
  window->OnClick();
  Finish("ItemOUT");
  bln->OnClick();
  EXPECT_TRUE(bln->GetPaint.IsBoot());
  // The window takes one tap and has used it for the item. Switching its node off and on arms it
  // for the paint presentation.
  window->node()->Activate(false);
  window->node()->Activate(true);
  window->OnClick();
  Finish("PaintOUT");
  // IDX_2 is recorded as bit 1, so the mask is 0b10.
  EXPECT_EQ(paints->GetGetPaintBit(), 0b10);
  // The balloon hid itself at its accepted tap, so it is switched on by hand. The unchanged list
  // of four sequences shows that the second tap requested nothing.
  bln->node()->Activate(true);
  bln->OnClick();  // opening again does not re-arm a paint rule
  EXPECT_EQ(Played(), (std::vector<std::string>{"ItemIN", "ItemOUT", "PaintIN", "PaintOUT"}));
}

TEST_F(GetUse, AGetPaintBalloonHidesItselfAtTheTapOnlyWithoutAStartSequence) {
  for (bool withStart : {false, true}) {
    SCOPED_TRACE(withStart);
    auto* bln = Make<scr_03_95_TEC_BalloonGetPaintCtrl>("bln_Paint", [&](scr_03_95_TEC_BalloonGetPaintCtrl& b) {
      b.GetPaint.GetPaintIndex = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_1;
      if (withStart) b.GetPaint.PlaySequence_OnSeqStart = Seq("seq_PaintStart");
    });
    // Without a start sequence the balloon is gone right after the tap; with one it is still
    // active, so the expected state equals withStart.
    bln->OnClick();
    EXPECT_EQ(bln->node()->IsOwnActive(), withStart);
    // The in-sequence shows the paint-get effect.
    queue->reqs.front().start();
    EXPECT_TRUE(ui->GetPaintEffObj->IsOwnActive());
    // Puts the effect away again, or the second round would find it shown already and prove
    // nothing.
    ui->GetPaintEffObj->Activate(false);
    // Closes this round's presentation, because a tap that meets a pending one is refused.
    // Clearing the requests then makes front() the next round's own first request.
    items->CallGetItemOut();
    queue->reqs.clear();
  }
}

// Both kinds run the same six steps: the get kind at the hand-out, the use kind at the
// use's completion.
TEST_F(GetUse, TheStepAddProcedureRaisesItsStepOnlyWithAllSubStepsAndNeverForStep00) {
  // One case: which kind of hook runs, the step it should raise, whether sub-step 2 is set
  // beforehand, and the main step expected afterwards.
  struct Row {
    bool getKind;
    Q::MAIN_Q_STEP archive;
    bool firstSubStepSet;
    Q::MAIN_Q_STEP expected;
  };
  std::vector<Row> rows;
  for (bool getKind : {true, false}) {
    // For each kind: all sub-steps met raises step 3, a missing sub-step 2 leaves step 0, and a
    // target of STEP_00 leaves step 0 although the sub-steps are met.
    rows.push_back({getKind, Q::MAIN_Q_STEP::STEP_03, true, Q::MAIN_Q_STEP::STEP_03});
    rows.push_back({getKind, Q::MAIN_Q_STEP::STEP_03, false, Q::MAIN_Q_STEP::STEP_00});
    rows.push_back({getKind, Q::MAIN_Q_STEP::STEP_00, true, Q::MAIN_Q_STEP::STEP_00});
  }
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "get " << r.getKind << " step " << static_cast<int>(r.archive) << " set "
                                    << r.firstSubStepSet);
    Quests().LoadMainQueStep(Q::MAIN_Q_TYPE::NO_1, Q::MAIN_Q_STEP::STEP_00);
    // Sub-step n is bit n, so 1 << 2 sets sub-step 2. Assigning the whole mask also wipes
    // sub-steps 3 and 4 left by the previous row.
    Quests().m_arySubStepFlags[0] = r.firstSubStepSet ? 1 << 2 : 0;
    engine::Node* n = engine::Node::Create("step");
    n->Activate(false);
    // Sub-step 3 follows from 2, sub-step 4 from 3: set in component order.
    for (auto [from, to] : {std::pair{2, 3}, std::pair{3, 4}}) {
      auto* s = n->Add<scr_03_95_SubStepCtrl>().Get();
      s->MainQueType = Q::MAIN_Q_TYPE::NO_1;
      s->MainQueSubSte = {from};
      s->archive_MainQueSubStep = to;
    }
    // Both hook kinds share this base, so the step fields are filled once below, while run hides
    // that their completion callbacks take different arguments.
    fieldinteraction::AddProcStepUp* proc = nullptr;
    std::function<void()> run;
    if (r.getKind) {
      auto* get = n->Add<scr_03_95_GetItem_AddProc_StepCtrl>().Get();
      proc = get;
      run = [get] { get->m_fpOnComplete(nullptr); };
    } else {
      auto* use = n->Add<scr_03_95_UseItem_AddProc_StepCtrl>().Get();
      proc = use;
      run = [use] { use->m_fpOnComplete(); };
    }
    proc->MainQueType = Q::MAIN_Q_TYPE::NO_1;
    proc->Clear_MainQueSubSte = {2};
    proc->Archive_MainQueType = Q::MAIN_Q_TYPE::NO_1;
    proc->Archive_MainStep = r.archive;
    n->Activate(true);
    // The hook has gathered the two sub-step components of its own node. The test stops here if it
    // has not, since the run below would then check nothing.
    ASSERT_EQ(proc->m_AddProc_StepUp.size(), 2u);
    run();
    EXPECT_EQ(Quests().GetMainQueStep(Q::MAIN_Q_TYPE::NO_1), r.expected);
    // Sub-step 4 depends on sub-step 2 alone. In the STEP_00 row it is set even though the main
    // step stays where it was.
    EXPECT_EQ(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, 4), r.firstSubStepSet);
  }
}

TEST_F(GetUse, AGetRulesConditionIsItsHooksAnswerAndTrueWithoutOne) {
  struct CondHook : scr_03_95_GetItemAddProcBaseCtrl {
    bool answer = false;
    void OnCreate() override {
      scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
      // The lambda reads answer when the rule asks, so the test can set it after Make has created
      // the hook.
      m_fpIsAchieveCondi = [this](scr_03_91_FieldManagerCtrl*, scr_03_95_GetItemCtrl*) { return answer; };
    }
  };
  scr_03_95_GetItemCtrl rule;
  EXPECT_TRUE(rule.IsAchieveAddProcCondi(hub.Get()));
  for (bool answer : {false, true}) {
    auto* hook = Make<CondHook>("cond", [](auto&) {});
    hook->answer = answer;
    rule.AddProc = hook;
    EXPECT_EQ(rule.IsAchieveAddProcCondi(hub.Get()), answer);
  }
}

// ---- use ----

TEST_F(GetUse, TheRightItemAdvancesPlaysSwitchesConsumesAndPlaysTheEffectInThatOrder) {
  engine::Node* switched = engine::Node::Create("switched");
  switched->Activate(false);
  switched->Add<Noter>()->tag = "switched";
  engine::Node* effect = engine::Node::Create("effect");
  effect->Activate(false);
  effect->Add<Noter>()->tag = "effect";
  // The effect node carries a Noter, so "effect on" enters the same list as the sequences and the
  // consumption.
  ui->ArrayUseItemEffObjList = {effect};
  auto* hook = Make<RecUseHook>("hook", [](auto&) {});
  auto* bln = Make<scr_03_95_TEC_BalloonUseItemCtrl>("bln_Use", [&](scr_03_95_TEC_BalloonUseItemCtrl& b) {
    b.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    b.UseItem.UseItemCodeKeyWord = "STAGE01_CHILD_FROG";
    b.UseItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_04;
    b.UseItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 5;
    b.UseItem.PlaySequence_Correct = Seq("seq_Correct");
    b.UseItem.SwitchObject.EnableObjectList = {switched};
    b.UseItem.AddProc = hook;
  });
  // The rule compares against the HUD's selection, so the item has to be both handed out and
  // selected before the tap.
  items->CallOnGetItem(Code::STAGE01_CHILD_FROG);
  Select(Code::STAGE01_CHILD_FROG);
  calls.clear();
  bln->OnClick();
  // Row 1 gives no use count and one use leaves 0. The item is consumed at the tap, while
  // seq_Correct is still waiting to be completed.
  EXPECT_EQ(Order(), (std::vector<std::string>{"field use 1 ok", "field advance 0 4 5", "use hook before correct",
                                                "play seq_Correct", "switched on", "field item use 1 left 0",
                                                "effect on"}));
  EXPECT_EQ(ui->GetSelItemCode_StoreObject(), 0);
  // The completion hook waits for the correct sequence: the count is 0 until Finish runs that
  // request's completion, then 1.
  EXPECT_EQ(hook->completes, 0);
  Finish("seq_Correct");
  EXPECT_EQ(hook->completes, 1);
}

TEST_F(GetUse, UsesCountDownForDefaultAndNeverForReUse) {
  struct Row {
    Use::eUSE_TYPE type;
    std::vector<int> left;   // after each use
    std::vector<int> held;   // the selected slot's code after each use
  };
  // The coin starts with two uses. DEFAULT goes 2, 1, 0 and the selected slot empties (code 0)
  // with the last use; RE_USE stays at 2 and the slot keeps code 5.
  const Row rows[] = {{Use::eUSE_TYPE::DEFAULT, {1, 0}, {5, 0}}, {Use::eUSE_TYPE::RE_USE, {2, 2}, {5, 5}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    // Loads the list afresh, so the second row starts with two uses again and not with the 0 the
    // first row left.
    items->Init(hub.Get(), List(kList));
    items->CallOnGetItem(Code::STAGE02_COIN);
    Select(Code::STAGE02_COIN);
    Use rule;
    rule.UseItemCodeKeyWord = "STAGE02_COIN";
    rule.UseItemType = r.type;
    rule.Init(hub.Get());
    for (size_t i = 0; i < r.left.size(); ++i) {
      // A booted rule ignores further taps, so it is re-armed before each use.
      rule.Reset();
      EXPECT_TRUE(rule.OnClick(hub.Get(), balloon, [] {}, Q::MAIN_Q_TYPE::NO_1, true));
      EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), r.left[i]);
      EXPECT_EQ(ui->GetSelItemCode_StoreObject(), r.held[i]);
    }
  }
}

TEST_F(GetUse, AWrongItemPlaysTheWrongSequenceConsumesNothingAndTheRightOneThenSucceeds) {
  auto* bln = Make<scr_03_95_TEC_BalloonUseItemCtrl>("bln_Use", [&](scr_03_95_TEC_BalloonUseItemCtrl& b) {
    b.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    b.UseItem.UseItemCodeKeyWord = "STAGE02_COIN";
    b.UseItem.PlaySequence_Wrong = Seq("seq_Wrong");
  });
  items->CallOnGetItem(Code::STAGE01_CHILD_FROG);
  items->CallOnGetItem(Code::STAGE02_COIN);
  struct Row {
    int select;  // -1: nothing selected
    const char* line;
    bool accepted;
  };
  // The refused cases come first because the accepted one boots the rule, after which no tap would
  // be judged. The 5 in the line is the wanted item, so it stays 5 when the frog, code 1, is
  // selected.
  const Row rows[] = {{-1, "field use 5 wrong", false},
                      {static_cast<int>(Code::STAGE01_CHILD_FROG), "field use 5 wrong", false},
                      {static_cast<int>(Code::STAGE02_COIN), "field use 5 ok", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.select);
    calls.clear();
    queue->reqs.clear();
    if (r.select < 0) {
      ui->SetSelStoreObjIdx(0);  // the empty slot
    } else {
      Select(static_cast<Code>(r.select));
    }
    bln->OnClick();
    EXPECT_EQ(Order().front(), r.line);
    EXPECT_EQ(bln->UseItem.IsBoot(), r.accepted);
    // The rule has no correct sequence, so the accepted tap requests nothing, while a refused one
    // requests seq_Wrong and leaves the two uses untouched.
    EXPECT_EQ(Played(), r.accepted ? std::vector<std::string>{} : std::vector<std::string>{"seq_Wrong"});
    EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), r.accepted ? 1 : 2);
  }
  // Booted: a tap changes nothing until the balloon opens again.
  Select(Code::STAGE02_COIN);
  bln->OnClick();
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), 1);
  // Closing and opening the balloon re-arms the rule, so the next tap takes the last use, from 1
  // to 0.
  bln->node()->Activate(false);
  bln->node()->Activate(true);
  bln->OnClick();
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), 0);
}

TEST_F(GetUse, TheAreasBalloonWaitsAfterEachAreaThenPlaysTheAfterAllSequenceOnceAndAdvances) {
  auto* hook = Make<RecUseHook>("hook", [](auto&) {});
  std::vector<scr_03_95_TouchEventCtrl*> areas;
  // The areas exist before the balloon because its entries point at their touch events. The taps
  // go to these nodes, not to the balloon's.
  for (const char* n : {"area_A", "area_B"}) areas.push_back(engine::Node::Create(n)->Add<scr_03_95_TouchEventCtrl>().Get());
  auto* bln = Make<scr_03_95_TEC_BalloonUseItemAreasCtrl>("bln_Areas", [&](scr_03_95_TEC_BalloonUseItemAreasCtrl& b) {
    b.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    b.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_05;
    b.PlaySequence_DefauliWait = Seq("seq_Wait");
    b.PlaySequence_AfterAllUse = Seq("seq_AfterAll");
    // This hook belongs to the balloon as a whole and not to an area's rule, so it must stay
    // silent until both areas are used.
    b.UseAllItemAddProc = hook;
    const char* keys[] = {"STAGE01_CHILD_FROG", "STAGE02_COIN"};
    for (size_t i = 0; i < areas.size(); ++i) {
      b.UseItemAreaList.emplace_back();
      b.UseItemAreaList.back().TouchEvent = areas[i];
      b.UseItemAreaList.back().UseItem.UseItemCodeKeyWord = keys[i];
      b.UseItemAreaList.back().UseItem.PlaySequence_Correct = Seq(std::string("seq_Correct_") + areas[i]->node()->Name());
    }
  });
  items->CallOnGetItem(Code::STAGE01_CHILD_FROG);
  items->CallOnGetItem(Code::STAGE02_COIN);
  struct Row {
    size_t area;
    Code code;
    std::vector<std::string> after;  // what plays once the area's correct sequence ends
  };
  const Row rows[] = {{0, Code::STAGE01_CHILD_FROG, {"seq_Wait"}}, {1, Code::STAGE02_COIN, {"seq_AfterAll"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.area);
    queue->reqs.clear();
    Select(r.code);
    areas[r.area]->OnClick();
    RunFrames(1);
    ASSERT_EQ(Played(), (std::vector<std::string>{"seq_Correct_" + areas[r.area]->node()->Name()}));
    // While an area's sequence runs, this points at that entry inside the balloon's own list; its
    // completion sets it back to null.
    EXPECT_EQ(bln->m_pExecUseItemArea, &bln->UseItemAreaList[r.area]);
    areas[r.area]->node()->Activate(false);  // the correct sequence switches its area off
    Finish(Played().front());
    // Removes the finished correct sequence, so what is left is what its completion requested:
    // seq_Wait after the first of two areas, seq_AfterAll after the last.
    queue->reqs.erase(queue->reqs.begin());
    EXPECT_EQ(Played(), r.after);
    EXPECT_EQ(bln->m_pExecUseItemArea, nullptr);
  }
  EXPECT_EQ(Quests().GetMainQueStep(Q::MAIN_Q_TYPE::NO_2), Q::MAIN_Q_STEP::STEP_05);
  // The main step is already raised when the after-all sequence is requested, but the hook waits
  // until that sequence completes.
  EXPECT_EQ(hook->completes, 0);
  Finish("seq_AfterAll");
  EXPECT_EQ(hook->completes, 1);
}

TEST_F(GetUse, OfSeveralRulesASelectionFittingNoneOrAnEntryAllMarkedPlaysWrongSequences) {
  items->CallOnGetItem(Code::STAGE02_FOLK);
  Select(Code::STAGE02_FOLK);
  // Fills three rules, none of which wants the fork. The middle one has no wrong sequence, to show
  // that such an entry is skipped, and marked gives every entry a check sprite.
  auto Rules = [&](std::vector<scr_03_95_UseItemCtrl>& list, bool marked) {
    const char* keys[] = {"STAGE01_CHILD_FROG", "STAGE01_HASU", "STAGE02_COIN"};
    for (int i = 0; i < 3; ++i) {
      list.emplace_back();
      list.back().UseItemCodeKeyWord = keys[i];
      if (i != 1) list.back().PlaySequence_Wrong = Seq("seq_Wrong_" + std::to_string(i));
      if (marked) list.back().CheckSprite = engine::Node::Create("check");
    }
  };
  auto* one = Make<scr_03_95_TEC_BalloonUseItemsCtrl>("bln_One", [&](auto& b) { Rules(b.UseItemList, false); });
  one->OnClick();
  // With no fitting entry the wrong sequences of all the rules play, here 0 and 2, as rule 1 has
  // none.
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Wrong_0", "seq_Wrong_2"}));
  queue->reqs.clear();
  // Every entry marked at start: nothing is tried, only the first wrong sequence plays,
  // even for the item an entry wants.
  items->CallOnGetItem(Code::STAGE02_COIN);
  Select(Code::STAGE02_COIN);
  auto* every = Make<scr_03_95_TEC_BalloonUseItemsExCtrl>("bln_Every", [&](auto& b) { Rules(b.UseItemList, true); });
  EXPECT_EQ(every->m_aryIsUseItem, (std::vector<bool>{true, true, true}));
  every->OnClick();
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Wrong_0"}));
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), 2);
}

// The five kinds with and without a correct sequence: one hand-out each, then after the
// completion the rule's booted mark, the completion hook and no running rule.
TEST_F(GetUse, EveryUseBalloonCompletesOnceAndReArmsAsItsKindSaysWithOrWithoutACorrectSequence) {
  enum Kind { SINGLE, USE_GET, AREAS, ONE_OF, EVERY };
  struct Row {
    Kind kind;
    bool correct;
    bool bootAfter;
    int hookCalls;
  };
  std::vector<Row> rows;
  for (bool correct : {true, false}) {
    // The kinds differ in what stays behind: ONE_OF and EVERY drop the booted mark so that they
    // can be tapped again, and USE_GET goes on to its hand-out without calling the use rule's
    // completion hook.
    rows.push_back({SINGLE, correct, true, 1});
    rows.push_back({USE_GET, correct, true, 0});
    rows.push_back({AREAS, correct, true, 1});
    rows.push_back({ONE_OF, correct, false, 1});
    rows.push_back({EVERY, correct, false, 1});
  }
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << r.kind << " correct " << r.correct);
    // Restores the coin's two uses for each row, so a single hand-out leaves exactly 1 in every
    // case.
    items->Init(hub.Get(), List(kList));
    items->CallOnGetItem(Code::STAGE02_COIN);
    Select(Code::STAGE02_COIN);
    queue->reqs.clear();
    auto* hook = Make<RecUseHook>("hook", [](auto&) {});
    auto Rule = [&](Use& u) {
      u.UseItemCodeKeyWord = "STAGE02_COIN";
      u.AddProc = hook;
      if (r.correct) u.PlaySequence_Correct = Seq("seq_Correct");
    };
    const Use* rule = nullptr;
    // Stands for the kinds that are not asked for a running rule; the others replace it with a
    // look at their own pointer.
    std::function<bool()> running = [] { return false; };
    if (r.kind == SINGLE || r.kind == USE_GET) {
      scr_03_95_TEC_BalloonUseItemCtrl* b = nullptr;
      // Generic, because the same fields are filled on the plain balloon and on the one that also
      // hands out an item.
      auto set = [&](auto& x) {
        x.MainQueType = Q::MAIN_Q_TYPE::NO_1;
        Rule(x.UseItem);
      };
      if (r.kind == SINGLE) {
        b = Make<scr_03_95_TEC_BalloonUseItemCtrl>("bln", set);
      } else {
        b = Make<scr_03_95_TEC_BalloonUseItemGetItemCtrl>("bln", [&](scr_03_95_TEC_BalloonUseItemGetItemCtrl& x) {
          set(x);
          x.GetItem.GetItemCodeKeyWord = "STAGE01_HASU";
        });
      }
      b->OnClick();
      rule = &b->UseItem;
    } else if (r.kind == AREAS) {
      auto* area = engine::Node::Create("area")->Add<scr_03_95_TouchEventCtrl>().Get();
      auto* b = Make<scr_03_95_TEC_BalloonUseItemAreasCtrl>("bln", [&](scr_03_95_TEC_BalloonUseItemAreasCtrl& x) {
        x.UseItemAreaList.emplace_back();
        x.UseItemAreaList.back().TouchEvent = area;
        Rule(x.UseItemAreaList.back().UseItem);
      });
      area->OnClick();
      RunFrames(1);
      rule = &b->UseItemAreaList[0].UseItem;
      // Looks at the pointer when called, so the check at the end sees the state after the
      // completion.
      running = [b] { return b->m_pExecUseItemArea != nullptr; };
    } else {
      scr_03_95_TEC_BalloonUseItemsCtrl* b = nullptr;
      auto set = [&](auto& x) {
        x.UseItemList.emplace_back();
        Rule(x.UseItemList.back());
      };
      b = r.kind == ONE_OF ? Make<scr_03_95_TEC_BalloonUseItemsCtrl>("bln", set)
                           : Make<scr_03_95_TEC_BalloonUseItemsExCtrl>("bln", set);
      b->OnClick();
      rule = &b->UseItemList[0];
      running = [b] { return b->m_pExecUseItem != nullptr; };
      if (r.kind == EVERY && r.correct) {
        // The entry is marked only at its completion.
        EXPECT_FALSE(static_cast<scr_03_95_TEC_BalloonUseItemsExCtrl*>(b)->m_aryIsUseItem[0]);
      }
      if (r.kind == EVERY) {
        auto* ex = static_cast<scr_03_95_TEC_BalloonUseItemsExCtrl*>(b);
        // Without a correct sequence the completion has already come inside OnClick, so the mark
        // is expected with nothing left to finish.
        if (r.correct) Finish("seq_Correct");
        EXPECT_TRUE(ex->m_aryIsUseItem[0]);
      }
    }
    // EVERY was finished above. Finish leaves the request in the queue, so a second call would run
    // the same completion again and spoil the hook count.
    if (r.correct && r.kind != EVERY) Finish("seq_Correct");
    EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE02_COIN), 1);
    EXPECT_EQ(rule->IsBoot(), r.bootAfter);
    EXPECT_EQ(hook->completes, r.hookCalls);
    EXPECT_FALSE(running());
    if (r.kind == USE_GET) { EXPECT_EQ(Played().back(), "ItemIN"); }  // the hand-out follows the use
  }
}

}  // namespace
}  // namespace fieldtest
