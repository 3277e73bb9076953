// The field shutdown: the order of its unloads, the hub's references afterwards, the
// banner only when asked, and the system camera in every case.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "platform/render/Camera.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "online/AdMobBanner.h"
#include "tests/field/FieldBootFixture.h"

namespace fieldtest {
namespace {

class FieldShutdownTest : public FieldBootTest {
 protected:
  // Null when there is no ads object, so the caller has to assert before using it.
  AdMobBanner* Banner() { return ads ? ads->GetAdMobBanner() : nullptr; }
  // Reads the node's own active flag, which says nothing about its parents; a missing camera
  // counts as off.
  bool CameraOn() {
    auto& cam = zorvUtils::refacc->m_Camera;
    return cam && cam->node()->IsOwnActive();
  }
};

TEST_F(FieldShutdownTest, UnloadsInOrderAndEveryReferenceIntoTheFieldReadsNull) {
  BootToTitle();
  BootStage(StageID::_02);
  Hub& hub = *Hub::m_pRefAcc;
  // The stage scene's name is set by hand because it is the first name expected in the unload list
  // below.
  hub.m_pLoadStgScnMngCtrl->m_strNowLoadStgScnName = "scn_03_02_00_House_Liv";
  // These references are taken before the shutdown, since the hub can no longer be reached through
  // its static reference afterwards. They read null once their objects are gone.
  engine::Ref<scr_03_92_FieldCharaCtrl> chara = hub.m_pCharCtrl;
  engine::Ref<scr_03_00_FieldCmn_UIExMngCtrl> ui = hub.m_pUIMngCtrl;
  engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl> tre = hub.m_pTreBoxMngCtrl;
  engine::Ref<scr_03_91_FieldActionIconManager> icons = hub.m_pActIcnMngCtrl;
  engine::Ref<Hub> hubRef(&hub);
  engine::Ref<Boot> boot = Boot::m_pRefAcc;
  trace.clear();
  Boot::ShutdownFieldMain(false);
  // The static reference is cleared within the call itself, while the hub object may live on for
  // some frames; hubRef follows the object.
  EXPECT_FALSE(Hub::m_pRefAcc);
  EXPECT_EQ(Names("field unload "),
            (std::vector<std::string>{"scn_03_02_00_House_Liv", "scn_03_00_TreBox", "scn_10_01_UI_Icn_Field_ex",
                                      "03_92_FieldChar", "03_91_FieldMain", "03_91_FieldBootMain"}));
  // Unloading is spread over frames, so the test waits up to 120 of them for the hub and the boot
  // object to go.
  ASSERT_TRUE(RunUntil([&] { return !hubRef && !boot; }, 120));
  RunFrames(2);
  EXPECT_FALSE(chara);
  EXPECT_FALSE(ui);
  EXPECT_FALSE(tre);
  EXPECT_FALSE(icons);
  EXPECT_FALSE(Boot::m_pRefAcc);
  for (const char* scene : {"03_91_FieldBootMain", "03_91_FieldMain", "03_92_FieldChar", "scn_10_01_UI_Icn_Field_ex",
                            "scn_03_00_TreBox"}) {
    SCOPED_TRACE(scene);
    // The names checked above are requests; this looks for the trace line that tells of the
    // finished unload.
    EXPECT_NE(FrameOf("scene unloaded ", scene), -1);
  }
}

// The request for the treasure box scene does not depend on which stage was played. Only its
// presence is checked here, not its place in the order.
TEST_F(FieldShutdownTest, AfterTheTutorialTheTreasureBoxIsStillAskedFor) {
  BootToTitle();
  BootStage(StageID::_Tutorial);
  trace.clear();
  Boot::ShutdownFieldMain(false);
  const auto names = Names("field unload ");
  EXPECT_NE(std::find(names.begin(), names.end(), "scn_03_00_TreBox"), names.end());
}

TEST_F(FieldShutdownTest, TheBannerIsHiddenAndMovedToTheBottomOnlyWhenAsked) {
  BootToTitle();
  AdMobBanner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  banner->SetPos(AdMobBanner::ePOS_LIST::Top);
  banner->ShowBanner();
  // The state is recorded instead of taken to be true, so the check below asks only that the
  // shutdown left it alone.
  const bool shown = banner->m_IsVisible;
  Boot::ShutdownFieldMain(false);
  EXPECT_EQ(banner->GetPos(), AdMobBanner::ePOS_LIST::Top);
  EXPECT_EQ(banner->m_IsVisible, shown);
  // No field has been booted in this test, so the banner is handled even when there is nothing to
  // unload.
  Boot::ShutdownFieldMain(true);
  EXPECT_EQ(banner->GetPos(), AdMobBanner::ePOS_LIST::Bottom);
  EXPECT_FALSE(banner->m_IsVisible);
}

TEST_F(FieldShutdownTest, WithoutAFieldTheSystemCameraStillComesBack) {
  BootToTitle();
  // The camera is switched off by hand and checked first; otherwise the later check would pass
  // without the shutdown having done anything.
  zorvUtils::refacc->_AtachCameraSetActive(false);
  ASSERT_FALSE(CameraOn());
  Boot::ShutdownFieldMain(false);
  EXPECT_TRUE(CameraOn());
  EXPECT_TRUE(Names("field unload ").empty());
  // The shutdown leaves its own trace line even though no unload was requested.
  EXPECT_TRUE(Traced(": field shutdown"));
}

}  // namespace
}  // namespace fieldtest
