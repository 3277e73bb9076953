// The stepwise push-order puzzle on a hub's sequence queue: a press plays the switch's
// sequence for the step; the step advances when the expected switch's sequence ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_PushOrderStepPzlCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "tests/field/EvSeqFixture.h"

namespace evseqtest {
namespace {

using Puzzle = scr_03_95_PzlAddProc_PushOrderStepPzlCtrl;
using Switch = scr_03_95_PzlAddProc_POS_SwitchCtrl;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;

// SetUp gives each stone a touch event and one short sequence for each of the three steps, then
// hands the hub to Init. The hub must run a frame before each puzzle step, since the sequences
// advance there and the puzzle reads whether they have ended.
class PushOrderStepTest : public EvSeqTest {
 protected:
  void SetUp() override {
    EvSeqTest::SetUp();
    puzzle = engine::Node::Create("Stones")->Add<Puzzle>().Get();
    puzzle->ArrayCorrectPushOrder = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
      const std::string name = "stone_" + std::to_string(i);
      engine::Node* n = engine::Node::Create(name);
      Switch* sw = n->Add<Switch>().Get();
      sw->TouchEvent = n->Add<scr_03_95_TouchEventCtrl>();
      for (int s = 0; s < 3; ++s) sw->ArrayStepPlaySequenceObject.emplace_back(Seq(name + "_seq" + std::to_string(s), 0.2));
      switches.push_back(sw);
      puzzle->ArraySwitchInfos.emplace_back(sw);
    }
    puzzle->Init(hub.Get());
  }
  // One frame of the hub and one puzzle step.
  Answer Frame() {
    RunFrames(1);
    return puzzle->CallUpdate(hub.Get(), wftest::kFrame);
  }
  void Press(int i) {
    switches[size_t(i)]->TouchEvent->OnClick();
    Frame();
  }
  // Frames until no switch plays; false when it takes too long.
  bool Settle() {
    // The bound turns a sequence that never ends into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 90; ++i) {
      bool idle = true;
      for (Switch* sw : switches) idle = idle && sw->IsEnableClick();
      if (idle) return true;
      Frame();
    }
    return false;
  }

  Puzzle* puzzle = nullptr;
  std::vector<Switch*> switches;
};

// Stone 1 is the expected first press. Stone 2 would be right for the step after it, but pressed
// too early it is neither taken nor remembered, so the step ends at 1 and not 2.
TEST_F(PushOrderStepTest, PressDuringAnotherSequenceDoesNothing) {
  Press(1);
  EXPECT_FALSE(switches[1]->IsEnableClick());
  Press(2);
  EXPECT_FALSE(switches[2]->m_bIsTouch);
  EXPECT_TRUE(switches[2]->IsEnableClick());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(puzzle->m_iStep, 1);
}

// Stone 0 comes last in the order. Its sequence still plays, but its end does not advance the
// step.
TEST_F(PushOrderStepTest, WrongPressLeavesTheStep) {
  Press(0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(puzzle->m_iStep, 0);
}

TEST_F(PushOrderStepTest, SolvingPressAnswersOnlyAfterItsSequence) {
  for (int i : {1, 2}) {
    Press(i);
    ASSERT_TRUE(Settle());
  }
  Press(0);
  EXPECT_EQ(Frame(), Answer::BEF);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Frame(), Answer::CORRECT);
  // The saved value is the step reached, and 3, the length of the order, stands for solved.
  EXPECT_EQ(puzzle->SaveData()->m_lstIntVal, (std::vector<int32_t>{3}));
}

TEST_F(PushOrderStepTest, RestoredStepOutsideTheOrderStartsAgain) {
  // Steps 0 to 3 are valid, 3 being the solved puzzle. 4 and -1 lie outside and give 0.
  const int values[] = {2, 3, 4, -1};
  const int steps[] = {2, 3, 0, 0};
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(values[i]);
    // Starting from 1 shows that a refused value really sets the step to 0 and does not just leave
    // it unchanged.
    puzzle->m_iStep = 1;
    auto rec = puzzle->SaveData();
    rec->m_lstIntVal = {values[i]};
    puzzle->LoadData(rec);
    puzzle->RefLoadData();
    EXPECT_EQ(puzzle->m_iStep, steps[i]);
  }
}

}  // namespace
}  // namespace evseqtest
