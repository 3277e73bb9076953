// The park extra stage: its load-progress items switch the banner, flowers and weeds by
// quest progress at the end of its load; its timer switch and introduction pieces.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_96_ExStage_TimerSwitchObjCtrl.h"
#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "tests/field/FieldContentFixture.h"

namespace {

using Hub = scr_03_91_FieldManagerCtrl;
using Stage = scr_03_96_StageManagerCtrl;
using QType = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
using QStep = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

// Checks the park extra stage both through its load procedure and as plain scene data. The
// parameterised test puts quest progress into a hub, loads the scene, starts the stage's load
// procedure and samples three objects' active flags inside the completion callback, so what counts
// is the state at that moment and not some frames later. The other test only loads the scene and
// reads the references on its timer switch and extra stage manager.
class ParkContent : public fieldtest::FieldContentTest {};

// One case of quest progress. The name is used only for the trace, and flowers also gives the
// expected weeds, which are always its opposite.
struct Row {
  const char* name;
  QStep step;
  int32_t flags;
  bool flowers;
};
class ParkReload : public ParkContent, public ::testing::WithParamInterface<Row> {};

TEST_P(ParkReload, AfterTheFlowerbedStepTheLoadShowsFlowersAndHidesWeedsBeforeComplete) {
  const Row& r = GetParam();
  SCOPED_TRACE(r.name);
  {
    Hub* hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<Hub>().Get();
    // The quest state is set before the stage's load procedure starts, because the switching under
    // test is decided by that progress.
    hub->m_pQueStepMngCtrl->LoadMainQueStep(QType::NO_2, r.step);
    // The case's flags go into the second of five entries. With 0b1000 only bit 3 is set, with
    // 0b0100 only bit 2.
    hub->m_pQueStepMngCtrl->SetSubStepFlag({0, r.flags, 0, 0, 0});
    engine::Scene* park = Load("scn_ex_03_01_Park");
    ASSERT_NE(park, nullptr);
    Stage* stage = engine::FindFirst<Stage>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->AddProcLoadProgress);
    engine::Node* obj = nullptr;
    for (engine::Node* root : park->RootNodes()) {
      if (root->Name() == "Obj") obj = root;
    }
    ASSERT_NE(obj, nullptr);
    // The start values for flowers and weeds equal what the first two cases expect, so those two
    // alone could not show that the callback ran. The banner starts false and is expected true in
    // every case, which closes that gap.
    bool flowersAtComplete = false, weedsAtComplete = true, bannerAtComplete = false;
    // The callback writes to these locals by reference, so the frames that complete the load have
    // to run inside this block.
    stage->LoadProcessExStage({}, [&] {
      flowersAtComplete = obj->FindPath("Flowers")->IsOwnActive();
      weedsAtComplete = obj->FindPath("Weeds")->IsOwnActive();
      bannerAtComplete = obj->FindPath("Banner")->IsOwnActive();
    });
    RunFrames(6);
    ASSERT_EQ(stage->m_eLoadProcState, Stage::eLOAD_PROC_STATE::COMPLETE);
    EXPECT_TRUE(bannerAtComplete);
    EXPECT_EQ(flowersAtComplete, r.flowers);
    EXPECT_EQ(weedsAtComplete, !r.flowers);
  }
}

// The first case has the right bit but too early a step, the second a later step but the wrong
// bit, and only the third has both. Together they show that neither condition is enough alone.
INSTANTIATE_TEST_SUITE_P(Rows, ParkReload,
                         ::testing::Values(Row{"before the step", QStep::STEP_01, 0b1000, false},
                                           Row{"step without the sub-step", QStep::STEP_02, 0b0100, false},
                                           Row{"step and sub-step", QStep::STEP_03, 0b1000, true}));

TEST_F(ParkContent, CarriesATimerSwitchOverAAndBAndExtraStageZerosStartPlaceAndPictures) {
  Load("scn_ex_03_01_Park");
  auto* timer = engine::FindFirst<scr_03_96_ExStage_TimerSwitchObjCtrl>();
  ASSERT_NE(timer, nullptr);
  // Asserted because both entries are indexed below; a shorter array would be read past its end.
  ASSERT_EQ(timer->ArraySwitchObjects.size(), 2u);
  EXPECT_EQ(timer->ArraySwitchObjects[0].m_Obj->Name(), "A");
  EXPECT_EQ(timer->ArraySwitchObjects[1].m_fTimeMin, 3.0f);
  auto* ex = engine::FindFirst<scr_03_96_ExStageManagerCtrl>();
  ASSERT_NE(ex, nullptr);
  EXPECT_TRUE(ex->ArrayExStageUseObj[0].IsCharaPlace());
  EXPECT_EQ(ex->ArrayExStageUseObj[0].m_SpriteList.size(), 2u);
}

}  // namespace
