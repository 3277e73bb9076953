// Start order at stage start: an animated push-order switch started before the stage's
// puzzle initialisation (which clears its idle state) and one started after it both
// take presses.
#include <gtest/gtest.h>

#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "tests/field/PzlSwitchFixture.h"

namespace fieldtest {
namespace {

using Anim = scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl;

// Initialises the puzzles of the given roots when it starts, as the stage does.
struct StageStart : engine::Component {
  std::vector<engine::Node*> roots;
  void OnStart() override { fieldinteraction::GatherPuzzles(roots, nullptr); }
};

class PzlCaptureOrderTest : public PzlSwitchTest {
 protected:
  Anim* Bell(const char* name, engine::Node* root) {
    Anim* sw = MakeSwitch<Anim>(name);
    sw->node()->Reparent(root);
    sw->ClickAnimator = AddAnimator(sw->node());
    sw->AnimatorParamKeyWord = "triPush";
    return sw;
  }
};

TEST_F(PzlCaptureOrderTest, SwitchesBeforeAndAfterTheStageRootBothTakePresses) {
  engine::Node* before = engine::Node::Create("Question");
  Anim* first = Bell("bell_0", before);
  auto* puzzle = engine::Node::Create("Bells", before)->Add<scr_03_95_PzlAddProc_PushOrderPzlCtrl>().Get();
  auto* starter = engine::Node::Create("Stage")->Add<StageStart>().Get();
  engine::Node* after = engine::Node::Create("Objects");
  Anim* second = Bell("bell_1", after);
  starter->roots = {before, after};
  puzzle->ArraySwitchInfos = {first, second};
  puzzle->ArrayCorrectPushOrder = {0, 1};
  RunFrames(1);
  EXPECT_EQ(first->m_iDefAnimNameHash, 0);  // captured at its start, cleared by Init
  EXPECT_NE(second->m_iDefAnimNameHash, 0);
  Tap(first->TouchEvent.Get());
  Tap(second->TouchEvent.Get());
  puzzle->CallUpdate(nullptr, wftest::kFrame);
  EXPECT_TRUE(first->m_bIsTouch);
  EXPECT_TRUE(second->m_bIsTouch);
  EXPECT_EQ(puzzle->CallUpdate(nullptr, wftest::kFrame), scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE::CORRECT);
}

}  // namespace
}  // namespace fieldtest
