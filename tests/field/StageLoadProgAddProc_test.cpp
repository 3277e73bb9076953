// Load-progress add-procedures: which items apply by quest step and sub-step bit, the
// order items and lists are applied in, the debug lines, and the stage load running the
// action before it reports the load complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"
#include "tests/field/FieldHubFixture.h"

namespace {

using Common = scr_03_96_StageLoadProgAddProc_Common;
using Item = scr_03_96_StageLoadProgAddProc_Item;
using QType = Item::MAIN_Q_TYPE;
using QStep = Item::MAIN_Q_STEP;
using State = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE;

class LoadProgAddProc : public fieldtest::FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    proc = engine::Node::Create("AddProc")->Add<Common>();
  }
  // Items take effect in the order they are added here. A sub of -1 asks for no sub-step; from 0
  // to 31 it is the number of the bit that has to be set.
  Item* AddItem(QType type, QStep step, int sub, std::vector<engine::Node*> on, std::vector<engine::Node*> off) {
    Item* item = proc->node()->Add<Item>().Get();
    item->m_MainQType = type;
    item->m_MainQStep = step;
    item->m_SubStep = sub;
    for (engine::Node* n : on) item->m_EnableObjList.emplace_back(n);
    for (engine::Node* n : off) item->m_DisableObjList.emplace_back(n);
    proc->m_ItemList.emplace_back(item);
    return item;
  }
  scr_03_91_FieldQueStepMngCtrl& Steps() { return *hub->m_pQueStepMngCtrl; }
  // Starts inactive, so that finding it active shows an item switched it on.
  engine::Node* Off(const char* name) {
    engine::Node* n = engine::Node::Create(name);
    n->Activate(false);
    return n;
  }

  engine::Ref<Common> proc;
};

// One row sets what quest NO_2 has reached against what the item needs. flags is a whole mask
// while sub is a bit number, so sub 3 looks for 0b1000.
struct ApplyCase {
  const char* name;
  QStep reached;      // quest NO_2's step
  int32_t flags;      // quest NO_2's sub-step bits
  QStep needed;
  int sub;
  bool applies;
};

class LoadProgApply : public LoadProgAddProc, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(LoadProgApply, AnItemAppliesWhenTheStepIsReachedAndItsSubStepBitIsSet) {
  const ApplyCase& c = GetParam();
  SCOPED_TRACE(c.name);
  Steps().LoadMainQueStep(QType::NO_2, c.reached);
  // One mask per quest with NO_1 first, so NO_2 is the second entry.
  Steps().SetSubStepFlag({0, c.flags, 0, 0, 0});
  engine::Node* on = Off("On");
  engine::Node* off = engine::Node::Create("Off");
  AddItem(QType::NO_2, c.needed, c.sub, {on}, {off});
  // The component has this filled in as soon as it is added; no frame has run since.
  ASSERT_TRUE(proc->m_fpOnEndLoadProgress);
  proc->m_fpOnEndLoadProgress();
  EXPECT_EQ(on->IsOwnActive(), c.applies);
  EXPECT_EQ(off->IsOwnActive(), !c.applies);  // untouched when it does not apply
}

// The step is a minimum, and the bit is a further demand on top of it. 0b0100 is bit 2, so sub 3
// fails. INT32_MIN has bit 31 alone, the sign bit. The last row has all 32 bits set and its step
// reached, so sub 32 can fail only for being out of range.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadProgApply,
    ::testing::Values(ApplyCase{"step 00 without sub-step always", QStep::STEP_00, 0, QStep::STEP_00, -1, true},
                      ApplyCase{"step above the one needed", QStep::STEP_05, 0, QStep::STEP_03, -1, true},
                      ApplyCase{"step not reached", QStep::STEP_02, 0, QStep::STEP_03, -1, false},
                      ApplyCase{"step reached, bit missing", QStep::STEP_03, 0b0100, QStep::STEP_03, 3, false},
                      ApplyCase{"step reached, bit set", QStep::STEP_03, 0b1000, QStep::STEP_03, 3, true},
                      ApplyCase{"bit 31", QStep::STEP_01, INT32_MIN, QStep::STEP_01, 31, true},
                      ApplyCase{"bit set, step not reached", QStep::STEP_01, 0b1000, QStep::STEP_02, 3, false},
                      ApplyCase{"sub-step outside the mask", QStep::STEP_01, -1, QStep::STEP_00, 32, false}));

TEST_F(LoadProgAddProc, LaterItemsWinAndWithinOneItemAnObjectInBothListsEndsOff) {
  engine::Node* a = Off("A");
  engine::Node* b = engine::Node::Create("B");
  engine::Node* c = Off("C");
  // Followed through: this item turns a and c on and b off, the second turns b on and a off, and
  // the third names c twice, where the disable list has the last word.
  AddItem(QType::NO_1, QStep::STEP_00, -1, {a, c}, {b});
  AddItem(QType::NO_1, QStep::STEP_00, -1, {b}, {a});
  AddItem(QType::NO_1, QStep::STEP_00, -1, {c}, {c});
  // If it did apply it would turn a on and b off again, and the checks below would fail.
  AddItem(QType::NO_1, QStep::STEP_09, -1, {a}, {b});  // does not apply
  proc->OnEndLoadProgress();
  EXPECT_FALSE(a->IsOwnActive());
  EXPECT_TRUE(b->IsOwnActive());
  EXPECT_FALSE(c->IsOwnActive());
}

TEST_F(LoadProgAddProc, WritesOneLinePerQuestOneToFour) {
  Steps().LoadMainQueStep(QType::NO_3, QStep::STEP_04);
  // The 5 belongs to NO_2 and comes back as the last number of the second line. The 7 is in the
  // fifth entry, which gets no line.
  Steps().SetSubStepFlag({0, 5, 0, 0, 7});
  // Lines logged before the call are left out by comparing only from this count on.
  const size_t before = LogLines().size();
  proc->OnEndLoadProgress();
  const std::vector<std::string> all = LogLines();
  // Each line is the quest counted from 0, its step and its sub-step mask, so NO_3 at STEP_04
  // gives 2:4:0.
  EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()),
            (std::vector<std::string>{"Log: 0:0:0", "Log: 1:0:5", "Log: 2:4:0", "Log: 3:0:0"}));
}

TEST_F(LoadProgAddProc, TheStageLoadRunsTheActionBeforeItReportsComplete) {
  for (bool ex : {false, true}) {
    SCOPED_TRACE(ex ? "extra stage" : "field stage");
    engine::Node* flowers = Off("Flowers");
    // Drops the item of the first pass, which points to that pass's flowers.
    proc->m_ItemList.clear();
    AddItem(QType::NO_1, QStep::STEP_00, -1, {flowers}, {});
    auto* stage = engine::Node::Create("StageManager")->Add<scr_03_96_StageManagerCtrl>().Get();
    stage->AddProcLoadProgress = proc;
    bool onAtComplete = false;
    // Notes the state at the moment of the callback; a check after the frames could not tell which
    // came first.
    auto done = [&] { onAtComplete = flowers->IsOwnActive(); };
    if (ex) {
      stage->LoadProcessExStage({}, done);
    } else {
      stage->LoadProcess({}, {}, done);
    }
    // After the saved changes' waits: four of them, three in an extra stage.
    RunFrames(ex ? 3 : 4);
    EXPECT_FALSE(flowers->IsOwnActive());
    RunFrames(1);
    EXPECT_TRUE(flowers->IsOwnActive());
    // Enough for both kinds: the field stage has then had 9 frames for its 8 waits, the extra
    // stage 8 frames for its 4.
    RunFrames(4);
    EXPECT_EQ(stage->m_eLoadProcState, State::COMPLETE);
    EXPECT_TRUE(onAtComplete);
  }
}

}  // namespace
