// Quest steps as one table of cases: steps that only rise, the going quest, sub-step bits,
// the hint sub-step chains, the balloon gates, the hub's hint query and the clear-step file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/crypto/Bytes.h"
#include "platform/storage/Asset.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using S = Q::MAIN_Q_STEP;
using Load = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE;
using Stage = Hub::eFieldStageID;

// Checks the quest-step manager with a table of named cases, each a function that runs on a fresh
// fixture. Before each case the stage is loaded, a manager is built from a clear-step file of 45
// lines with the value 3, and the stage is set to 1. The case then changes stage, steps or
// sub-step bits and reads the outcome from the manager, the hub or the log. The file holds five
// quests for each of nine stages, so the line for a quest is (stage - 1) * 5 + quest, with CAT as
// the fifth.
std::shared_ptr<engine::TextAsset> ClearSteps(const std::string& text) {
  const engine::crypto::ByteView v = engine::crypto::AsBytes(text);
  return std::make_shared<engine::TextAsset>("FieldQueClearStepList", engine::crypto::Bytes(v.begin(), v.end()));
}

// 45 lines of one value, then the extra lines.
std::string Lines(int count, const std::string& value = "3") {
  std::string s;
  for (int i = 0; i < count; ++i) s += value + "\n";
  return s;
}

// Turns bit numbers into a flag value: Mask({0, 3}) is 1 + 8 = 9, and an empty list gives 0.
int Mask(std::initializer_list<int> bits) {
  int m = 0;
  for (int b : bits) m |= 1 << b;
  return m;
}

// Declared ahead because the two types need each other: a case takes the fixture by reference, and
// the fixture has the case type as its test parameter.
class QuestSteps;
struct QuestCase {
  const char* name;
  std::function<void(QuestSteps&)> run;
};

// The case functions are not members of the fixture, so the using lines and the public section
// give them access to hub, stage and the helpers.
class QuestSteps : public FieldHubTest, public ::testing::WithParamInterface<QuestCase> {
 public:
  using FieldHubTest::hub;
  using FieldHubTest::stage;
  // Reports of this file only: the hub's own manager read none.
  void Use(const std::string& clearFile) {
    // The log length is noted before the new manager is built, because building it reads the file
    // and may report errors. Lines up to here belong to earlier managers.
    m_seen = LogLines().size();
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), ClearSteps(clearFile));
  }
  bool Requested() const { return hub->m_pSaveDataMngCtrl->m_bReqSaveData; }
  // The request flag stays set once raised, so a case clears it before checking that a further
  // call raises none.
  void ClearRequest() { hub->m_pSaveDataMngCtrl->m_bReqSaveData = false; }
  std::vector<std::string> Reports() {
    std::vector<std::string> lines = LogLines();
    std::vector<std::string> out;
    for (size_t i = m_seen; i < lines.size(); ++i) {
      // Finding the text at position 0 makes this a test for the start of the line, so other log
      // lines are left out.
      if (lines[i].rfind("Error: quest clear-step file", 0) == 0) out.push_back(lines[i]);
    }
    return out;
  }
  int Errors() { return static_cast<int>(Reports().size()); }
  bool ErrorNames(const std::string& text) {
    for (const std::string& l : Reports()) {
      // Only the beginning is compared, so a report may go on after the given text.
      if (l.rfind("Error: quest clear-step file: " + text, 0) == 0) return true;
    }
    return false;
  }

  std::shared_ptr<Q> q;
  size_t m_seen = 0;
};

const QuestCase kCases[] = {
    {"StepsOnlyRise", [](QuestSteps& t) {
       t.q->SetMainQueStep(T::NO_2, S::STEP_05);
       EXPECT_TRUE(t.Requested());
       t.ClearRequest();
       // Lower than the stored step 5, so it must change nothing and must not ask for a save.
       t.q->SetMainQueStep(T::NO_2, S::STEP_03);
       EXPECT_EQ(t.q->GetMainQueStep(T::NO_2), S::STEP_05);
       EXPECT_FALSE(t.Requested());
       t.q->SetMainQueStep(T::NO_2, S::STEP_05);  // an equal step changes nothing either
       EXPECT_FALSE(t.Requested());
     }},
    {"NoStepChangeWhileLoading", [](QuestSteps& t) {
       // Setting a step is refused as a whole during loading: the step stays, no save is asked for
       // and no quest becomes the going one.
       t.stage->m_eLoadProcState = Load::LOADING;
       t.q->SetMainQueStep(T::NO_1, S::STEP_02);
       EXPECT_EQ(t.q->GetMainQueStep(T::NO_1), S::STEP_00);
       EXPECT_FALSE(t.Requested());
       EXPECT_EQ(t.q->GetGoingMainQue().m_eType, T::NONE);
     }},
    {"ClearingTheGoingQuestMovesAlongTheRecommendedOrder", [](QuestSteps& t) {
       // Each quest counts as cleared from step 3 on. Clearing NO_1 passes over NO_3, which is
       // already cleared, and picks CAT. NO_2 is cleared meanwhile, so clearing CAT leaves none,
       // even though NO_4 is uncleared, because NO_4 is not in this order.
       t.stage->ArrayRecommendMainQueType = {T::NONE, T::NO_3, T::NO_1, T::CAT, T::NO_2};
       t.q->LoadMainQueStep(T::NO_3, S::STEP_03);  // already cleared: skipped
       t.q->SetGoingMainQueType(T::NO_1);
       EXPECT_EQ(t.q->GetGoingMainQue().m_eType, T::NO_1);
       t.q->SetMainQueStep(T::NO_1, S::STEP_03);
       EXPECT_EQ(t.q->GetGoingMainQue().m_eType, T::CAT);
       t.q->SetMainQueStep(T::NO_2, S::STEP_04);  // a cleared quest is never the going one
       EXPECT_EQ(t.q->GetGoingMainQue().m_eType, T::CAT);
       t.q->SetMainQueStep(T::CAT, S::STEP_03);
       EXPECT_EQ(t.q->GetGoingMainQue().m_eType, T::NONE);  // every quest of the order cleared
       const Q::st_GoingMainQueInfoI none = t.q->GetGoingMainQue();
       EXPECT_EQ(none.m_eStep, S::NONE);
       EXPECT_EQ(none.m_iSubStep, 0);
     }},
    {"SubStepBitsWrapAtThirtyTwo", [](QuestSteps& t) {
       // The bit number is taken modulo 32: 33 becomes bit 1, with the value 2, and 65 below
       // clears that same bit.
       t.q->SetSubStepFlagON(T::NO_4, 33);
       EXPECT_EQ(t.q->GetSubStepFlag(T::NO_4), 2);
       EXPECT_TRUE(t.q->IsSetSubStepFlagON(T::NO_4, 1));
       EXPECT_TRUE(t.Requested());
       // Setting a sub-step also makes its quest the going one.
       EXPECT_EQ(t.q->GetGoingMainQue().m_eType, T::NO_4);
       t.q->SetSubStepFlagON(T::NO_4, 31);
       // Bit 31 is the sign bit, so the expected pattern is written unsigned and then cast to the
       // int that the flags are kept in.
       EXPECT_EQ(t.q->GetSubStepFlag(T::NO_4), static_cast<int>(0x80000002u));
       t.q->SetSubStepFlagOFF(T::NO_4, 65);
       EXPECT_EQ(t.q->GetSubStepFlag(T::NO_4), static_cast<int>(0x80000000u));
     }},
    {"TheTutorialNeverClears", [](QuestSteps& t) {
       t.stage->Stage = Stage::_Tutorial;
       // Even step 32 does not clear a quest here, because the tutorial has no clear step to
       // compare with.
       t.q->LoadMainQueStep(T::NO_1, S::STEP_32);
       t.q->SetSubStepFlag({1, 1, 1, 1, 1});
       for (int i = 0; i < 5; ++i) {
         SCOPED_TRACE(i);
         EXPECT_FALSE(t.q->IsClearMainQue(static_cast<T>(i)));
         EXPECT_EQ(t.q->GetClearQueStep(static_cast<T>(i)), S::NONE);
         // Bit 0 is set for every quest, yet the hint remains at sub-step 1.
         EXPECT_EQ(t.q->GetSubStep(static_cast<T>(i)), 1);
       }
       t.q->SetSubStepFlagON(T::NO_1, 3);
       EXPECT_FALSE(t.Requested());  // no save requests in the tutorial
     }},
    {"HintChainsOfStageNineCat", [](QuestSteps& t) {
       t.stage->Stage = Stage::_09;
       // Pairs a set of finished sub-steps with the hint that should follow. The hint moves on as
       // the bits of the chain are set: none gives 1, bit 0 gives 2, bits 0 and 3 give 3. The flag
       // list below runs from NO_1 to CAT, so the mask goes in fifth place.
       const std::pair<int, int> rows[] = {
           {0, 1}, {Mask({0}), 2}, {Mask({0, 3}), 3}, {Mask({0, 3, 4, 5, 6}), 6}};
       for (const auto& [mask, expected] : rows) {
         SCOPED_TRACE(mask);
         t.q->SetSubStepFlag({0, 0, 0, 0, mask});
         EXPECT_EQ(t.q->GetSubStep(T::CAT), expected);
       }
     }},
    {"HintChainsOfStageFourQuestThree", [](QuestSteps& t) {
       t.stage->Stage = Stage::_04;
       t.q->SetSubStepFlag({0, 0, Mask({4}), 0, 0});
       EXPECT_EQ(t.q->GetSubStep(T::NO_3), 2);
       // A further bit can bring the hint back: bit 4 alone gives 2, and bit 9 on top of it
       // returns to 1.
       t.q->SetSubStepFlag({0, 0, Mask({4, 9}), 0, 0});
       EXPECT_EQ(t.q->GetSubStep(T::NO_3), 1);
       EXPECT_EQ(t.q->GetSubStep(T::NO_1), 1);  // no entry
     }},
    {"BalloonGates", [](QuestSteps& t) {
       t.q->SetSubStepFlag({0, Mask({2}), 0, 0, 0});
       struct Gate {
         int enable, disable;
         bool expected;
       };
       // Only bit 2 is set, and -1 means no condition. Gate 3/-1 fails because bit 3 is missing,
       // 2/2 because the disabling bit outweighs the enabling one, and 2/5 passes because bit 5 is
       // not set.
       for (const Gate g : {Gate{-1, -1, true}, Gate{3, -1, false}, Gate{2, 2, false}, Gate{2, 5, true}}) {
         SCOPED_TRACE(std::to_string(g.enable) + "/" + std::to_string(g.disable));
         scr_03_91_FieldQueSubStepInfoI info;
         info.Enable_MainQueSubStep = g.enable;
         info.Disable_MainQueSubStep = g.disable;
         EXPECT_EQ(info.IsEnable(t.hub.Get(), T::NO_2), g.expected);
       }
     }},
    {"SubStepZeroIsARealGate", [](QuestSteps& t) {
       // Bit 0 is set for NO_2 alone. A gate of 0 must therefore act on that quest and not be
       // taken for the unset value -1, while NO_1 gives the opposite answer for both gates.
       t.q->SetSubStepFlag({0, Mask({0}), 0, 0, 0});
       scr_03_91_FieldQueSubStepInfoI off;
       off.Disable_MainQueSubStep = 0;
       EXPECT_FALSE(off.IsEnable(t.hub.Get(), T::NO_2));
       EXPECT_TRUE(off.IsEnable(t.hub.Get(), T::NO_1));
       scr_03_91_FieldQueSubStepInfoI on;
       on.Enable_MainQueSubStep = 0;
       EXPECT_TRUE(on.IsEnable(t.hub.Get(), T::NO_2));
       EXPECT_FALSE(on.IsEnable(t.hub.Get(), T::NO_1));
     }},
    {"AchieveAndUnachieve", [](QuestSteps& t) {
       scr_03_91_FieldQueSubStepAchieveInfoI none;
       // With no sub-step filled in, the call must neither set a bit nor ask for a save.
       none.AchieveSubStep(t.hub.Get(), T::NO_3);
       EXPECT_EQ(t.q->GetSubStepFlag(T::NO_3), 0);
       EXPECT_FALSE(t.Requested());
       scr_03_91_FieldQueSubStepAchieveInfoI five;
       five.Achieve_MainQueSubStep = 5;
       five.AchieveSubStep(t.hub.Get(), T::NO_3);
       EXPECT_EQ(t.q->GetSubStepFlag(T::NO_3), Mask({5}));
       five.NotAchieveSubStep(t.hub.Get(), T::NO_3);
       EXPECT_EQ(t.q->GetSubStepFlag(T::NO_3), 0);
     }},
    {"TheHubsHintOfStageFive", [](QuestSteps& t) {
       t.stage->Stage = Stage::_05;
       t.q->LoadMainQueStep(T::CAT, S::STEP_02);
       t.q->SetGoingMainQueType(T::CAT);
       EXPECT_EQ(Hub::GetNeedHitInfo(), (Hub::st_NeedHitInfoI{4, 0, 5, 3, 1}));
       // Each line of the clear file holds 3 here, and the hub answers one more than that.
       EXPECT_EQ(Hub::GetClearQueStep(5), 4);
       EXPECT_FALSE(Hub::IsClearQue(5));
     }},
    {"ClearStepFileOfFortySixLines", [](QuestSteps& t) {
       t.Use(Lines(44) + "7\n0\n");  // line 46 is ignored
       t.stage->Stage = Stage::_09;
       EXPECT_EQ(t.q->GetClearQueStep(T::CAT), S::STEP_07);
       EXPECT_EQ(t.Errors(), 0);
     }},
    {"ClearStepFileOfFortyFourLines", [](QuestSteps& t) {
       t.Use(Lines(44));
       EXPECT_EQ(t.Errors(), 1);
       EXPECT_TRUE(t.ErrorNames("line 45 missing"));
       t.stage->Stage = Stage::_09;
       t.q->LoadMainQueStep(T::CAT, S::STEP_32);
       EXPECT_FALSE(t.q->IsClearMainQue(T::CAT));  // the missing entry never clears
       t.q->LoadMainQueStep(T::NO_4, S::STEP_03);
       EXPECT_TRUE(t.q->IsClearMainQue(T::NO_4));
     }},
    {"ClearStepFileWithTextOnALine", [](QuestSteps& t) {
       std::string text = Lines(45, "2");
       text.replace(2 * 7, 1, "x");  // line 8: stage 2, quest NO_3
       t.Use(text);
       EXPECT_EQ(t.Errors(), 1);
       EXPECT_TRUE(t.ErrorNames("line 8 \"x\""));
       t.stage->Stage = Stage::_02;
       t.q->LoadMainQueStep(T::NO_3, S::STEP_32);
       t.q->LoadMainQueStep(T::NO_4, S::STEP_02);
       EXPECT_FALSE(t.q->IsClearMainQue(T::NO_3));
       EXPECT_TRUE(t.q->IsClearMainQue(T::NO_4));
     }},
    {"ClearStepOutOfRangeAndMinusOne", [](QuestSteps& t) {
       // 33 is rejected and reported, and its quest can no longer clear. -1 is accepted without a
       // report, and the starting step 0 already meets it.
       t.Use("33\n-1\n" + Lines(43));
       EXPECT_EQ(t.Errors(), 1);
       EXPECT_TRUE(t.ErrorNames("line 1 \"33\""));
       EXPECT_FALSE(t.q->IsClearMainQue(T::NO_1));
       EXPECT_TRUE(t.q->IsClearMainQue(T::NO_2));  // -1: cleared from the start
     }},
};

TEST_P(QuestSteps, Case) {
  // The stage is loaded first, because steps do not rise without a stage manager or during
  // loading.
  LoadStage();
  Use(Lines(45));
  stage->Stage = Stage::_01;
  GetParam().run(*this);
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Table, QuestSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QuestCase>& i) { return std::string(i.param.name); });

// Leaves out LoadStage on purpose: a step is refused, no clear step is known and updating the
// going quest finds none. The highest sub-stage does not depend on the stage, so it still rises to
// 3 and ignores the later 1.
TEST_F(FieldHubTest, WithoutAStageManagerNoQuestClearsAndNoStepRises) {
  Q& q = *hub->m_pQueStepMngCtrl;
  q.SetMainQueStep(T::NO_1, S::STEP_04);
  EXPECT_EQ(q.GetMainQueStep(T::NO_1), S::STEP_00);
  EXPECT_EQ(q.GetClearQueStep(T::NO_1), S::NONE);
  EXPECT_FALSE(q.IsClearMainQue(T::NO_1));
  q.UpdateGoingMainQue();
  EXPECT_EQ(q.GetGoingMainQue().m_eType, T::NONE);
  q.UpdateSubStageMax(Q::eSUB_STAGE::_03);
  q.UpdateSubStageMax(Q::eSUB_STAGE::_01);
  EXPECT_EQ(q.GetSubStageMax(), Q::eSUB_STAGE::_03);
}

}  // namespace
}  // namespace fieldtest
