// The extra stage's clear hook on an item-use rule: the field's controls go off before
// the correct sequence is asked for, and the extra stage clears once, when that sequence
// completes; a wrong item does neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "field/interaction/scr_03_95_UseItemCtrl.h"
#include "field/interaction/scr_03_96_UseItmAddProc_ClearExStage.h"
#include "tests/field/FieldOwnerFixture.h"

namespace fieldtest {
namespace {

using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
using Q = scr_03_91_FieldQueStepMngCtrl;

// Keeps the request's completion and what the HUD's controls were when it came.
struct ClearEvSeq : RecEvSeq {
  // Must be set before the first request comes: ReqPlaySequence reads it without a null check.
  // SetUp assigns it before the queue goes to the hub.
  RecUI* ui = nullptr;
  int requests = 0;
  bool controlsAtRequest = true;
  Callback complete;
  // Plays nothing and drops the other two callbacks. The completion is kept instead of called, so
  // the sequence stays unfinished until the test calls it, and what happens before and after the
  // end can be checked apart.
  void ReqPlaySequence(engine::Node*, scr_03_95_TouchEventBaseCtrl*, Callback, Callback, Callback fpComplete,
                       bool) override {
    ++requests;
    // Sampled inside the request, because a look at the flag after the tap could not tell whether
    // the controls went off before or after it.
    controlsAtRequest = ui->m_bIsEnableCtrl;
    complete = std::move(fpComplete);
  }
};

class ExStageClearHook : public FieldOwnerTest {
 protected:
  void SetUp() override {
    FieldOwnerTest::SetUp();
    // Both ids are the first of their enum and appear as 0 in the trace, hence the "stage 0 ex 0"
    // line expected below.
    hub->m_eStageID = Hub::eFieldStageID::_01;
    hub->m_eExStageID = Hub::eFieldExStageID::_01;
    ui->m_pFieldMngCtrl = hub;
    auto q = std::make_shared<ClearEvSeq>();
    q->ui = ui.Get();
    hub->EventSequenceMngCtrl = queue = q;
    proc = engine::Node::Create("bln_Pond")->Add<scr_03_96_UseItmAddProc_ClearExStage>().Get();
    use.OverrideItemCode(kShip);
    use.PlaySequence_Correct = engine::Node::Create("seq_Correct");
    use.AddProc = proc;
  }
  bool Tap() {
    // The completion given to the rule leads back to the rule's own OnComplete. It captures the
    // fixture, so a stored copy may be called only while the fixture lives.
    return use.OnClick(hub.Get(), nullptr, [this] { use.OnComplete(); }, Q::MAIN_Q_TYPE::NONE, false);
  }
  // Hands TraceHas one line at a time, so that its yes or no for a whole trace becomes a count.
  // That is what tells one clear from two.
  int Lines(const std::string& tail) const {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const std::string& l) {
      return TraceHas({l}, tail);
    }));
  }

  static constexpr Code kShip = Code::STAGE01_SHIP;
  std::shared_ptr<ClearEvSeq> queue;
  scr_03_96_UseItmAddProc_ClearExStage* proc = nullptr;
  scr_03_95_UseItemCtrl use;
};

TEST_F(ExStageClearHook, ControlsGoOffBeforeTheCorrectSequenceAndTheStageClearsOnceItCompletes) {
  EXPECT_FALSE(proc->m_fpOnClick);
  ui->SelectItemCodeEX_StoreObject(static_cast<int>(kShip));
  ASSERT_TRUE(Tap());
  ASSERT_EQ(queue->requests, 1);
  EXPECT_FALSE(queue->controlsAtRequest);
  EXPECT_EQ(Lines("field exstage clear"), 0) << "not before the sequence completes";
  ASSERT_TRUE(queue->complete);
  // Plays the part of the sequence's end; the clear must show up within this call, as no frame is
  // run afterwards.
  queue->complete();
  EXPECT_EQ(Lines("field exstage clear"), 1);
  EXPECT_EQ(Lines("field ex clear stage 0 ex 0"), 1);
  EXPECT_FALSE(Tap()) << "the rule is spent";
  EXPECT_EQ(Lines("field ex clear stage 0 ex 0"), 1);
}

TEST_F(ExStageClearHook, AWrongItemLeavesTheControlsOnAndClearsNothing) {
  // Differs from the kShip code the rule was given in SetUp, so the tap fails on the item alone.
  ui->SelectItemCodeEX_StoreObject(static_cast<int>(Code::STAGE01_HASU));
  EXPECT_FALSE(Tap());
  EXPECT_TRUE(ui->m_bIsEnableCtrl);
  EXPECT_EQ(queue->requests, 0);
  EXPECT_EQ(Lines("field exstage clear"), 0);
}

}  // namespace
}  // namespace fieldtest
