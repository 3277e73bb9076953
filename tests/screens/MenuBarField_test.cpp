// The menu bar over a field stage in the booted game: the tab pauses the field behind the
// board, a pop-up's close gives the field back, the go-home window's two answers, and the
// hint keeps the pause until its pop-up has closed.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "online/AnalyticsController.h"
#include "framework/zorvTouchPushActGroup.h"
#include "platform/core/Find.h"
#include "platform/ui/Button.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_10_00_PopUpWindowController.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/system/SystemBaseFixture.h"

namespace {
using Ctl = scr_10_01_MenuIconController;
using Mode = Ctl::eMenuMainMode;
using Hub = scr_03_91_FieldManagerCtrl;
using ID = scr_00_00_SystemBaseControl::ePOPUPWINDOWID;

class MenuBarField : public sysbasetest::SystemBaseTest {
 protected:
  static constexpr const char* kGoHomeTemplate = "tst_PupMsg_02_S";
  void SetUp() override {
    SystemBaseTest::SetUp();
    // The go-home window as a bare stand-in, answered with _ReqClose.
    engine::Content::Template(kGoHomeTemplate, [](engine::TemplateBuilder& t) { t.Root().Add<Win>(); });
    BootToTitle();
    engine::FindFirst<scr_SysCommonRsrcInfo>()->m_InstancePrf_MsgWin_10_00_PupMsg_02_S = {kGoHomeTemplate};
    bar = Ctl::refacc.Get();
    ASSERT_NE(bar, nullptr);
    hub = engine::Node::Create("scr_03_91_FieldManagerCtrl")->Add<Hub>();
    RunFrames(1);
    bar->_SetMenuMainMode(Mode::Field);
    RunFrames(1);
  }
  bool Paused() const { return hub->m_bReqPauseFlag; }
  bool Board() const { return bar->m_BlackBoard->IsOwnActive(); }
  bool GroupsOn() const {
    return bar->m_AtachTouchPushActGrp_MenuTop->m_InputActionEnable &&
           bar->m_AtachTouchPushActGrp_MenuRight->m_InputActionEnable;
  }
  bool PopupOpen(ID id) {
    return RunUntil([&] { return Base().m_ppwctrl_NowPopupWindow == id; }, 60);
  }
  // The stand-in pop-up's close button, then its closing animation.
  bool ClosePopup() {
    engine::Node* x = engine::FindActiveByName("UI_Back/Icn/prf_10_01_Icn_T_Batu");
    if (!x) return false;
    x->Get<engine::ui::Button>()->Click();
    return RunUntil([] { return !engine::Exists<scr_10_00_PopUpWindowController>(); }, 120);
  }
  Ctl* bar = nullptr;
  engine::Ref<Hub> hub;
};

TEST_F(MenuBarField, TheTabPausesTheFieldBehindTheBoardAndOptionsClosedGiveItBack) {
  bar->_OnClick_TabMenu();
  EXPECT_TRUE(bar->IsOpenMenu());
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Board());
  EXPECT_TRUE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);
  bar->_OnClick_Option();
  EXPECT_FALSE(GroupsOn());
  ASSERT_TRUE(PopupOpen(ID::OPTION));
  ASSERT_TRUE(ClosePopup());
  EXPECT_TRUE(bar->m_AtachTouchPushActGrp_MenuTop->m_InputActionEnable);
  EXPECT_FALSE(bar->_IsCheckOpen_Right());
  ASSERT_TRUE(RunUntil([this] { return !Paused(); }, 30));
  EXPECT_FALSE(Board());
  EXPECT_FALSE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);
}

TEST_F(MenuBarField, CancellingGoHomeGivesTheBarBackAndClosesTheMenu) {
  bar->_OnClick_TabMenu();
  bar->_OnClick_HomeR();
  EXPECT_FALSE(GroupsOn());
  Answer(kGoHomeTemplate, R::Cancel);
  ASSERT_TRUE(RunUntil([] { return scr_10_00_TutorialLinks::FindMessageWindow() == nullptr; }, 60));
  EXPECT_TRUE(bar->m_AtachTouchPushActGrp_MenuTop->m_InputActionEnable);
  EXPECT_FALSE(bar->_IsCheckOpen_Right());
  ASSERT_TRUE(RunUntil([this] { return !Paused(); }, 30));
  EXPECT_FALSE(Board());
}

TEST_F(MenuBarField, ConfirmingGoHomeHidesTheBoardAndLeavesTheFieldForHome) {
  bar->_OnClick_TabMenu();
  bar->_OnClick_HomeR();
  Answer(kGoHomeTemplate, R::Ok);
  ASSERT_TRUE(RunUntil([] { return scr_10_00_TutorialLinks::FindMessageWindow() == nullptr; }, 60));
  EXPECT_FALSE(Board());
  EXPECT_TRUE(Traced("field home"));
  EXPECT_TRUE(engine::Exists<zorvFadeControl>());  // the way home has begun
}

TEST_F(MenuBarField, TheHintKeepsTheFieldPausedUntilItsPopupHasClosed) {
  bar->_OnClick_Hint();
  EXPECT_TRUE(Paused());
  ASSERT_TRUE(PopupOpen(ID::HINT));
  RunFrames(5);
  EXPECT_TRUE(Paused());
  ASSERT_TRUE(ClosePopup());
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(GroupsOn());
}

// A mode change into a field mode closes the menu at once, and its close end lifts the
// pause whoever set it.
TEST_F(MenuBarField, EveryModeChangeIntoTheFieldLiftsItsPause) {
  hub->m_bReqPauseFlag = true;
  bar->_SetMenuMainMode(Mode::Field_EX);
  ASSERT_TRUE(RunUntil([this] { return !Paused(); }, 5));
}
}  // namespace

namespace {
// Outside the field: the shop hides the banner while it is open and reports where it was
// opened from; its close shows the banner again.
TEST_F(MenuBarField, TheShopHidesTheBannerWhileOpenAndReportsItsPlace) {
  bar->_SetMenuMainMode(Mode::RoomIdle);
  AdMobBanner* banner = ads->GetAdMobBanner();
  ASSERT_NE(banner, nullptr);
  banner->ShowBanner();
  ASSERT_TRUE(banner->m_IsVisible);
  bar->_OnClick_TabMenu();
  bar->_OnClick_Shop();
  EXPECT_FALSE(banner->m_IsVisible);
  const auto* place = AnalyticsController::m_ParametersShop.Find("shop_place");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(std::get<std::string>(*place), "Home");
  ASSERT_TRUE(PopupOpen(ID::SHOP));
  ASSERT_TRUE(ClosePopup());
  EXPECT_TRUE(banner->m_IsVisible);
  EXPECT_TRUE(GroupsOn());
}
}  // namespace
