// Every screen-change request, from the request to the end of its overlay: the checks the
// overlay holds, the unloads, the field and mini-game calls, and the load request the
// scene manager received.
#include <algorithm>
#include <functional>
#include <optional>

#include "framework/zorvSceneManager.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_InterstatialControl.h"
#include "tests/system/SystemBaseFixture.h"

using sysbasetest::SystemBaseTest;
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;
using Lines = std::vector<std::string>;
using CheckPtr = zorvFadeControl::CheckPtr;

namespace {
const Lines kHomeUnloads = {"unload scn_40_00_Title",     "unload scn_02_WorldMap",       "unload scn_10_07_00_Gallery_Entrance",
                            "unload scn_10_08_Closet",    "unload scn_10_09_Gift",        "unload scn_10_12_Result_StgClear",
                            "unload scn_10_12_Result_Boot",
                            "unload scn_10_14_SketchBook", "unload scn_10_07_00_Event_00", "field shutdown"};

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool Holds(zorvFadeControl& overlay, const CheckPtr& check) {
  const auto& list = overlay.m_ArryInWaitCheckIList;
  return std::find(list.begin(), list.end(), check) != list.end();
}

struct Row {
  const char* name;
  std::function<scr_10_00_LoadBaseControl*()> request;
  Lines expected;                         // the system base's trace, in order
  const char* load;                       // the scene the scene manager is asked to load
  bool releasesPackages;                  // that request's m_bIsRelAbOnLoaded
  std::function<CheckPtr()> targetCheck;  // held by the overlay, cleared; none for no check
  std::optional<bool> fieldShutdown;      // the field shutdown's hide-banner argument
  bool miniGameUnload;
  bool stored;  // the overlay is handed on in m_ref_FadeCtrl
};

const Row kRows[] = {
    {"Home", [] { return Ctl::_RequestToHome(false, false); },
     Join({"check scr_01_00_HomeBaseControl cleared"}, Join(kHomeUnloads, {"load scn_01_00_HomeBaseControl, packages kept"})),
     "scn_01_00_HomeBaseControl", false, Links::HomeFadeInWaitCheckI, false, false, false},
    {"WorldMap", [] { return Ctl::_RequestToWorldMap(false, false); },
     {"check Worldmap to Field cleared", "unload scn_01_00_HomeBaseControl", "unload scn_01_02_RoomEdit",
      "unload scn_10_12_Result_StgClear", "unload scn_10_12_Result_Boot", "mini game unload", "load scn_02_WorldMap"},
     "scn_02_WorldMap", true, Links::WorldMapFadeInWaitCheckI, std::nullopt, true, true},
    {"Gallery", [] { return Ctl::_RequestToGallery(); },
     {"unload scn_01_00_HomeBaseControl", "unload scn_10_07_01_Gallery_Main", "load scn_10_07_00_Gallery_Entrance"},
     "scn_10_07_00_Gallery_Entrance", true, nullptr, std::nullopt, false, true},
    {"Closet", [] { return Ctl::_RequestToCloset(); }, {"unload scn_01_00_HomeBaseControl", "load scn_10_08_Closet"},
     "scn_10_08_Closet", true, nullptr, std::nullopt, false, true},
    {"SketchBook", [] { return Ctl::_RequestToSketchBook(); },
     {"unload scn_01_00_HomeBaseControl", "load scn_10_14_SketchBook"}, "scn_10_14_SketchBook", true, nullptr,
     std::nullopt, false, true},
    {"GiftBox", [] { return Ctl::_RequestToGift(); }, {"unload scn_01_00_HomeBaseControl", "load scn_10_09_Gift"},
     "scn_10_09_Gift", true, nullptr, std::nullopt, false, true},
    {"Opening", [] { return Ctl::_RequestToOP(); }, {"unload scn_40_00_Title", "load scn_10_07_00_Event_00"},
     "scn_10_07_00_Event_00", true, nullptr, std::nullopt, false, true},
    {"TutorialResult", [] { return Ctl::_RequestToTutorialResult(); },
     {"check scr_01_00_HomeBaseControl cleared", "unload scn_10_07_00_Event_00", "load scn_10_12_Result_Boot"},
     "scn_10_12_Result_Boot", true, Links::HomeFadeInWaitCheckI, std::nullopt, false, false},
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class SystemBaseRequestsTest : public SystemBaseTest {};
class EachRequest : public SystemBaseTest, public ::testing::WithParamInterface<Row> {};
}  // namespace

TEST_P(EachRequest, UnloadsAndLoadsAsItsTableSays) {
  const Row& row = GetParam();
  BootToTitle();
  std::vector<bool> shutdowns;
  int miniGameUnloads = 0;
  Links::ShutdownFieldMain = [&](bool hideBanner) { shutdowns.push_back(hideBanner); };
  Links::MgUnloadScene = [&] { ++miniGameUnloads; };

  engine::Ref<zorvFadeControl> overlay = row.request();
  ASSERT_TRUE(overlay);
  if (row.targetCheck) {
    EXPECT_TRUE(Holds(*overlay, row.targetCheck()));
    EXPECT_FALSE(row.targetCheck()->m_IsCheckOK);
  } else {
    EXPECT_TRUE(overlay->m_ArryInWaitCheckIList.empty());
  }
  ASSERT_TRUE(RunUntil([&] { return overlay->m_CtrlStatus >= 16; }, 30));
  EXPECT_EQ(SysTrace(), row.expected);
  EXPECT_EQ(shutdowns, row.fieldShutdown ? std::vector<bool>{*row.fieldShutdown} : std::vector<bool>{});
  EXPECT_EQ(miniGameUnloads, row.miniGameUnload ? 1 : 0);
  auto load = zorvSceneManager::refacc->_Request_GetSceneI(row.load);
  ASSERT_TRUE(load);
  EXPECT_TRUE(load->m_LoadedActive);
  EXPECT_EQ(load->m_bIsRelAbOnLoaded, row.releasesPackages);
  EXPECT_EQ(Ctl::m_ref_FadeCtrl.Get() == overlay.Get(), row.stored);
  // The placeholder screen releases the overlay, which then clears and goes.
  EXPECT_TRUE(RunUntil([&] { return !overlay; }, 120));
}

INSTANTIATE_TEST_SUITE_P(All, EachRequest, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(SystemBaseRequestsTest, CallerCheckIsHeldWithoutClearingAndNewRoadIsSetFirst) {
  BootToTitle();
  int mode = -1;
  Links::SetWorldMapMode = [&](int m) { mode = m; };
  auto caller = std::make_shared<zorvFadeControl::InWaitCHECK_I>("caller");
  caller->_CheckOK();
  engine::Ref<zorvFadeControl> overlay = Ctl::_RequestToWorldMap(caller, true, false);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(Holds(*overlay, caller));
  EXPECT_TRUE(caller->m_IsCheckOK);  // added without clearing
  EXPECT_TRUE(RunUntil([&] { return !overlay; }, 120));
}

// The target screen marked its check done on the first visit; the next request to it
// must hold the fade-in until the screen marks it again.
TEST_F(SystemBaseRequestsTest, TheTargetsCheckIsClearedOnASecondVisit) {
  BootToTitle();
  const CheckPtr& map = Links::WorldMapFadeInWaitCheckI();
  for (const char* visit : {"first", "second"}) {
    SCOPED_TRACE(visit);
    engine::Ref<zorvFadeControl> overlay = Ctl::_RequestToWorldMap(false, false);
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(map->m_IsCheckOK);
    ASSERT_TRUE(RunUntil([&] { return !overlay; }, 120));
    EXPECT_TRUE(map->m_IsCheckOK);  // marked by the world map screen
    engine::Ref<zorvFadeControl> home = Ctl::_RequestToHome(false, false);
    ASSERT_TRUE(RunUntil([&] { return !home; }, 120));
  }
}

class HomeInterstitial : public SystemBaseTest, public ::testing::WithParamInterface<bool> {};

// Booted with "AdsGDPR" unset (a run that ended between the two consent commits): the
// ads manager waits for consent and shows nothing, so the interstitial ends as failed
// and the home scene is reached and the overlay gone within 8 s (240 frames).
TEST_P(HomeInterstitial, IsWaitedForOnlyWhenAdsAreOn) {
  const bool adsOff = GetParam();
  BootToTitle();
  ASSERT_FALSE(prefs->Has(AdsManager::kAdsGdprKey));
  ASSERT_EQ(ads->m_eStep, AdsManager::eSTEP_LIST::AGREE_WAIT);
  info->_order_SetAdsDisable(adsOff);
  engine::Ref<zorvFadeControl> overlay = Ctl::_RequestToHome(true, false);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(Holds(*overlay, Ctl::m_FadeWaitCheckI_Interstartial()), !adsOff);
  EXPECT_TRUE(Ctl::m_IsNeedInterstartialToHome);
  EXPECT_TRUE(RunUntil([&] { return !overlay && engine::Scenes::Find("scn_01_00_HomeBaseControl"); }, 240));
  EXPECT_FALSE(scr_10_00_InterstatialControl::IsCallInterstartial());
}

INSTANTIATE_TEST_SUITE_P(All, HomeInterstitial, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "AdsOff" : "AdsOn"); });

TEST_F(SystemBaseRequestsTest, TwoRequestsMakeTwoOverlaysThatBothRun) {
  BootToTitle();
  engine::Ref<zorvFadeControl> a = Ctl::_RequestToCloset();
  engine::Ref<zorvFadeControl> b = Ctl::_RequestToGift();
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(RunUntil([&] { return a->m_CtrlStatus >= 16 && b->m_CtrlStatus >= 16; }, 30));
  // Both handlers ran; the later overlay is the one handed on.
  EXPECT_EQ(Ctl::m_ref_FadeCtrl.Get(), b.Get());
  auto* scenes = zorvSceneManager::refacc.Get();
  EXPECT_TRUE(scenes->_Request_GetSceneI("scn_10_08_Closet"));
  EXPECT_TRUE(scenes->_Request_GetSceneI("scn_10_09_Gift"));
}
