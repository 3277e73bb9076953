// The placement puzzle over its switches: the answer, busy switches blocking the others,
// the reset, and the save record with its checked restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"
#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"
#include "tests/field/PzlSwitchFixture.h"

namespace fieldtest {
namespace {

using Puzzle = scr_03_95_PzlAddProc_PlacementPzlCtrl;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;
using Panel = scr_03_95_PzlAddProc_SwitchInfoBaseCtrl;

// Build creates the switches, lists them in the puzzle and calls Init last, when the list and the
// optional reset switch are in place. Tests then tap touch events and drive everything through
// Step, because the puzzle steps its switches itself. Panels reads the indices in list order,
// which is also the order of the save record.
class PlacementPuzzleTest : public PzlSwitchTest {
 protected:
  // "sw_Tulip" 3 panels 0 -> 2, "sw_Dial" 4 panels 0 -> 1, "sw_Sign" 3 panels 1 -> 0.
  void Build(bool withReset) {
    puzzle = engine::Node::Create("bln_Flowerbed")->Add<Puzzle>().Get();
    const struct {
      const char* name;
      int panels, def, correct;
    } rows[] = {{"sw_Tulip", 3, 0, 2}, {"sw_Dial", 4, 0, 1}, {"sw_Sign", 3, 1, 0}};
    for (const auto& r : rows) {
      Panel* sw = MakeSwitch<Panel>(r.name);
      sw->PanelCount = r.panels;
      sw->DefaultPanelIndex = r.def;
      sw->CorrectPanelIndex = r.correct;
      switches.push_back(sw);
      puzzle->ArraySwitchInfos.emplace_back(sw);
    }
    if (withReset) {
      reset = MakeSwitch<scr_03_95_PzllAddProc_ResetSwCtrl>("sw_Reset");
      puzzle->ResetSwitch = reset;
    }
    puzzle->Init(nullptr);
  }
  Answer Step() { return puzzle->CallUpdate(nullptr, wftest::kFrame); }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  std::vector<int> Panels() const {
    std::vector<int> out;
    for (Panel* sw : switches) out.push_back(sw->GetNowPanelIndex());
    return out;
  }

  Puzzle* puzzle = nullptr;
  std::vector<Panel*> switches;
  scr_03_95_PzllAddProc_ResetSwCtrl* reset = nullptr;
};

// With no switches there is no panel that could be wrong, so the first step already answers.
TEST_F(PlacementPuzzleTest, EmptyPuzzleIsCorrectAtOnce) {
  puzzle = engine::Node::Create("empty")->Add<Puzzle>().Get();
  puzzle->Init(nullptr);
  EXPECT_EQ(Step(), Answer::CORRECT);
}

TEST_F(PlacementPuzzleTest, SolvingTapAnswersInTheNextStep) {
  Build(false);
  // Indices into the switch list. The tulip goes 0, 1, 2, the dial 0, 1, and the sign 1, 2, 0,
  // wrapping at its three panels.
  const int taps[] = {0, 0, 1, 2, 2};
  for (int t : taps) {
    Tap(switches[size_t(t)]->TouchEvent_Forward.Get());
    // The step that takes a tap still answers BEF, even for the tap that solves the puzzle. The
    // seven further steps let the switch's wait run out before the next tap.
    EXPECT_EQ(Step(), Answer::BEF);
    Wait(7);
  }
  EXPECT_EQ(Panels(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(puzzle->SaveData()->m_lstIntVal, (std::vector<int32_t>{2, 1, 0}));
  // Once solved the puzzle steps no switch; unsolved again, the sign's wait runs out first.
  switches[2]->m_iNowPnlIdx = 2;
  EXPECT_EQ(Step(), Answer::BEF);
  Wait(7);
  // The sign was set to 2, so this one tap wraps it to 0, its correct panel. The step that moves
  // it gives BEF and the following one CORRECT.
  Tap(switches[2]->TouchEvent_Forward.Get());
  EXPECT_EQ(Step(), Answer::BEF);
  EXPECT_EQ(Step(), Answer::CORRECT);
}

TEST_F(PlacementPuzzleTest, TapsOnOtherSwitchesDuringTheWaitAreDropped) {
  Build(true);
  Tap(switches[0]->TouchEvent_Forward.Get());
  Step();
  Tap(switches[1]->TouchEvent_Forward.Get());
  Tap(reset->TouchEvent_Forward.Get());
  Step();
  // While the tulip waits the puzzle's touch flag is off for all switches, the reset switch
  // included.
  EXPECT_FALSE(puzzle->m_bIsEnabelTouch);
  Wait(7);
  EXPECT_TRUE(puzzle->m_bIsEnabelTouch);
  // Only the first tap counted. Had the others been queued, the dial would show 1 or the reset
  // would have put the tulip back to 0.
  EXPECT_EQ(Panels(), (std::vector<int>{1, 0, 1}));
}

// The sign's default is 1, so a reset that merely wrote 0 to every panel would fail here.
TEST_F(PlacementPuzzleTest, ResetPutsEveryPanelBackToItsDefault) {
  Build(true);
  Tap(switches[1]->TouchEvent_Forward.Get());
  Step();
  Wait(7);
  Tap(switches[2]->TouchEvent_Forward.Get());
  Step();
  Wait(7);
  EXPECT_EQ(Panels(), (std::vector<int>{0, 1, 2}));
  Tap(reset->TouchEvent_Forward.Get());
  Step();
  EXPECT_EQ(Panels(), (std::vector<int>{0, 0, 1}));
}

TEST_F(PlacementPuzzleTest, RestoreChecksEachPanelAgainstItsSwitch) {
  struct Row {
    std::vector<int32_t> record;
    std::vector<int> panels;
    int warnings;
  };
  // In the second row 7 is too large for the tulip, which keeps its default with one warning, 1
  // fits the dial, and the sign has no entry and keeps its default silently. A missing value never
  // warns, but each value out of range does.
  const Row rows[] = {{{2, 1, 0}, {2, 1, 0}, 0}, {{7, 1}, {0, 1, 1}, 1}, {{}, {0, 0, 1}, 0}, {{-3, 9, 5}, {0, 0, 1}, 3}};
  Build(false);
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.record));
    puzzle->Init(nullptr);
    auto rec = puzzle->SaveData();
    rec->m_lstIntVal = r.record;
    const auto before = LogLines().size();
    // The panels are read only after both calls, LoadData with the record first and RefLoadData
    // second.
    puzzle->LoadData(rec);
    puzzle->RefLoadData();
    EXPECT_EQ(Panels(), r.panels);
    const auto lines = LogLines();
    EXPECT_EQ(std::count_if(lines.begin() + long(before), lines.end(),
                            [](const std::string& l) { return l.rfind("Warning:", 0) == 0; }),
              r.warnings);
  }
}

}  // namespace
}  // namespace fieldtest
