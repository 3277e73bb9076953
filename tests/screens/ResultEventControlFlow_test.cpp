// The clear events over the real system scene, and one stage clear from the call-back to
// the world map on a fresh save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/zorvFadeControl.h"
#include "platform/core/Find.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_10_13_ResultEventControl.h"
#include "system/scr_10_00_EventSkipButtonControl.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"
#include "tests/screens/ResultFixture.h"

namespace {
using Event = scr_10_13_ResultEventControl;
using Skip = scr_10_00_EventSkipButtonControl;
using engine::device::Device;

class ResultEventControlFlow : public resulttest::ResultTest {
 protected:
  // Waits until the clear event of stage index 0 has started.
  engine::Ref<Event> StartEvent(bool firstClear) {
    Ctl::m_priv_IsFirstClear = firstClear;
    Event::_RequestCallResultEvent(0);
    engine::Ref<Event> e;
    EXPECT_TRUE(RunUntil([&] { return (e = engine::FindFirst<Event>()) && e->HasStarted(); }, 120));
    return e;
  }
  // Fades made from now on, each counted once.
  int NewFades() {
    for (zorvFadeControl* f : engine::FindAll<zorvFadeControl>()) {
      engine::Ref<zorvFadeControl> r = f;
      if (std::find(seenFades.begin(), seenFades.end(), r) == seenFades.end()) seenFades.push_back(r);
    }
    return static_cast<int>(seenFades.size());
  }
  std::vector<engine::Ref<zorvFadeControl>> seenFades;
};

TEST_F(ResultEventControlFlow, AFirstClearPlaysWithoutTheSkipButton) {
  engine::Ref<Event> e = StartEvent(true);
  ASSERT_TRUE(e);
  RunFrames(5);
  EXPECT_FALSE(engine::FindFirst<Skip>());
  EXPECT_TRUE(Traced("result event load scn_10_07_01_Event_01 with snd_10_13_me, 10_07_gallery_spr_01_01, "
                     "10_13_event_data, scn_10_07_01_event_01"));
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("scn_10_12_Result_StgClear") != nullptr; }, 300))
      << "the timeline's end leads to the result";
}

TEST_F(ResultEventControlFlow, ALaterClearShowsTheSkipButtonAndATapLeavesOnce) {
  engine::Ref<Event> e = StartEvent(false);
  ASSERT_TRUE(e);
  engine::Ref<Skip> skip;
  ASSERT_TRUE(RunUntil([&] { return (skip = engine::FindFirst<Skip>()) && skip->HasStarted(); }, 30));
  EXPECT_TRUE(skip->node()->IsDescendantOf(e->node()));
  RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 60);
  const int before = NewFades();
  // The button's own click: at its place the framework's top black bar takes the pointer.
  skip->m_AtachBtn_Skip->Click();
  skip->m_AtachBtn_Skip->Click();  // a second tap
  RunFrames(1);
  EXPECT_TRUE(e->m_bIsReqStgClear);
  EXPECT_EQ(NewFades(), before + 1);
  // The timeline ends while the leaving fade runs: no second fade.
  ASSERT_TRUE(RunUntil([&] {
    NewFades();
    return engine::Scenes::Find("scn_10_12_Result_StgClear") != nullptr;
  }, 300));
  EXPECT_EQ(NewFades(), before + 1);
  EXPECT_FALSE(engine::Scenes::Find("scn_10_07_01_Event_01"));
}

TEST_F(ResultEventControlFlow, TheScreenNeverSleepsDuringTheEventAndGetsTheSystemSettingBack) {
  ASSERT_EQ(Device::SleepTimeout(), engine::device::kSystemSleepSetting);
  engine::Ref<Event> e = StartEvent(true);
  ASSERT_TRUE(e);
  EXPECT_EQ(Device::SleepTimeout(), engine::device::kNeverSleep);
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("scn_10_12_Result_StgClear") != nullptr; }, 300));
  EXPECT_EQ(Device::SleepTimeout(), engine::device::kSystemSleepSetting);
}

// One clear of stage 1 on a fresh save, through the access, the white fade, the event, the
// boot and the result to the world map with the new road, and home after it.
TEST_F(ResultEventControlFlow, AStageClearOnAFreshSaveReachesTheWorldMapWithTheNewRoadThenHome) {
  const int giftsBefore = Pref("GiftNum");
  scr_00_00_SystemBaseControl::_RequestCallBackStageClear(Stage::_01, 0, {12, 0, 0, 0, 0, 0, 0, 0, 2});
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("scn_10_07_01_Event_01") != nullptr; }, 300));
  EXPECT_TRUE(Traced("PlayerDataUplord SUCC"));
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("scn_10_12_Result_StgClear") != nullptr; }, 300));
  EXPECT_TRUE(Traced("result boot kind 0 loads scn_10_12_Result_StgClear"));
  // The gains are positive: the doubling is offered (after the interstitial) and declined.
  ASSERT_TRUE(AnswerWindow<scr_10_00_MessageWindowPigmentCtrl>(R::Cancel, 1500));
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("scn_02_WorldMap") != nullptr; }, 300));
  EXPECT_EQ(scr_02_WorldMapController::m_eNowMode, scr_02_WorldMapController::eMODE_LIST::NEW_ROAD);
  EXPECT_EQ(Pref("StageClear_0"), 1);
  EXPECT_EQ(Pref("PigmentNum0"), 12);
  EXPECT_EQ(Pref("PigmentNum8"), 2);
  EXPECT_EQ(Pref("GiftNum"), giftsBefore + 1);
  EXPECT_FALSE(engine::Scenes::Find("scn_10_12_Result_StgClear"));
  EXPECT_FALSE(engine::Scenes::Find("scn_10_12_Result_Boot"));
  // The world map plays the new road and goes home half a second after it.
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("scn_01_00_HomeBaseControl") != nullptr; }, 900));
  EXPECT_FALSE(engine::Scenes::Find("scn_02_WorldMap"));
}
}  // namespace
