// The stage-change hooks of the item rules over the real event-sequence queue: when the
// change comes (at once, in a short sequence's first frame, or once the sequence reaches
// its duration less fade-out and lead), that it comes once, and which trigger each kind has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_AddProc_StageChangeCtrls.h"
#include "tests/field/EvSeqFixture.h"

namespace evseqtest {
namespace {

using Q3 = scr_03_91_FieldQueStepMngCtrl;

class StageChangeHooks : public EvSeqTest {
 protected:
  void SetUp() override {
    EvSeqTest::SetUp();
    E().SetTraceSink([this](const std::string& l) {
      const size_t at = l.find("field stage change ");
      if (at == std::string::npos) return;
      changes.push_back(l.substr(at));
      const auto* d = seq ? seq->Get<tl::Director>() : nullptr;
      atTime.push_back(d ? d->Time() : -1.0);
    });
  }
  std::vector<std::string> changes;
  std::vector<double> atTime;
  engine::Node* seq = nullptr;
};

TEST_F(StageChangeHooks, TheChangeComesOnceWhenTheSequenceIsFadeOutAndLeadFromItsEnd) {
  struct Row {
    const char* name;
    double seqSec;  // 0: no sequence
    float fadeOut;
    double fromTime, toTime;  // the director's time at the change
  };
  constexpr double kFrame = 1.0 / 30.0;
  const Row rows[] = {{"no sequence", 0.0, 0.2f, -1.0, -1.0},
                      {"shorter than fade-out and lead", 0.5, 0.2f, 0.0, kFrame},
                      {"pond", 1.5, 0.25f, 0.85, 0.85 + kFrame}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    changes.clear();
    atTime.clear();
    seq = r.seqSec > 0.0 ? Seq(std::string("seq_") + r.name, r.seqSec) : nullptr;
    auto* hook = engine::Node::Create("hook")->Add<scr_03_95_UseItemAddProc_StageChangeCtrl>().Get();
    hook->SequeceBefStageChange = seq;
    hook->FadeOutTime = r.fadeOut;
    hook->SubStageSceneIndex = scr_03_96_StageManagerCtrl_eSUB_STAGE::_02;
    hook->CharTransformIndex = 1;
    RunFrames(1);
    ASSERT_TRUE(hook->m_fpOnClick);
    hook->m_fpOnClick(hub.Get(), nullptr, Q3::MAIN_Q_TYPE::NO_1, nullptr);
    if (!seq) {
      EXPECT_EQ(changes, (std::vector<std::string>{"field stage change 2 1"}));
      continue;
    }
    EXPECT_TRUE(changes.empty());
    RunUntil([&] { return !hub->IsPlaySequence(); }, 120);
    ASSERT_EQ(changes, (std::vector<std::string>{"field stage change 2 1"}));
    EXPECT_GE(atTime[0], r.fromTime - 1e-6);
    EXPECT_LT(atTime[0], r.toTime - 1e-6);
    // Done for good: a second trigger changes nothing.
    hook->m_fpOnClick(hub.Get(), nullptr, Q3::MAIN_Q_TYPE::NO_1, nullptr);
    RunFrames(30);
    EXPECT_EQ(changes.size(), 1u);
  }
}

TEST_F(StageChangeHooks, EachKindChangesAtItsTriggerAndTheGetItemKindOnlyAfterItsStart) {
  auto* getItem = engine::Node::Create("getItem")->Add<scr_03_95_GetItemAddProc_StageChangeCtrl>().Get();
  auto* getPaint = engine::Node::Create("getPaint")->Add<scr_03_95_GetPaintAddProc_StageChangeCtrl>().Get();
  RunFrames(1);
  // A hand-out completed while the stage loads has no start: nothing is bound, no change.
  getItem->m_fpOnComplete(nullptr);
  EXPECT_TRUE(changes.empty());
  getItem->m_fpOnClick(hub.Get(), nullptr, Q3::MAIN_Q_TYPE::NO_1, nullptr);
  EXPECT_TRUE(changes.empty());
  getItem->m_fpOnComplete(nullptr);
  EXPECT_EQ(changes.size(), 1u);
  getPaint->m_fpOnComplete(hub.Get(), nullptr, Q3::MAIN_Q_TYPE::NO_1);
  EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace evseqtest
