// Multi-process balloons: each choice button's action runs in the frame of its tap, in
// array order when several are pending, only inside its sub-step window; the close
// action and the sequence actions.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "tests/field/EvSeqFixture.h"
#include "tests/field/FieldHubFixture.h"
#include "tests/field/FieldTraceLines.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;

class MultiProc : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    // Kept under its own type too, so that tests can reach boots and completes, which the hub's
    // interface need not offer.
    hub->EventSequenceMngCtrl = held = std::make_shared<HeldEvSeq>();
    LoadStage();
    hub->m_pQueStepMngCtrl = quests = std::make_shared<Q>(hub.Get(), nullptr);
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    root = engine::Node::Create("Obj");
    blnNode = engine::Node::Create("bln_Kiosk", root);
    blnNode->Activate(false);
    bln = blnNode->Add<scr_03_95_TEC_BalloonMultiProcCtrl>().Get();
  }
  // A button under the balloon with its action.
  template <typename T>
  T* Choice(const char* name) {
    engine::Node* n = engine::Node::Create(name, blnNode);
    auto ev = n->Add<scr_03_95_TouchEventCtrl>();
    T* a = n->Add<T>().Get();
    a->TouchObject = ev.Get();
    bln->ArrayMultiProcList.push_back(engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl>(a));
    return a;
  }
  void Open() {
    blnNode->Activate(true);
    RunFrames(1);
    // Drops whatever opening wrote, so a test sees the lines of its own taps.
    trace.clear();
  }
  // Runs no frame, so a test can put several taps into one frame or spread them over several.
  static void Tap(scr_03_95_BlnMul_AddProcBaseCtrl* a) { a->TouchObject->OnClick(); }
  // Picks out the choice lines and cuts them after the 13 characters of the key, leaving the
  // button's node path, such as Obj/bln_Kiosk/btn_A.
  std::vector<std::string> Choices() const {
    std::vector<std::string> out;
    for (const auto& l : trace)
      if (auto at = l.find("field choice "); at != std::string::npos) out.push_back(l.substr(at + 13));
    return out;
  }

  std::shared_ptr<HeldEvSeq> held;
  std::shared_ptr<Q> quests;
  engine::Node* root = nullptr;
  engine::Node* blnNode = nullptr;
  scr_03_95_TEC_BalloonMultiProcCtrl* bln = nullptr;
  std::vector<std::string> trace;
};

TEST_F(MultiProc, TapsInConsecutiveFramesRunThenAndPendingOnesRunInArrayOrder) {
  auto* a = Choice<scr_03_95_BlnMul_AddProc_CallSeqCtrl>("btn_A");
  auto* b = Choice<scr_03_95_BlnMul_AddProc_CallSeqCtrl>("btn_B");
  a->BootSequenceObject = engine::Node::Create("seq_A");
  b->BootSequenceObject = engine::Node::Create("seq_B");
  Open();
  // With a frame between the taps, b runs before a although a comes first in the array.
  Tap(b);
  RunFrames(1);
  EXPECT_EQ(Choices(), std::vector<std::string>{"Obj/bln_Kiosk/btn_B"});
  Tap(a);
  RunFrames(1);
  EXPECT_EQ(Choices(), (std::vector<std::string>{"Obj/bln_Kiosk/btn_B", "Obj/bln_Kiosk/btn_A"}));
  trace.clear();
  // Tapped b then a within one frame, they run a then b: the order in which Choice listed them
  // decides, not the order of the taps.
  Tap(b);
  Tap(a);
  RunFrames(1);
  EXPECT_EQ(Choices(), (std::vector<std::string>{"Obj/bln_Kiosk/btn_A", "Obj/bln_Kiosk/btn_B"}));
  RunFrames(2);
  EXPECT_EQ(Choices().size(), 2u);  // each tap ran once
  // Two taps in separate frames and two in a shared one make four boots, all naming the balloon.
  ASSERT_EQ(held->boots.size(), 4u);
  for (auto* boot : held->boots) EXPECT_EQ(boot, bln);
}

TEST_F(MultiProc, ATapOutsideTheSubStepWindowIsDroppedAndTheNextOneInsideRuns) {
  auto* talk = Choice<scr_03_95_BlnMul_AddProc_CallSeqStepCtrl>("btn_Talk");
  talk->BootSequenceObject = engine::Node::Create("seq_Talk");
  talk->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  // The choice answers once sub-step 2 of quest NO_3 is set, which is not yet so when the balloon
  // opens.
  talk->SubStepInfo.Enable_MainQueSubStep = 2;
  talk->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
  Open();
  Tap(talk);
  RunFrames(1);
  EXPECT_TRUE(Choices().empty());
  // The dropped tap also resets the button; if it stayed touched, the later tap could not count as
  // a new one.
  EXPECT_EQ(talk->TouchObject->m_eTouchState, scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::BEF_TOUCH);
  scr_03_91_FieldQueSubStepAchieveInfoI window;
  // Sets sub-step 2 and so opens the window for the choice.
  window.Achieve_MainQueSubStep = 2;
  window.AchieveSubStep(hub.Get(), Q::MAIN_Q_TYPE::NO_3);
  // The window is open now, so a tap that had been kept would run in these frames.
  RunFrames(2);
  EXPECT_TRUE(Choices().empty());  // the dropped tap is not kept
  Tap(talk);
  RunFrames(1);
  EXPECT_EQ(Choices(), std::vector<std::string>{"Obj/bln_Kiosk/btn_Talk"});
  ASSERT_EQ(held->completes.size(), 1u);
  // The sequence has been requested but not completed, so the quest step has not moved yet.
  EXPECT_EQ(quests->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_00);
  held->completes[0]();  // the step comes with the sequence's end
  EXPECT_EQ(quests->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_01);
}

TEST_F(MultiProc, TheCloseActionClosesTheBalloon) {
  auto* close = Choice<scr_03_95_BlnMul_AddProc_CloseBlnCtrl>("btn_Close");
  Open();
  Tap(close);
  RunFrames(1);
  EXPECT_FALSE(blnNode->IsOwnActive());
  // The action's own trace line is written even though it switches its balloon off.
  EXPECT_EQ(Choices(), std::vector<std::string>{"Obj/bln_Kiosk/btn_Close"});
}

}  // namespace
}  // namespace fieldtest

// On the real queue: the close button ends every sequence that is executing, each with
// its completion, and switches the balloon off.
namespace fieldtest {
namespace {
// Uses the fixture with the real queue, so sequences start, run and complete by themselves instead
// of being held.
class MultiProcOnQueue : public evseqtest::EvSeqTest {};

TEST_F(MultiProcOnQueue, TheCloseButtonEndsBothExecutingSequencesAndSwitchesTheBalloonOff) {
  engine::Node* blnNode = engine::Node::Create("bln_Kiosk", engine::Node::Create("Obj"));
  blnNode->Activate(false);  // its actions are listed before it opens
  auto* bln = blnNode->Add<scr_03_95_TEC_BalloonMultiProcCtrl>().Get();
  engine::Node* btn = engine::Node::Create("btn_Close", blnNode);
  auto ev = btn->Add<scr_03_95_TouchEventCtrl>();
  auto* close = btn->Add<scr_03_95_BlnMul_AddProc_CloseBlnCtrl>().Get();
  close->TouchObject = ev.Get();
  bln->ArrayMultiProcList.push_back(engine::Ref<scr_03_95_BlnMul_AddProcBaseCtrl>(close));
  blnNode->Activate(true);
  RunFrames(1);
  // Five seconds is far more than the few frames run here, so a completion can come only from the
  // close button and not from a sequence reaching its end.
  engine::Node* a = Seq("seq_A", 5.0);
  engine::Node* b = Seq("seq_B", 5.0);
  Request(a);
  Request(b);
  RunFrames(2);
  // Both must be executing before the click, or the test would not show that closing ends more
  // than one sequence.
  ASSERT_TRUE(Queue().IsPlaySequence(a) && Queue().IsPlaySequence(b));
  close->TouchObject->OnClick();
  RunFrames(3);
  EXPECT_FALSE(blnNode->IsOwnActive());
  // Exactly one completion each: ending a sequence early must still report it, and must not report
  // it twice.
  EXPECT_EQ(Count("complete seq_A"), 1);
  EXPECT_EQ(Count("complete seq_B"), 1);
  EXPECT_FALSE(Queue().IsPlaySequence(a) || Queue().IsPlaySequence(b));
}

}  // namespace
}  // namespace fieldtest
