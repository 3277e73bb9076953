// The committed first-run demo script played by the executable: terms agreed, country
// left at its first entry, OK; the run reaches the title and the answers are stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/App.h"
#include "platform/scene/Content.h"
#include "tests/support/EngineFixture.h"

TEST(FirstRunTest, DemoScriptReachesTheTitleAndStoresTheConsent) {
  wftest::TempDir dir;
  const auto script = std::filesystem::path(WF_SOURCE_ASSETS).parent_path() / "scripts/demo/first-run.txt";
  auto run = app::ParseOptions({"--headless", "--trace", "--data-dir", dir.Str(), "--script", script.string(),
                                "--frames", "1200"});
  ASSERT_EQ(run.error, "");
  std::ostringstream trace;
  EXPECT_EQ(app::Run(run.options, trace), 0);
  EXPECT_NE(trace.str().find("scene request scn_40_00_Title"), std::string::npos);
  engine::Content::Clear();

  auto dump = app::ParseOptions({"--data-dir", dir.Str(), "--dump-prefs"});
  std::ostringstream prefs;
  EXPECT_EQ(app::Run(dump.options, prefs), 0);
  for (const char* line : {"TermsOfService\tint\t1\n", "GDPR_Etc\tint\t1\n", "AdsGDPR\tint\t3\n"}) {
    EXPECT_NE(prefs.str().find(line), std::string::npos) << line;
  }
}
