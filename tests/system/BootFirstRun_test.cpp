// A first run against the game's own consent windows, answered by touches on their
// buttons as a player would.
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "system/scr_00_50_CompanyLogoCtrl.h"
#include "tests/system/SystemBaseFixture.h"

namespace {
class BootFirstRunTest : public sysbasetest::SystemBaseTest {
 protected:
  bool StandInWindows() const override { return false; }
  // Waits for an active node of that name and taps its centre.
  bool TapWhenShown(const char* name) {
    engine::Node* n = nullptr;
    if (!RunUntil([&] { return (n = engine::FindActiveByName(name)) != nullptr; }, 300)) return false;
    RunFrames(30);  // past the opening
    auto at = engine::ui::NodeScreenCenter(n);
    if (!at) return false;
    engine::input::Touches::InjectPress(0, *at);
    RunFrames(1);
    engine::input::Touches::InjectRelease(0, *at);
    RunFrames(30);
    return true;
  }
};
}  // namespace

TEST_F(BootFirstRunTest, TermsOkCountryLeftAtTheFirstEntryOkReachesTheTitle) {
  engine::render::Screen::SetSize(2048, 1152);
  Boot();
  ASSERT_TRUE(TapWhenShown("prf_10_00_Btn_201_OK"));
  EXPECT_EQ(Pref("TermsOfService"), 1);
  ASSERT_TRUE(TapWhenShown("prf_10_00_Btn_201_OK"));
  EXPECT_EQ(Pref("GDPR_Etc"), 1);
  EXPECT_EQ(Pref(AdsManager::kAdsGdprKey), 3);
  EXPECT_TRUE(RunUntil([this] { return Traced("scene activated scn_40_00_Title"); }, 600));
}
