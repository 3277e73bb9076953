// Going to the background and coming back: the field and mini game hear first, and a
// native-ad overlay opens after more than 60 seconds away.
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/system/SystemBaseFixture.h"

using sysbasetest::SystemBaseTest;
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;

namespace {
class SystemBasePauseTest : public SystemBaseTest {
 protected:
  // Away for `seconds`, then back; whether an overlay opened.
  bool AwayFor(double seconds) {
    E().NotifyBackground(true);
    RunFrames(1);
    E().AddRealTime(seconds);
    E().NotifyBackground(false);
    RunFrames(1);
    return engine::FindFirst<scr_10_00_LoadBaseControl>() != nullptr;
  }
  void Restart() {
    TearDown();
    prefs->EraseAll();
    SetUp();
  }
};
}  // namespace

TEST_F(SystemBasePauseTest, OverlayOnlyAfterMoreThanSixtySecondsWithAdsAllowed) {
  struct Case {
    const char* name;
    double away;
    bool adsOff, notStart, seq;
    bool overlay;
  };
  const Case cases[] = {
      {"59 s", 59, false, false, false, false},
      {"61 s", 61, false, false, false, true},
      {"61 s, ads off", 61, true, false, false, false},
      {"61 s, screen asks for none", 61, false, true, false, false},
      {"61 s, field sequence playing", 61, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootToTitle();
    info->_order_SetAdsDisable(c.adsOff);
    Ctl::m_IsNotIntestartialStart = c.notStart;
    Links::IsPlayFieldSequence = [&] { return c.seq; };
    EXPECT_EQ(AwayFor(c.away), c.overlay);
    if (c.overlay) {
      auto* o = engine::FindFirst<scr_10_00_LoadBaseControl>();
      EXPECT_TRUE(RunUntil([&] { return engine::FindFirst<scr_10_00_LoadBaseControl>() != o; }, 150));
      EXPECT_TRUE(AwayFor(61));  // both countdown bounds are 1: every return shows it
    }
    Restart();
  }
}

TEST_F(SystemBasePauseTest, NothingBeforeStartUpReachesTheLogoEnd) {
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  Boot();
  Ctl::m_IsNotIntestartialStart = false;
  EXPECT_FALSE(AwayFor(61));
}

TEST_F(SystemBasePauseTest, FieldHearsFirstAndAMiniGamePauses) {
  BootToTitle();
  std::vector<std::string> calls;
  Links::CallOnApplicationPause = [&](bool p) { calls.push_back(p ? "field paused" : "field resumed"); };
  Links::MgRequestPause = [&] { calls.push_back("mini game pause"); };
  AwayFor(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"field paused", "mini game pause", "field resumed"}));
}
