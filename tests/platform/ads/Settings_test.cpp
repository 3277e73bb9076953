// The stand-in's settings: the JSON form and the file in the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ads/Banner.h"
#include "platform/ads/Sdk.h"
#include "platform/ads/Settings.h"
#include "platform/ads/StandIn.h"
#include "platform/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

using namespace engine::ads;

namespace {

// Turns JSON text into settings and checks which outcome each load and show then gets. A script
// entry is used up by the call that takes it; after that the kind's own outcome applies, or the
// general one. The order of the NextLoad and NextShow calls is therefore part of the test. A
// further test goes the whole way from a file in the data folder to a banner that fails to load.
TEST(AdsSettings, ParsesDefaultsKindsAndScripts) {
  auto s = ParseSettings(R"({
    "startFrames": 3, "offThread": true, "autoClose": false,
    "reward": {"type": "gems", "amount": 2},
    "load": {"fill": false, "frames": 4, "message": "empty"},
    "show": {"frames": 60, "reward": "afterClose"},
    "kinds": {"native": {"images": [[1080, 1080]], "choicesLogo": false}},
    "script": {"banner": [{"fill": true}, {"frames": -5}], "show": [{"reward": "never", "fail": true}]}
  })");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->startFrames, 3);
  EXPECT_TRUE(s->offThread);
  EXPECT_FALSE(s->autoClose);
  EXPECT_EQ(s->rewardType, "gems");
  // This kind has neither a script nor an outcome of its own, so it gets the general one.
  EXPECT_EQ(s->NextLoad(AdKind::Interstitial).message, "empty");
  LoadOutcome native = s->NextLoad(AdKind::Native);
  EXPECT_FALSE(native.fill) << "a kind's defaults start from the general ones";
  EXPECT_EQ(native.images, (std::vector<ImageSize>{{1080, 1080}}));
  EXPECT_FALSE(native.choicesLogo);
  // Takes the first banner entry. The next call takes the second, whose -5 frames become 0, and
  // the third gets the general outcome, which does not fill.
  EXPECT_TRUE(s->NextLoad(AdKind::Banner).fill);
  EXPECT_EQ(s->NextLoad(AdKind::Banner).frames, 0) << "negative delays are clamped";
  EXPECT_FALSE(s->NextLoad(AdKind::Banner).fill) << "script used up";
  ShowOutcome first = s->NextShow();
  EXPECT_TRUE(first.fail);
  EXPECT_EQ(first.reward, RewardTiming::Never);
  // The script entry names no length, so the 60 frames come from the general show settings.
  EXPECT_EQ(first.frames, 60);
  EXPECT_EQ(s->NextShow().reward, RewardTiming::AfterClose);
}

// Text that is not a complete JSON object gives no settings at all. Inside a valid object, a value
// of the wrong type is passed over alone: "soon" leaves startFrames at 1, and 3 leaves fill at
// true.
TEST(AdsSettings, RefusesWhatIsNotAnObjectAndKeepsDefaultsForWrongKinds) {
  EXPECT_FALSE(ParseSettings(""));
  EXPECT_FALSE(ParseSettings("[1, 2]"));
  EXPECT_FALSE(ParseSettings("{\"load\": "));
  auto s = ParseSettings(R"({"startFrames": "soon", "load": {"fill": 3}})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->startFrames, 1);
  EXPECT_TRUE(s->load.fill);
}

class AdsSettingsFile : public wftest::EngineTest {};

TEST_F(AdsSettingsFile, IsReadFromTheDataFolderWhenTheServiceStarts) {
  engine::Prefs::OpenInstance(DataDir());
  // The file has to be complete before Start reads it; the temporary stream closes with this
  // statement.
  std::ofstream(std::filesystem::path(DataDir()) / kSettingsFileName) << R"({"startFrames": 0, "load": {"fill": false}})";
  bool done = false;
  Sdk::Start([&](const StartStatus&) { done = true; });
  // One frame is enough because the file sets startFrames to 0.
  RunFrames(1);
  EXPECT_TRUE(done);
  auto banner = Banner::Create("b", AdSize::Standard(), 0);
  bool failed = false;
  banner->LoadFailed += [&](const std::string&) { failed = true; };
  banner->Load(Request{});
  RunFrames(3);
  // Loads fill by default, so a failure shows that the file's value was used.
  EXPECT_TRUE(failed);
  // The preferences are one shared instance and must not stay open on this test's folder.
  engine::Prefs::CloseInstance();
}

}  // namespace
