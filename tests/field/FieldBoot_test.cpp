// The field boot: its scene order, the hand-over to the hub a frame after the last pack,
// and the tutorial's boot behind its loading screen.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "platform/render/Camera.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "tests/field/FieldBootFixture.h"

namespace fieldtest {
namespace {

const std::vector<std::string> kStageScenes = {"03_91_FieldBootMain", "03_91_FieldMain", "03_92_FieldChar",
                                               "scn_10_01_UI_Icn_Field_ex", "scn_03_00_TreBox"};

TEST_F(FieldBootTest, AStageLoadsTheHubSceneThenOnePackAndHandsOverAFrameLater) {
  BootToTitle();
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
  Boot::BootFieldMain(StageID::_02);
  EXPECT_FALSE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);
  EXPECT_TRUE(Traced("field boot stage 1 ex -1"));
  EXPECT_EQ(Boot::m_eStageID, StageID::_02);
  // The pack's completion reaches the boot's loader; the task releases unused assets in
  // that frame and hands over one frame later.
  auto packDone = [] {
    return Boot::m_pRefAcc && Boot::m_pRefAcc->m_pLoadScnMngCtrl && Hub::m_pRefAcc &&
           Hub::m_pRefAcc->m_pCharCtrl.Get() == nullptr &&
           Boot::m_pRefAcc->m_pLoadScnMngCtrl->m_eState == scr_03_91_FieldLoadScnMngCtrl::eSTATE::COMPLETE &&
           engine::Exists<scr_03_92_FieldCharaCtrl>();
  };
  ASSERT_TRUE(RunUntil(packDone, 120));
  const long completed = Now();
  EXPECT_NE(Hub::m_pRefAcc->m_eStageID, StageID::_02);
  RunFrames(1);
  EXPECT_EQ(Hub::m_pRefAcc->m_eStageID, StageID::_02);
  EXPECT_EQ(Names("scene request "), kStageScenes);
  EXPECT_EQ(Names("scene activated "), kStageScenes);
  // The hub's scene is active before the pack is asked for; the pack activates together.
  EXPECT_LE(FrameOf("scene activated ", "03_91_FieldMain"), FrameOf("scene request ", "03_92_FieldChar"));
  const long pack = FrameOf("scene activated ", "scn_03_00_TreBox");
  EXPECT_EQ(FrameOf("scene activated ", "03_92_FieldChar"), pack);
  EXPECT_EQ(FrameOf("scene activated ", "scn_10_01_UI_Icn_Field_ex"), pack);
  EXPECT_LE(pack, completed);
  const Hub& hub = *Hub::m_pRefAcc;
  EXPECT_EQ(hub.m_eExStageID, ExID::_NONE);
  EXPECT_TRUE(hub.m_pCharCtrl);
  EXPECT_TRUE(hub.m_pUIMngCtrl);
  EXPECT_TRUE(hub.m_pTreBoxMngCtrl);
  EXPECT_EQ(Boot::m_pRefAcc->m_pLoadScnMngCtrl->m_eState, scr_03_91_FieldLoadScnMngCtrl::eSTATE::COMPLETE);
}

TEST_F(FieldBootTest, AnExtraStageIsHandedOverWithItsId) {
  BootToTitle();
  BootStage(StageID::_05, ExID::_03);
  EXPECT_EQ(Hub::m_pRefAcc->m_eExStageID, ExID::_03);
  EXPECT_TRUE(Traced("field boot stage 4 ex 2"));
}

TEST_F(FieldBootTest, TheTutorialBootsBehindItsLoadingScreenWithoutTheTreasureBox) {
  BootToTitle();
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
  auto titleCheck = std::make_shared<zorvFadeControl::InWaitCHECK_I>("title");
  const long kicked = Now();
  Boot::BootTutorialFieldMain(titleCheck);
  ASSERT_TRUE(Boot::ref_FadeInWaitCheckI);
  EXPECT_EQ(Boot::ref_FadeInWaitCheckI->m_CheckComment, "scr_03_91_FieldBootManagerCtrl");
  ASSERT_TRUE(RunUntil([&] { return Hub::m_pRefAcc && Hub::m_pRefAcc->m_eStageID == StageID::_Tutorial; }, 200));
  // Ten frames of fade-out at 0.1 a frame, the end of the fade the frame after (as every
  // fade of 0.1 reports it), then the title goes and the field boots.
  const long boot = FrameOf("field ", "boot stage 9 ex -1");
  EXPECT_EQ(boot - kicked, 11);
  EXPECT_GE(FrameOf("scene unload ", "scn_40_00_Title"), boot);
  EXPECT_LT(FrameOf("scene unload ", "scn_40_00_Title"), FrameOf("scene request ", "03_91_FieldBootMain") + 1);
  EXPECT_EQ(Names("scene activated "),
            (std::vector<std::string>{"03_91_FieldBootMain", "03_91_FieldMain", "03_92_FieldChar",
                                      "scn_10_01_UI_Icn_Field_ex"}));
  EXPECT_TRUE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);  // left alone for the tutorial
  ASSERT_TRUE(zorvUtils::refacc->m_Camera);
  EXPECT_FALSE(zorvUtils::refacc->m_Camera->node()->IsOwnActive());
  // The screen stays black until the stage is ready: FadeIn releases the boot's check once.
  EXPECT_TRUE(Boot::FadeIn());
  EXPECT_FALSE(Boot::FadeIn());
}

}  // namespace
}  // namespace fieldtest
