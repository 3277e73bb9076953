// The push-order puzzle over its switches: solving by the latest presses, the reset,
// the enable and disable without a reset switch, and the checked restore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/field/PzlSwitchFixture.h"

namespace fieldtest {
namespace {

using Puzzle = scr_03_95_PzlAddProc_PushOrderPzlCtrl;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;
using Switch = scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl;
using Ints = std::vector<int>;

// Build fills in the expected order and the switches before it calls Init. The reset switch is
// kept out of the switch list, so it has no index that could appear in an order.
class PushOrderPuzzleTest : public PzlSwitchTest {
 protected:
  void Build(Ints order, int switchCount, bool withReset) {
    engine::Node* root = engine::Node::Create("Question");
    // The parent node matters for the trace test, which expects the puzzle's path as
    // Question/Bells.
    engine::Node* n = engine::Node::Create("Bells", root);
    puzzle = n->Add<Puzzle>().Get();
    puzzle->ArrayCorrectPushOrder = std::move(order);
    for (int i = 0; i < switchCount; ++i) {
      Switch* sw = MakeSwitch<Switch>(("bell_" + std::to_string(i)).c_str());
      switches.push_back(sw);
      puzzle->ArraySwitchInfos.emplace_back(sw);
    }
    if (withReset) {
      reset = MakeSwitch<Switch>("bell_Reset");
      puzzle->ResetSwitch = reset;
    }
    puzzle->Init(nullptr);
  }
  Answer Step() { return puzzle->CallUpdate(nullptr, wftest::kFrame); }
  // Index of the press after which the puzzle answered, -1: never.
  int PressAll(const Ints& presses) {
    for (size_t i = 0; i < presses.size(); ++i) {
      // A negative entry presses the reset switch, so such lists need a puzzle built with one.
      Tap((presses[i] < 0 ? reset : switches[size_t(presses[i])])->TouchEvent.Get());
      // The first step takes the tap and its answer is ignored. The second one is where a solved
      // order shows.
      Step();
      if (Step() == Answer::CORRECT) return int(i);
    }
    return -1;
  }

  Puzzle* puzzle = nullptr;
  std::vector<Switch*> switches;
  Switch* reset = nullptr;
};

// Only the last three presses are compared. After 1, 2, 0 they do not match 2, 0, 1. The next
// press of 1 pushes the oldest out, leaving 2, 0, 1, so the answer comes at index 3.
TEST_F(PushOrderPuzzleTest, LatestPressesSolveAndEachPressIsTraced) {
  std::vector<std::string> trace;
  E().SetTraceSink([&](const std::string& l) {
    const auto at = l.find("field press ");
    // Cutting at the match drops whatever the line carries in front of it.
    if (at != std::string::npos) trace.push_back(l.substr(at));
  });
  Build({2, 0, 1}, 3, false);
  EXPECT_EQ(PressAll({1, 2, 0, 1}), 3);
  EXPECT_EQ(trace, (std::vector<std::string>{"field press Question/Bells 1", "field press Question/Bells 2",
                                             "field press Question/Bells 0", "field press Question/Bells 1"}));
}

// The reset is the press at index 2. A single press of switch 0 after it is not enough, and the
// second completes 0, 0 at index 4.
TEST_F(PushOrderPuzzleTest, SameSwitchTwiceAfterAReset) {
  Build({0, 0}, 2, true);
  EXPECT_EQ(PressAll({0, 1, -1, 0, 0}), 4);
}

TEST_F(PushOrderPuzzleTest, EmptyOrderIsCorrectAtOnce) {
  Build({}, 2, false);
  EXPECT_EQ(Step(), Answer::CORRECT);
}

TEST_F(PushOrderPuzzleTest, RestoredPressesCountAndUnknownOnesAreNone) {
  struct Row {
    Ints record;
    Ints restored;
  };
  // With three switches 5 and 9 name none and become -1. A short record is padded with -1 at the
  // end, and a long one keeps its first three entries.
  const Row rows[] = {{{-1, -1, 2}, {-1, -1, 2}}, {{5, 0, 9}, {-1, 0, -1}}, {{1}, {1, -1, -1}}, {{0, 1, 2, 0}, {0, 1, 2}}};
  Build({2, 0, 1}, 3, false);
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.record));
    auto rec = puzzle->SaveData();
    rec->m_lstIntVal.assign(r.record.begin(), r.record.end());
    puzzle->LoadData(rec);
    puzzle->RefLoadData();
    EXPECT_EQ(puzzle->m_aryPushOrder, r.restored);
  }
  auto rec = puzzle->SaveData();
  rec->m_lstIntVal = {-1, -1, 2};
  puzzle->LoadData(rec);
  puzzle->RefLoadData();
  // The restored 2 counts as the latest press. Adding 0 gives -1, 2, 0, and adding 1 gives 2, 0,
  // 1, solved at index 1.
  EXPECT_EQ(PressAll({0, 1}), 1);
}

TEST_F(PushOrderPuzzleTest, WithoutResetSwitchEnableForgetsAndDisableShowsTheDefault) {
  Build({2, 0, 1}, 3, false);
  auto idle = std::make_shared<engine::render::Sprite>("idle", nullptr, engine::Rect{0, 0, 4, 4});
  engine::Node* look = engine::Node::Create("look");
  auto* view = look->Add<engine::render::SpriteView>().Get();
  engine::Node* hint = engine::Node::Create("hint");
  puzzle->DefaultInfo.ReplaceTarget = look;
  puzzle->DefaultInfo.ReplaceSprite = idle;
  puzzle->DefaultInfo.SwitchObject.DisableObjectList = {hint};
  PressAll({2, 0});
  puzzle->CallOnDisable();
  EXPECT_EQ(view->GetSprite(), idle);
  EXPECT_FALSE(hint->IsOwnActive());
  puzzle->CallOnEnable();
  EXPECT_EQ(puzzle->m_aryPushOrder, (Ints{-1, -1, -1}));
  // Had the earlier 2 and 0 survived, this press would have completed the order.
  EXPECT_EQ(PressAll({1}), -1);
}

// A reset switch gives the player a way to clear the presses, so enabling leaves them: 2 and 0 are
// still there and one press of 1 solves.
TEST_F(PushOrderPuzzleTest, WithResetSwitchEnableKeepsThePresses) {
  Build({2, 0, 1}, 3, true);
  PressAll({2, 0});
  puzzle->CallOnDisable();
  puzzle->CallOnEnable();
  EXPECT_EQ(PressAll({1}), 0);
}

}  // namespace
}  // namespace fieldtest
