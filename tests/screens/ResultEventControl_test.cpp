// The clear events: their package lists and the keep-awake component of event scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "platform/device/Device.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "screens/scr_10_13_ResultEventControl.h"
#include "tests/screens/ResultContentFixture.h"

namespace {
using Event = scr_10_13_ResultEventControl;
using Lines = std::vector<std::string>;
using engine::device::Device;

using ResultEventControlTest = resulttest::ContentTest;

// Stage indexes count from zero while scene and package names count from one, so index 5 gives
// scn_10_07_06. EXPECT_EQ on vectors also compares order: adding a package in another place fails
// here just as a missing one does.
TEST_F(ResultEventControlTest, PackagesOfStagesSixEightAndNine) {
  EXPECT_EQ(Event::EventSceneName(5), "scn_10_07_06_Event_01");
  EXPECT_EQ(Event::EventPackages(5),
            (Lines{"snd_10_13_me", "10_07_gallery_spr_06_01", "10_13_event_data", "10_07_gallery_spr_img_cmn",
                   "snd_10_13_bgm_06_01_event", "10_13_event_template", "scn_10_07_06_event_01"}));
  EXPECT_EQ(Event::EventPackages(7),
            (Lines{"snd_10_13_me", "10_07_gallery_spr_08_01", "10_13_event_data", "10_07_gallery_spr_img_cmn",
                   "snd_10_13_bgm_08_01_event", "10_13_event_template", "scn_10_07_08_event_01"}));
  // Index 8 is the only one of the four with two music packages, the home music and the ending.
  // Index 0 is the shortest list: it has no music, no shared gallery images and no event template.
  EXPECT_EQ(Event::EventPackages(8),
            (Lines{"snd_10_13_me", "10_07_gallery_spr_09", "10_13_event_data", "10_07_gallery_spr_img_cmn",
                   "01_00_bgm_00_home", "snd_10_13_bgm_09_ending", "10_13_event_template", "scn_10_07_09_event_01"}));
  EXPECT_EQ(Event::EventPackages(0),
            (Lines{"snd_10_13_me", "10_07_gallery_spr_01_01", "10_13_event_data", "scn_10_07_01_event_01"}));
}

TEST_F(ResultEventControlTest, ScreenNeverSleepsWhileAnEventSceneIsLoaded) {
  for (const char* scene : {"scn_10_07_03_Event_01", "scn_10_07_09_Event_00"}) {
    SCOPED_TRACE(scene);
    // Checked again on the second pass, so the second scene starts only if the first one really
    // gave the system setting back.
    ASSERT_EQ(Device::SleepTimeout(), engine::device::kSystemSleepSetting);
    ASSERT_TRUE(engine::Scenes::Load(scene));
    RunFrames(2);
    EXPECT_EQ(Device::SleepTimeout(), engine::device::kNeverSleep);
    // Unloaded by someone else's request, not by its own leaving step.
    ASSERT_TRUE(engine::Scenes::Unload(scene));
    // The frames let the unload finish. The timeout must return although the scene's own leaving
    // step was never run.
    RunFrames(2);
    EXPECT_EQ(Device::SleepTimeout(), engine::device::kSystemSleepSetting);
  }
}

TEST_F(ResultEventControlTest, AStageIndexOutsideTheNineIsRefused) {
  // 9 and -1 are the nearest values on either side of the valid range 0 to 8. Each must log one
  // warning and leave the requested scene name empty.
  Event::_RequestCallResultEvent(9);
  Event::_RequestCallResultEvent(-1);
  EXPECT_TRUE(Event::m_ResultEventScnenName.empty());
  const auto log = LogLines();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("Warning") == 0; }), 2);
}
}  // namespace
