// What a pad push would do in the hub room (the pad manager reports none in this system),
// and that the handler wired at idle leaves the focus where it is.
#include <gtest/gtest.h>

#include "framework/zorvFadeControl.h"
#include "framework/zorvTouchPushActGroup.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "platform/core/Find.h"
#include "tests/home/HomeFixture.h"

namespace {
using Home = scr_01_00_HomeBaseControl;
using Pad = Home::HubPad;
// Each value is a separate bit, so pushes can be combined with | as in kRight | kLeft, which is
// 20480.
constexpr int kA = 1, kLeft = 4096, kRight = 16384;

// Calls the step function directly with plain numbers, so no home has to be booted.
TEST(HubPad, RightAndLeftMoveOrHandOverAtTheEndsAndAClicks) {
  struct Case {
    int pushed, focus, count;
    Pad want;
  };
  // With 7 objects the last index is 6: right at 6 and left at 0 leave for the menu, while any
  // other focus steps within the room. Right is tested before left and left before the click, and
  // right from -1 still gives Next.
  const Case cases[] = {
      {kRight, 2, 7, Pad::Next},          {kRight, 6, 7, Pad::ToMenuLast},
      {kLeft, 2, 7, Pad::Back},           {kLeft, 0, 7, Pad::ToMenuFirst},
      {kRight | kLeft, 0, 7, Pad::Next},  // right first
      {kA, 3, 7, Pad::Click},             {kA | kLeft, 3, 7, Pad::Back},
      {kRight, -1, 7, Pad::Next},         {0, 3, 7, Pad::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Home::HubPadStep(c.pushed, c.focus, c.count), c.want) << "pushed " << c.pushed << " at " << c.focus;
  }
}

class HubPadHome : public hometest::HomeFixture {};

TEST_F(HubPadHome, TheHandlerAtIdleLeavesTheFocusOnTheEasel) {
  PrepareRecord(9);
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
  ASSERT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
  auto* hub = dynamic_cast<scr_01_01_Room102Ctrl*>(Home::_GetNowRoomBaselCtrl());
  ASSERT_TRUE(hub);
  zorvTouchPushActGroup* grp = hub->m_AtachTouchPushActGrp_Room102.Get();
  // A count of exactly 1 shows that idle wired the handler once, not twice.
  ASSERT_TRUE(grp && grp->m_AtachInputUpdateEvent.Count() == 1);
  const int easel = static_cast<int>(scr_01_01_Room102Ctrl::eTOUCH_PUSH_ACT::EASEL);
  ASSERT_EQ(grp->RefNowFocusObjectIdx(), easel);
  // Calls the handler directly, with a frame after each call, so a focus change that arrives late
  // would also be seen.
  for (int i = 0; i < 30; ++i) {
    Home::_InputUpdate_Room102(grp);
    RunFrames(1);
  }
  EXPECT_EQ(grp->RefNowFocusObjectIdx(), easel);
  EXPECT_TRUE(engine::Exists<Home>());
}
}  // namespace
