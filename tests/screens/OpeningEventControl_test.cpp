// The opening event: reached from the title on a save whose tutorial is done, it zeroes
// the pigments, keeps the interstitial off and the screen awake, and hands over to the
// tutorial result once.
#include <gtest/gtest.h>

#include "framework/zorvPlayableDirector.h"
#include "platform/input/InputSystem.h"
#include "screens/scr_10_13_OpeningEventControl.h"
#include "tests/screens/TitleFixture.h"

namespace titletest {
namespace {

using Opening = scr_10_13_OpeningEventControl;
using Sys = scr_00_00_SystemBaseControl;

class OpeningEventControlTest : public TitleTest {
 protected:
  // From the title to the running event, with pigments in hand.
  Opening* Start() {
    BootTitle(1, 0x30);
    for (int id = 0; id < 9; ++id) info->_order_SetPigmentNum(id, 10 + id);
    title->_OnClick_Start();
    EXPECT_TRUE(RunUntil([this] { return Traced("backend AutoLogin SUCC"); }, 60));
    Sys::m_IsNotIntestartialStart = false;
    Opening* o = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (o = engine::FindFirst<Opening>()) != nullptr; }, 120));
    RunFrames(1);
    return o;
  }
  int ResultRequests() const { return Count("sysbase load scn_10_12_Result_Boot"); }
};

TEST_F(OpeningEventControlTest, ZeroesEveryPigmentAndKeepsTheInterstitialOff) {
  Opening* o = Start();
  ASSERT_TRUE(o);
  for (int id = 0; id < 9; ++id) EXPECT_EQ(info->_order_GetNowPigmentNum(id), 0) << id;
  EXPECT_TRUE(Sys::m_IsNotIntestartialStart);
  EXPECT_TRUE(Traced("field shutdown, banner hidden"));
  EXPECT_FALSE(o->m_bIsComp);
}

TEST_F(OpeningEventControlTest, TheTimelinesEndRequestsTheTutorialResultOnce) {
  Opening* o = Start();
  ASSERT_TRUE(o);
  RunFrames(60);  // the timeline still plays
  EXPECT_EQ(ResultRequests(), 0);
  EXPECT_EQ(engine::device::Device::SleepTimeout(), engine::device::kNeverSleep);
  ASSERT_TRUE(RunUntil([this] { return ResultRequests() > 0; }, 120));
  RunFrames(60);
  EXPECT_EQ(ResultRequests(), 1);
  EXPECT_TRUE(Traced("scene activated scn_10_12_Result_Boot"));
  EXPECT_TRUE(Traced("scene unloaded scn_10_07_00_Event_00"));
  EXPECT_EQ(engine::device::Device::SleepTimeout(), engine::device::kSystemSleepSetting);
}

TEST_F(OpeningEventControlTest, TheTutorialResultThenAddsSeventyOfPigmentZero) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([this] { return Traced("result start kind 4"); }, 300));
  for (int i = 0; i < 5 && !Traced("result exit home"); ++i) {  // taps cut the count
    RunFrames(20);
    engine::input::Touches::InjectPress(0, {1024, 576});
    RunFrames(1);
    engine::input::Touches::InjectRelease(0, {1024, 576});
  }
  ASSERT_TRUE(RunUntil([this] { return Traced("result exit home"); }, 120));
  EXPECT_EQ(info->_order_GetNowPigmentNum(0), 70);
  for (int id = 1; id < 9; ++id) EXPECT_EQ(info->_order_GetNowPigmentNum(id), 0) << id;
}

TEST_F(OpeningEventControlTest, ACompletionBeforeTheEndIsTheOnlyOne) {
  Opening* o = Start();
  ASSERT_TRUE(o);
  o->_Complete();
  o->_Complete();
  EXPECT_TRUE(o->m_bIsComp);
  EXPECT_FALSE(o->m_Ppd);
  RunFrames(200);  // past the timeline's end
  EXPECT_EQ(ResultRequests(), 1);
}

}  // namespace
}  // namespace titletest
