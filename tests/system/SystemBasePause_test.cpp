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
    // Real time is moved forward between the two notifications, so the absence is measured without
    // waiting. The frame after each lets the system base react, and an overlay opened on return
    // exists by the time it is looked up.
    E().NotifyBackground(true);
    RunFrames(1);
    E().AddRealTime(seconds);
    E().NotifyBackground(false);
    RunFrames(1);
    return engine::FindFirst<scr_10_00_LoadBaseControl>() != nullptr;
  }
};

struct AwayRow {
  const char* name;
  double away;
  // Each flag stands for one reason to show no overlay: ads disabled, a screen that asks for none,
  // and a field sequence in progress.
  bool adsOff, notStart, seq;
  bool overlay;
};
// Found by the test library through the type's namespace, so a failing row prints its name.
void PrintTo(const AwayRow& row, std::ostream* os) { *os << row.name; }

// 59 and 61 lie on either side of the 60-second limit. The last three rows each change one flag of
// Away61s, so that flag alone must stop the overlay.
const AwayRow kAwayRows[] = {
    {"Away59s", 59, false, false, false, false},
    {"Away61s", 61, false, false, false, true},
    {"Away61sAdsOff", 61, true, false, false, false},
    {"Away61sScreenAsksForNone", 61, false, true, false, false},
    {"Away61sFieldSequencePlaying", 61, false, false, true, false},
};

class BackFromAway : public SystemBasePauseTest, public ::testing::WithParamInterface<AwayRow> {};
}  // namespace

TEST_P(BackFromAway, OverlayOnlyAfterMoreThanSixtySecondsWithAdsAllowed) {
  const AwayRow& c = GetParam();
  BootToTitle();
  info->_order_SetAdsDisable(c.adsOff);
  Ctl::m_IsNotIntestartialStart = c.notStart;
  Links::IsPlayFieldSequence = [&] { return c.seq; };
  EXPECT_EQ(AwayFor(c.away), c.overlay);
  if (c.overlay) {
    auto* o = engine::FindFirst<scr_10_00_LoadBaseControl>();
    // The first overlay must be gone before the second absence, or AwayFor would find it and
    // report true without a new one.
    EXPECT_TRUE(RunUntil([&] { return engine::FindFirst<scr_10_00_LoadBaseControl>() != o; }, 150));
    EXPECT_TRUE(AwayFor(61));  // both countdown bounds are 1: every return shows it
  }
}

INSTANTIATE_TEST_SUITE_P(All, BackFromAway, ::testing::ValuesIn(kAwayRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(SystemBasePauseTest, NothingBeforeStartUpReachesTheLogoEnd) {
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  Boot();
  // Keeps this flag from being the reason that no overlay opens; only the early stage of start-up
  // is left.
  Ctl::m_IsNotIntestartialStart = false;
  EXPECT_FALSE(AwayFor(61));
}

TEST_F(SystemBasePauseTest, FieldHearsFirstAndAMiniGamePauses) {
  BootToTitle();
  std::vector<std::string> calls;
  Links::CallOnApplicationPause = [&](bool p) { calls.push_back(p ? "field paused" : "field resumed"); };
  Links::MgRequestPause = [&] { calls.push_back("mini game pause"); };
  AwayFor(10);
  // Both callbacks write to one list, so the order between them is checked too. The mini game is
  // called only on leaving, the field both ways.
  EXPECT_EQ(calls, (std::vector<std::string>{"field paused", "mini game pause", "field resumed"}));
}
