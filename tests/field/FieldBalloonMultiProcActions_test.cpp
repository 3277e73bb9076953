// The multi-process balloon's get, get-paint and use actions on the real get and use
// rules: a get hands out once until its Reset, a paint once, and the use takes the item
// again after each completed use, with and without a correct sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TUEC_WindowGetItemCtrl.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

// Puts a get-item window and a balloon on top of the get fixture. A test adds actions with Choice
// while the balloon is off, opens it, taps, and plays a presentation out with EndPresentation; the
// results are read from the played sequences, the queue's requests and the trace.
class MultiProcActions : public FieldGetTest {
 protected:
  void SetUp() override {
    FieldGetTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    engine::Node* w = engine::Node::Create("Window_GetItem");
    window = w->Add<scr_03_95_TUEC_WindowGetItemCtrl>().Get();
    NewBalloon();
  }
  // Leaves the balloon switched off so that Choice can fill its list before Open. A second call
  // replaces bln and blnNode but does not remove the earlier balloon, so the caller switches that
  // one off first.
  void NewBalloon() {
    blnNode = engine::Node::Create("bln_Kiosk");
    blnNode->Activate(false);
    bln = blnNode->Add<scr_03_95_TEC_BalloonMultiProcCtrl>().Get();
    bln->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  }
  // A button under the balloon with its action, set up by fn.
  template <typename T, typename F>
  T* Choice(const char* name, F&& fn) {
    engine::Node* n = engine::Node::Create(name, blnNode);
    auto ev = n->Add<scr_03_95_TouchEventCtrl>();
    T* a = n->Add<T>().Get();
    a->TouchObject = ev.Get();
    fn(*a);
    bln->ArrayMultiProcList.emplace_back(a);
    return a;
  }
  void Open() {
    blnNode->Activate(true);
    RunFrames(1);
  }
  // The click only marks the touch; the frame after it is where the balloon runs the action.
  void Tap(scr_03_95_BlnMul_AddProcBaseCtrl* a) {
    a->TouchObject->OnClick();
    RunFrames(1);
  }
  // The window tapped and the out-sequence played through.
  void EndPresentation(const char* out) {
    window->node()->Activate(false);
    window->node()->Activate(true);
    window->OnClick();
    Finish(out);
  }
  // Counts trace lines that end with tail, whatever stands before it. The length test comes first
  // because the unsigned subtraction would wrap on a shorter line.
  int Lines(const std::string& tail) const {
    int n = 0;
    for (const auto& l : trace) n += l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
    return n;
  }

  scr_03_95_TUEC_WindowGetItemCtrl* window = nullptr;
  engine::Node* blnNode = nullptr;
  scr_03_95_TEC_BalloonMultiProcCtrl* bln = nullptr;
  std::vector<std::string> trace;
};

TEST_F(MultiProcActions, TheGetActionHandsOutOnceUntilItsReset) {
  auto* take = Choice<scr_03_95_BlnMul_AddProc_GeItemCtrl>(
      "btn_Take", [](auto& a) { a.GetItem.GetItemCodeKeyWord = "STAGE02_COIN"; });
  Open();
  Tap(take);
  EndPresentation("ItemOUT");
  // The action is spent until Reset, so this tap adds neither a presentation nor a trace line.
  Tap(take);
  EXPECT_EQ(Played(), (std::vector<std::string>{"ItemIN", "ItemOUT"}));
  EXPECT_EQ(Lines("field item get 5 STAGE02_COIN"), 1);
  take->Reset();
  Tap(take);
  EndPresentation("ItemOUT");
  EXPECT_EQ(Played(), (std::vector<std::string>{"ItemIN", "ItemOUT", "ItemIN", "ItemOUT"}));
  EXPECT_EQ(Lines("field item get 5 STAGE02_COIN"), 2);
  // The request names the balloon as booter and not the tapped button.
  EXPECT_EQ(queue->reqs[0].booter, bln);
}

TEST_F(MultiProcActions, TheGetPaintActionHandsItsPaintOutWithTheBalloonAsBooter) {
  auto* paint = Choice<scr_03_95_BlnMul_AddProc_GetPaintCtrl>(
      "btn_Paint", [](auto& a) { a.GetPaint.GetPaintIndex = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_3; });
  Open();
  Tap(paint);
  EndPresentation("PaintOUT");
  Tap(paint);
  EXPECT_EQ(Played(), (std::vector<std::string>{"PaintIN", "PaintOUT"}));
  // Paint 3 is bit 2, so the mask is 1 << 2 = 0b100; the second tap leaves it unchanged.
  EXPECT_EQ(paints->GetGetPaintBit(), 0b100);
  EXPECT_EQ(queue->reqs[0].booter, bln);
}

TEST_F(MultiProcActions, TheUseActionTakesTheItemAgainAfterEachCompletedUse) {
  for (bool correct : {true, false}) {
    SCOPED_TRACE(correct ? "with a correct sequence" : "without one");
    // Each pass starts from a fresh item list with the coin owned and selected, and the counts
    // below start at zero again.
    items->Init(hub.Get(), List(kList));
    items->CallOnGetItem(Code::STAGE02_COIN);
    ui->SelectItemCodeEX_StoreObject(static_cast<int>(Code::STAGE02_COIN));
    queue->reqs.clear();
    trace.clear();
    auto* use = Choice<scr_03_95_BlnMul_AddProc_UseItemCtrl>("btn_Use", [&](auto& a) {
      a.UseItem.UseItemCodeKeyWord = "STAGE02_COIN";
      // With this type the item is not used up, which is why three rounds work and the coin is
      // still owned afterwards.
      a.UseItem.UseItemType = scr_03_95_UseItemCtrl::eUSE_TYPE::RE_USE;
      if (correct) a.UseItem.PlaySequence_Correct = engine::Node::Create("seq_Correct");
    });
    Open();
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      Tap(use);
      EXPECT_EQ(Lines("field use 5 ok"), round + 1);
      // With a correct sequence the use lasts until that sequence finishes, and a tap in between
      // is ignored. Without one the use is already over after the tap's frame, so IsBoot is false
      // straight away.
      if (correct) {
        // Until the sequence completes the rule stays taken.
        ASSERT_EQ(queue->reqs.size(), static_cast<size_t>(round + 1));
        Tap(use);
        EXPECT_EQ(Lines("field use 5 ok"), round + 1);
        Finish("seq_Correct");
      }
      EXPECT_FALSE(use->UseItem.IsBoot());
    }
    EXPECT_TRUE(items->IsHaveItem(Code::STAGE02_COIN));
    // The old balloon goes off before the next pass builds its own, so it cannot answer those
    // taps.
    blnNode->Activate(false);
    NewBalloon();
  }
}

}  // namespace
}  // namespace fieldtest
