// Every screen-change request, traced from the request to the end of its overlay and
// compared with its table of checks, unloads and loads.
#include <functional>

#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/system/SystemBaseFixture.h"

using sysbasetest::SystemBaseTest;
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;
using Lines = std::vector<std::string>;

namespace {
const Lines kHomeUnloads = {"unload scn_40_00_Title",     "unload scn_02_WorldMap",       "unload scn_10_07_00_Gallery_Entrance",
                            "unload scn_10_08_Closet",    "unload scn_10_09_Gift",        "unload scn_10_12_Result_Boot",
                            "unload scn_10_14_SketchBook", "unload scn_10_07_00_Event_00", "field shutdown"};

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SystemBaseRequestsTest : public SystemBaseTest {};
}  // namespace

TEST_F(SystemBaseRequestsTest, EachRequestUnloadsAndLoadsAsItsTableSays) {
  struct Case {
    const char* name;
    std::function<scr_10_00_LoadBaseControl*()> request;
    Lines expected;
    bool stored;  // the overlay is handed on in m_ref_FadeCtrl
  };
  const Case cases[] = {
      {"home", [] { return Ctl::_RequestToHome(false, false); },
       Join({"check scr_01_00_HomeBaseControl cleared"},
            Join(kHomeUnloads, {"load scn_01_00_HomeBaseControl, packages kept"})),
       false},
      {"world map", [] { return Ctl::_RequestToWorldMap(false, false); },
       {"check scr_02_WorldMapController cleared", "unload scn_01_00_HomeBaseControl", "unload scn_01_02_RoomEdit",
        "unload scn_10_12_Result_Boot", "mini game unload", "load scn_02_WorldMap"},
       true},
      {"gallery", [] { return Ctl::_RequestToGallery(); },
       {"unload scn_01_00_HomeBaseControl", "unload scn_10_07_01_Gallery_Main", "load scn_10_07_00_Gallery_Entrance"},
       true},
      {"closet", [] { return Ctl::_RequestToCloset(); },
       {"unload scn_01_00_HomeBaseControl", "load scn_10_08_Closet"}, true},
      {"sketch book", [] { return Ctl::_RequestToSketchBook(); },
       {"unload scn_01_00_HomeBaseControl", "load scn_10_14_SketchBook"}, true},
      {"gift box", [] { return Ctl::_RequestToGift(); },
       {"unload scn_01_00_HomeBaseControl", "load scn_10_09_Gift"}, true},
      {"opening", [] { return Ctl::_RequestToOP(); },
       {"unload scn_40_00_Title", "load scn_10_07_00_Event_00"}, true},
      {"tutorial result", [] { return Ctl::_RequestToTutorialResult(); },
       {"check scr_01_00_HomeBaseControl cleared", "unload scn_10_07_00_Event_00", "load scn_10_12_Result_Boot"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootToTitle();
    engine::Ref<zorvFadeControl> overlay = c.request();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(RunUntil([&] { return overlay->m_CtrlStatus >= 16; }, 30));
    EXPECT_EQ(SysTrace(), c.expected);
    EXPECT_EQ(Ctl::m_ref_FadeCtrl.Get() == overlay.Get(), c.stored);
    // The placeholder screen releases the overlay, which then clears and goes.
    EXPECT_TRUE(RunUntil([&] { return !overlay; }, 120));
    TearDown();
    prefs->EraseAll();
    SetUp();
  }
}

TEST_F(SystemBaseRequestsTest, CallerCheckIsHeldWithoutClearingAndNewRoadIsSetFirst) {
  BootToTitle();
  int mode = -1;
  Links::SetWorldMapMode = [&](int m) { mode = m; };
  auto caller = std::make_shared<zorvFadeControl::InWaitCHECK_I>("caller");
  caller->_CheckOK();
  engine::Ref<zorvFadeControl> overlay = Ctl::_RequestToWorldMap(caller, true, false);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(caller->m_IsCheckOK);  // added without clearing
  EXPECT_EQ(SysTrace().at(1), "check caller");
  EXPECT_TRUE(RunUntil([&] { return !overlay; }, 120));
}

TEST_F(SystemBaseRequestsTest, HomeWaitsForAWantedInterstitialOnlyWhenAdsAreOn) {
  for (bool adsOff : {false, true}) {
    SCOPED_TRACE(adsOff ? "ads off" : "ads on");
    BootToTitle();
    info->_order_SetAdsDisable(adsOff);
    Ctl::_RequestToHome(true, false);
    RunFrames(1);
    const Lines t = SysTrace();
    const bool waits = std::find(t.begin(), t.end(), "check ToHomeInterstartial cleared") != t.end();
    EXPECT_EQ(waits, !adsOff);
    EXPECT_TRUE(Ctl::m_IsNeedInterstartialToHome);
    TearDown();
    prefs->EraseAll();
    SetUp();
  }
}

TEST_F(SystemBaseRequestsTest, TwoRequestsMakeTwoOverlaysThatBothRun) {
  BootToTitle();
  engine::Ref<zorvFadeControl> a = Ctl::_RequestToCloset();
  engine::Ref<zorvFadeControl> b = Ctl::_RequestToGift();
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(RunUntil([&] { return a->m_CtrlStatus >= 16 && b->m_CtrlStatus >= 16; }, 30));
  // Both handlers ran; the later overlay is the one handed on.
  EXPECT_EQ(Ctl::m_ref_FadeCtrl.Get(), b.Get());
  const Lines t = SysTrace();
  EXPECT_NE(std::find(t.begin(), t.end(), "load scn_10_08_Closet"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "load scn_10_09_Gift"), t.end());
}
