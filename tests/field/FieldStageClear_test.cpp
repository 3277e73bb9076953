// Ending a stage: play time, the hand-over of colour and counts, the record reset, the
// tutorial refused, and the extra stage's busy white fade.
#include <gtest/gtest.h>

#include <string>

#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "tests/field/FieldOwnerFixture.h"

namespace fieldtest {
namespace {


// Drives the hub's stage-clear calls and checks what they leave in the save owner, the hub and the
// trace. Each test picks a stage on the hub, calls the clear and reads the results back. Stage ids
// run one ahead of the owner's slots and of the trace lines, so _02 is slot 1. The fixture puts
// back a static flag that a clear switches off and that would otherwise outlive the test.
class StageClear : public FieldOwnerTest {
 protected:
  void SetUp() override {
    FieldOwnerTest::SetUp();
  }
  void TearDown() override {
    scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
    FieldOwnerTest::TearDown();
  }
};

TEST_F(StageClear, PlayTimeAddsUpAndTheRecordIsReset) {
  hub->m_eStageID = Hub::eFieldStageID::_02;
  stage->Stage = Hub::eFieldStageID::_02;
  // Loading and then storing marks slot 1 as being played, so the check after the clear has a mark
  // to see removed.
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  mng->SaveStageSaveData();
  ASSERT_TRUE(owner->_order_field_IsPlaying(1));
  owner->_order_SetStagePlayTime(1, 25 * 60.0f);
  hub->SetPlayTime(10 * 60.0f);
  hub->StartMeasurePlayTime();
  // The measured time is added to the stored one: 1500 + 600 = 2100. No frame runs after measuring
  // starts, so nothing else is added.
  hub->CallClearStage();
  EXPECT_FLOAT_EQ(owner->_order_GetStagePlayTime(1), 35 * 60.0f);
  EXPECT_FALSE(hub->IsMeasurePlayTime());
  EXPECT_TRUE(hub->m_bCharMovePause);
  EXPECT_FALSE(owner->_order_field_IsPlaying(1));
  EXPECT_EQ(owner->_order_field_GetFieldSaveData(1)->m_stStage.m_eSubStageID, Mng::eSUB_STAGE::_00);
  EXPECT_FALSE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);
}

TEST_F(StageClear, TheRewardColourAndTheCountsAreHandedOver) {
  struct Row {
    Hub::eFieldStageID id;
    std::string line;
  };
  hub->m_pPigMngCtrl->AddGetPig(2);
  hub->m_pPigMngCtrl->AddGetPig(8);
  // Counts are listed by pigment index from 0, so adding 2 and 8 puts a 1 in the third and the
  // ninth place. The second row expects the same counts, so a clear must not use them up.
  const Row rows[] = {{Hub::eFieldStageID::_09, "field clear stage 8 colour 9 pigments 0,0,1,0,0,0,0,0,1"},
                      {Hub::eFieldStageID::_03, "field clear stage 2 colour 2 pigments 0,0,1,0,0,0,0,0,1"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    hub->m_eStageID = r.id;
    hub->CallClearStage();
    EXPECT_TRUE(TraceHas(trace, r.line));
  }
}

TEST_F(StageClear, TheTutorialChangesNothing) {
  hub->m_eStageID = Hub::eFieldStageID::_Tutorial;
  hub->SetPlayTime(60.0f);
  hub->StartMeasurePlayTime();
  hub->CallClearStage();
  EXPECT_TRUE(hub->IsMeasurePlayTime());
  EXPECT_FALSE(hub->m_bCharMovePause);
  for (const auto& l : trace) EXPECT_EQ(l.find("field clear stage"), std::string::npos) << l;
}

TEST_F(StageClear, AnExtraStageClearKeepsTheFieldBusyDuringItsFade) {
  hub->m_eStageID = Hub::eFieldStageID::_03;
  hub->m_eExStageID = Hub::eFieldExStageID::_02;
  // The time is filed under both indices, stage _03 as 2 and extra stage _02 as 1, and adds up to
  // 5 + 7 = 12.
  owner->_order_SetExStagePlayTime(2, 1, 5.0f);
  hub->SetPlayTime(7.0f);
  hub->CallClearExStage();
  EXPECT_FLOAT_EQ(owner->_order_GetExStagePlayTime(2, 1), 12.0f);
  EXPECT_TRUE(hub->IsPlaySequence());
  EXPECT_TRUE(TraceHas(trace, "field ex clear stage 2 ex 1"));
}

}  // namespace
}  // namespace fieldtest
