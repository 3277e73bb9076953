// The hint pop-up: the tab unlock table as quest states, the placeholder texts, and the
// pop-up opened without a field stage (target Test00, nothing indexed by stage).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/scenes/MenuPopups.h"
#include "framework/zorvTouchPushActObject.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Find.h"
#include "screens/scr_10_03_HintController.h"
#include "tests/screens/MenuPopupFixture.h"

namespace {
using Hint = scr_10_03_HintController;
using Hub = scr_03_91_FieldManagerCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using S = Q::MAIN_Q_STEP;

// Checks UnlockedTabs against quest progress alone, without opening the pop-up. The members are
// public because the prepare lambdas in the case table reach Step and quests through a plain
// reference to this fixture.
class HintControllerUnlock : public wftest::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<Hub>();
    RunFrames(1);
    // The hub and the fixture share one quest manager, so a step loaded through quests is what the
    // hub's users see.
    hub->m_pQueStepMngCtrl = quests = std::make_shared<Q>(hub.Get(), nullptr);
  }
  void Step(T type, int step) { quests->LoadMainQueStep(type, static_cast<S>(step)); }
  engine::Ref<Hub> hub;
  std::shared_ptr<Q> quests;
};

TEST_F(HintControllerUnlock, TabsOpenAsTheTableSays) {
  struct Case {
    const char* name;
    int stage;  // stage id 0..8
    int highest;
    void (*prepare)(HintControllerUnlock&);
    int open;  // bit q: tab q open
  };
  // Stages count from zero, so stage4 is id 3. A mask of 0b10011 means tabs 0, 1 and 4 are open.
  // On stage 9, moving NO_3 from step 13 to 14 adds bit 3, giving 0b01011. On stage 8, tab 2 needs
  // both the sub-step flag and a highest of 5: the flag with 4, or 5 without the flag, leaves
  // 0b10011, and both together give 0b10111.
  const Case cases[] = {
      {"stage1_nothing_needed", 0, 0, nullptr, 0b11111},
      {"stage4_sub1", 3, 1, nullptr, 0b10011},
      {"stage4_sub3", 3, 3, nullptr, 0b11111},
      {"stage9_quest4_only_q1", 8, 0, [](HintControllerUnlock& t) { t.Step(T::NO_1, 3); t.Step(T::NO_3, 13); }, 0b00011},
      {"stage9_quest4_both", 8, 0, [](HintControllerUnlock& t) { t.Step(T::NO_1, 3); t.Step(T::NO_3, 14); }, 0b01011},
      {"stage8_q3_flag_missing", 7, 5, [](HintControllerUnlock& t) { t.Step(T::NO_3, 0); }, 0b10011},
      {"stage8_q3_sub4", 7, 4,
       [](HintControllerUnlock& t) {
         t.Step(T::NO_3, 0);
         t.quests->SetSubStepFlag(Q::SubStepFlags{0, 0, 1 << 1, 0, 0});
       },
       0b10011},
      {"stage8_q3_open", 7, 5,
       [](HintControllerUnlock& t) {
         t.Step(T::NO_3, 0);
         t.quests->SetSubStepFlag(Q::SubStepFlags{0, 0, 1 << 1, 0, 0});
       },
       0b10111},
      {"no_field_stage", 9, 10, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh manager for each case keeps steps and flags from leaking into the next one.
    hub->m_pQueStepMngCtrl = quests = std::make_shared<Q>(hub.Get(), nullptr);
    if (c.prepare) c.prepare(*this);
    EXPECT_EQ(Hint::UnlockedTabs(c.stage, c.highest), c.open);
  }
}

TEST(HintControllerTable, HasARowPerStageAndQuestPlusTheSecondStage9Quest4Row) {
  // Tallies the table by target and category. The loop below checks targets 1 to 9, which makes 9
  // x 5 + 1 = 46 rows; index 0 is counted but not checked.
  int count[10][5] = {};
  for (const auto& r : Hint::m_HintConditionDataTable) ++count[static_cast<int>(r.m_eTargetID)][static_cast<int>(r.m_eCategory)];
  for (int s = 1; s <= 9; ++s) {
    for (int q = 0; q < 5; ++q) EXPECT_EQ(count[s][q], s == 9 && q == 3 ? 2 : 1) << s << " " << q;
  }
}

class HintControllerPopup : public menupopuptest::MenuPopupTest {
 protected:
  void SetUp() override {
    MenuPopupTest::SetUp();
    content::RegisterHintScene();
  }
};

// Opened from the field menu with no field stage running: target Test00, a Warning, every
// tab locked, and no stage's tab pictures read.
TEST_F(HintControllerPopup, WithoutAFieldStageItShowsTest00AndReadsNoStageTable) {
  // These are statics, so they are set before the scene opens.
  Hint::m_CallPoint = Hint::eCallPOINT::FieldMenu;
  Hint::NowQuestion_Number = 2;
  Hint* h = Open<Hint>("scn_10_03_Hint");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->m_HintTargetID, Hint::eHintTargetID::Test00);
  for (const auto& tab : h->m_ArryHintTabActObjButtons) EXPECT_FALSE(tab);
  const auto lines = LogLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("hint screen opened without a field stage") != std::string::npos; }));
  // Seeded with 7 so that the zeros below prove the call wrote both outputs.
  int main = 7, sub = 7;
  h->_GetHintStepNow(h->m_HintTargetID, Hint::eNazoCategoryID::_2, main, sub);
  EXPECT_EQ(main, 0);
  EXPECT_EQ(sub, 0);
  EXPECT_EQ(h->_GetHintParam(h->m_HintTargetID, Hint::eNazoCategoryID::_1, 0, 0, 0).m_Text, "");
}

TEST_F(HintControllerPopup, NothingRevealedShowsThePaintTextForQuests1To4AndTheCatTextFor5) {
  Hint* h = Open<Hint>("scn_10_03_Hint");
  ASSERT_NE(h, nullptr);
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    // The final -1 stands for nothing revealed. Indices 0 to 3 must give message 7 and index 4
    // message 8, none of them with a picture.
    const auto p = h->_GetHintParam(Hint::eHintTargetID::Stage01, static_cast<Hint::eNazoCategoryID>(q), 0, 0, -1);
    EXPECT_EQ(p.m_Text, "msg" + std::to_string(q < 4 ? 7 : 8));
    EXPECT_EQ(p.m_Image, nullptr);
  }
}

}  // namespace
