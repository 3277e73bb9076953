// The menu bar's bottom bar with a screenshot overlay (open, back, save, share, the icon
// areas hidden for the capture) and its pad handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/zorvTouchPushActGroup.h"
#include "online/SocialManager.h"
#include "platform/core/Node.h"
#include "platform/device/ShareSheet.h"
#include "platform/input/Gamepad.h"
#include "platform/render/Image.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/device/Files.h"
#include "platform/ui/Text.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_03_HintController.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/screens/MenuBarFixture.h"

namespace {
using namespace menubartest;
using Share = scr_00_30_CameraShareControl;

// Puts the bar in room 103 in its idle mode and supplies a screenshot overlay already past its
// capture. Tests open the bottom bar on that overlay, wait with BarOpened, press one of its
// buttons, and wait with OverlayEnded.
class MenuBarBottom : public MenuBar {
 protected:
  void SetUp() override {
    MenuBar::SetUp();
    G()._order_SetQuestionRoomState(Room::No103, QState::OPEN);
    scr_01_00_HomeBaseControl::s_NowRoomID = Room::No103;
    bar->_SetMenuMainMode(Mode::RoomIdle);
    RunFrames(1);  // a group skips the frame after its focus changed
  }
  // An overlay whose capture is done, with the starter's release action counted.
  Share* Overlay(bool withPicture) {
    engine::Node* n = engine::Node::Create("prf_Shutter(Clone)");
    auto* social = n->Add<SocialManager>().Get();
    // m_TempTexture is filled only on request; left unset, the overlay has no picture to share.
    if (withPicture) {
      auto img = std::make_shared<engine::render::Image>();
      img->width = img->height = 2;
      // 2 x 2 pixels with three bytes each make the 12 bytes.
      img->rgb.assign(12, 200);
      social->m_TempTexture = img;
    }
    Share* s = n->Add<Share>().Get();
    s->m_CtrlStatus = 17;  // captured: waiting for the bar
    // The count runs on across overlays within one test, so two overlays ended give 2.
    s->m_OnRelease = [this] { ++released; };
    RunFrames(1);
    return s;
  }
  bool Shown(const char* path) { return bar->node()->FindPath(path)->IsOwnActive(); }
  bool BarOpened() {
    // Clicks must be enabled as well as the bar visible, because the tests press a button straight
    // afterwards.
    return RunUntil([this] { return bar->m_IsClickEnable && Shown("Canvas_UI/RectMask/UI_Bottom"); }, 30);
  }
  bool OverlayEnded() {
    // Both conditions matter: Back drops the overlay reference within the call, while the click
    // lock is lifted only later.
    return RunUntil([this] { return !Share::refacc && bar->m_IsClickEnable; }, 120);
  }
  int released = 0;
};

TEST_F(MenuBarBottom, TheCaptureHidesTheIconAreasAndBackEndsTheOverlay) {
  Share* s = Overlay(false);
  bar->_BottomBar_ShutterON_IconViewOFF();
  EXPECT_FALSE(Shown("Canvas_UI/RectMask/UI_Base"));
  EXPECT_FALSE(Shown("Canvas_UI/RectMask/UI_Right"));
  // Locked by hand, so that BarOpened turning true shows the opening itself gave the clicks back.
  bar->m_IsClickEnable = false;
  bar->_BottomBar_ReqOpen(s);
  ASSERT_TRUE(BarOpened());  // plays on while the overlay holds every other timeline
  // No frame runs before the checks below, so the overlay's end, its release action and the return
  // of the icon areas all happen inside this call. Only the closing of the bar takes further
  // frames.
  bar->_BottomBar_onClick_Back();
  EXPECT_FALSE(bar->m_IsClickEnable);
  EXPECT_FALSE(Share::refacc);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(Shown("Canvas_UI/RectMask/UI_Base"));
  EXPECT_TRUE(Shown("Canvas_UI/RectMask/UI_Right"));
  EXPECT_FALSE(bar->_IsCheckOpen_Right());
  ASSERT_TRUE(OverlayEnded());
  EXPECT_FALSE(Shown("Canvas_UI/RectMask/UI_Bottom"));
}

TEST_F(MenuBarBottom, AShareThatOpensTheSheetCountsAndEveryShareEndsTheOverlay) {
  // Keeps whatever goes into the cache under the test's own data folder.
  engine::device::Files::SetTemporaryCacheFolder(std::filesystem::path(DataDir()) / "cache");
  struct Case {
    bool picture;
    // The expected count is cumulative: the first share, with a picture, makes it 1, and the
    // second, without one, leaves it at 1. Both still end their overlay, hence one saved share but
    // two releases below.
    int count;
  } cases[] = {{true, 1}, {false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    Share* s = Overlay(c.picture);
    bar->_BottomBar_ReqOpen(s);
    ASSERT_TRUE(BarOpened());
    bar->_BottomBar_onClick_Share();
    ASSERT_TRUE(OverlayEnded());
    EXPECT_EQ(G()._order_GetShareCount(), c.count);
  }
  EXPECT_EQ(SaveDataManager::GetInt("ShareCount"), 1);
  EXPECT_EQ(released, 2);
}

TEST_F(MenuBarBottom, AFailedSaveTellsSoAndEndsTheOverlay) {
  Share* s = Overlay(false);
  s->m_SocialManager = nullptr;  // no album service
  bar->_BottomBar_ReqOpen(s);
  ASSERT_TRUE(BarOpened());
  // The failure is reported within the call, so the window is looked up without running a frame.
  bar->_BottomBar_onClick_Save();
  EXPECT_FALSE(bar->m_IsClickEnable);
  auto* w = scr_10_00_TutorialLinks::FindMessageWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_AtachText_Title->GetText(), "msg193");
  ASSERT_TRUE(Open(w));
  w->_ReqClose(msgwintest::Res::Ok);
  // After a failed save the overlay ends once the message window has been answered.
  ASSERT_TRUE(OverlayEnded());
  EXPECT_EQ(released, 1);
}

class MenuBarPad : public MenuBarBottom {
 protected:
  void Press(engine::PadButton b) {
    // One frame held and one released make each Press a separate push, so two presses of the same
    // button in a row are both seen.
    engine::Gamepad::Inject(engine::PadState{}.Hold(b));
    RunFrames(1);
    engine::Gamepad::Inject(engine::PadState{});
    RunFrames(1);
  }
  zorvTouchPushActGroup* Top() { return bar->m_AtachTouchPushActGrp_MenuTop.Get(); }
  zorvTouchPushActGroup* Right() { return bar->m_AtachTouchPushActGrp_MenuRight.Get(); }
};

TEST_F(MenuBarPad, TheTopBarWalksItsIconsAndWrapsOrHandsOverToTheScreensGroup) {
  using P = engine::PadButton;
  ASSERT_TRUE(bar->_ReqMenuTopFocus(true));
  RunFrames(1);
  EXPECT_EQ(Focus(Top()), "ScreeShotField");
  Press(P::DpadRight);  // on the first focusable one: round to the last
  EXPECT_EQ(Focus(Top()), "RoomEdit");
  Press(P::DpadLeft);  // on the last one: back to the first from index 1
  EXPECT_EQ(Focus(Top()), "ScreeShotField");
  // Left walks towards higher indices and right towards lower ones, so this moves on from
  // ScreeShotField to HintField.
  Press(P::DpadLeft);
  EXPECT_EQ(Focus(Top()), "HintField");

  auto* screen = engine::Node::Create("ScreenGroup")->Add<zorvTouchPushActGroup>().Get();
  screen->_Add(bar->m_ArryTochPushActObject[size_t(Icon::Shop)].Get());
  screen->_Add(bar->m_ArryTochPushActObject[size_t(Icon::PigList)].Get());
  // With a second group set, stepping past an end leaves the top bar instead of wrapping. Going
  // left enters at PigList, the last one added; going right enters at Shop, the first.
  bar->_ReqMenuTopSetSubGroup(screen, false);
  ASSERT_TRUE(bar->_ReqMenuTopFocus(false));
  RunFrames(1);
  Press(P::DpadLeft);
  EXPECT_EQ(Focus(Top()), "");
  EXPECT_EQ(Focus(screen), "PigList");
  bar->_ReqMenuTopFocus(true);
  RunFrames(1);
  Press(P::DpadRight);
  EXPECT_EQ(Focus(Top()), "");
  EXPECT_EQ(Focus(screen), "Shop");
}

TEST_F(MenuBarPad, PlusOpensTheMenuWhichTakesUpDownAndAAndBClosesIt) {
  using P = engine::PadButton;
  Press(P::Start);
  ASSERT_TRUE(bar->IsOpenMenu());
  EXPECT_EQ(Focus(Right()), "Option");
  Press(P::DpadUp);  // wraps
  EXPECT_EQ(Focus(Right()), "PigList");
  Press(P::DpadDown);
  EXPECT_EQ(Focus(Right()), "Option");
  bar->_ReqMenuTopFocus(true);
  RunFrames(1);
  Press(P::DpadLeft);  // the top bar only listens for the tab while the menu is open
  EXPECT_EQ(Focus(Top()), "ScreeShotField");
  Press(P::East);
  EXPECT_FALSE(bar->_IsCheckOpen_Right());
}

TEST_F(MenuBarPad, YAsksForAHintOnlyWhereTheHintIconShows) {
  using Hint = scr_10_03_HintController;
  for (Mode m : {Mode::Field_EX, Mode::Field}) {
    SCOPED_TRACE(std::string(engine::EnumName(m)));
    // Reset on each pass, so a change to FieldMenu can only come from this press.
    Hint::m_CallPoint = Hint::eCallPOINT::HomeMenu;
    bar->_SetMenuMainMode(m);
    RunFrames(1);
    Press(engine::PadButton::North);
    EXPECT_EQ(Hint::m_CallPoint == Hint::eCallPOINT::FieldMenu, m == Mode::Field);
  }
}
}  // namespace
