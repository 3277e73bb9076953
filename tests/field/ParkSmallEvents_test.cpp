// The Park's small pieces on the booted stage: the fountain's sequence switching its
// water's sound on and off, the layers scrolled against the camera, the triggers' data.
#include <gtest/gtest.h>

#include <cmath>

#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_00_AnimStateBehavior.h"
#include "field/interaction/scr_03_00_BGScrollCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldSoundObject.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_97_CallSeqObjCtrl.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Find.h"
#include "platform/core/Scene.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;

// Boots stage 01, takes scene objects by root name and path, and checks the live components on
// them. The fountain test drives behaviour through a click and waits on conditions. The layer test
// recomputes the scroll from the positions the component recorded. The trigger test reads the
// configured data without starting a sequence. StartStage has to come first, since the lookups
// need the booted stage.
class ParkSmallEvents : public StageSwitchTest {};

TEST_F(ParkSmallEvents, TheFountainsSequencePlaysItsWaterForTwoSecondsAndItsSplashStateIsHooked) {
  StartStage(StageID::_01);
  engine::Node* fountain = StageAt("Obj", "Fountain");
  ASSERT_TRUE(fountain);
  EXPECT_EQ(fountain->Get<engine::anim::Animator>()->Hooks<scr_03_00_AnimStateBehavior>().size(), 1u);
  auto* water = fountain->FindPath("Water")->Get<scr_03_00_FieldSoundObject>();
  fountain->Get<scr_03_95_TEC_CallSeqCtrl>()->OnClick();
  // The player pointer is tested before IsPlay is called, because the water may have no player
  // until the clicked sequence has switched it on.
  ASSERT_TRUE(RunUntil([&] { return water->m_pSoundPlayer && water->m_pSoundPlayer->IsPlay(); }, 10));
  // Taken while the sound still plays: the member is expected to be empty once the water is off,
  // so the stop can then be checked through this copy alone.
  const auto player = water->m_pSoundPlayer;
  ASSERT_TRUE(RunUntil([&] { return !water->node()->IsOwnActive(); }, 90));
  EXPECT_FALSE(water->m_pSoundPlayer);
  EXPECT_FALSE(player->IsPlay());
}

TEST_F(ParkSmallEvents, TheLayersMoveAgainstTheCameraByTheirMultiples) {
  StartStage(StageID::_01);
  engine::Node* cam = engine::FindFirst<scr_03_93_FieldCameraCtrl>()->node();
  struct Row {
    const char* path;
    float multiple;
  };
  for (const Row& r : {Row{"Far", 0.5f}, Row{"Near", 0.8f}}) {
    SCOPED_TRACE(r.path);
    auto* s = StageAt("BG", r.path)->Get<scr_03_00_BGScrollCtrl>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ScrollMulitipleX, r.multiple);
    EXPECT_EQ(s->ScrollMulitipleY, r.multiple);
    EXPECT_LE(std::abs(s->vDefPos.x - s->vCamDefPos.x), 8.0f);
    EXPECT_LE(std::abs(s->vDefPos.y - s->vCamDefPos.y), 8.0f);
    const float dx = cam->Position().x - s->vCamDefPos.x;
    // The layer takes over the part of the camera's shift that its multiple leaves. For a camera
    // 10 units right of its recorded position, Far (0.5) stands 5 units right of its own and Near
    // (0.8) stands 2.
    EXPECT_NEAR(s->node()->Position().x, s->vDefPos.x + dx * (1.0f - r.multiple), 1e-4f);
  }
}

TEST_F(ParkSmallEvents, TheTriggersCarryTheirQuestStepsAndSequences) {
  StartStage(StageID::_01);
  auto* gate = StageAt("Obj", "GateTrigger")->Get<scr_03_97_CallSeqObjCtrl>();
  // The lookup asks for the base type, so the cast proves that the door carries the extended
  // trigger, which has BOOT_EX; a plain trigger would give null and stop at the assertion below.
  auto* door = dynamic_cast<scr_03_97_CallSeqObjExCtrl*>(StageAt("Obj", "DoorTrigger")->Get<scr_03_97_CallSeqObjCtrl>());
  ASSERT_TRUE(gate && door);
  EXPECT_EQ(gate->MainQueType, Q::MAIN_Q_TYPE::NO_3);
  EXPECT_EQ(gate->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);
  EXPECT_EQ(door->MainQueType, Q::MAIN_Q_TYPE::CAT);
  EXPECT_EQ(door->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_16);
  EXPECT_EQ(door->BOOT_EX, scr_03_97_CallSeqObjExCtrl::eBOOT_EX::CHECK_TRESURE_BOX_PAINT_COMPLETE);
  EXPECT_FALSE(door->IsEnabelBootSeq());
  // Both pointers are cast to the base type because a braced list in a range-for needs one element
  // type.
  for (auto* t : {static_cast<scr_03_97_CallSeqObjCtrl*>(gate), static_cast<scr_03_97_CallSeqObjCtrl*>(door)}) {
    SCOPED_TRACE(t->node()->Name());
    ASSERT_TRUE(t->GetBootSeqObj());
    EXPECT_TRUE(t->node()->FindPath("Out"));
    EXPECT_FALSE(t->m_bPlaySeq);
  }
  auto* bridge = StageAt("Obj", "Bridge")->Get<scr_03_95_TEC_ReqMoveAtCtrl>();
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge->GetTargetPosObj(), StageAt("Obj", "Bridge/Target"));
  EXPECT_TRUE(StageAt("Obj", "Chime")->Get<scr_03_95_TEC_CallSECtrl>()->SEData);
}

}  // namespace
}  // namespace fieldtest
