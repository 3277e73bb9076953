// The headless field entry: --field and --field-begin as the executable reads them, and
// runs that reach the field boot in place of the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/App.h"
#include "app/Options.h"
#include "platform/storage/Prefs.h"
#include "tests/support/ChildRun.h"
#include "tests/support/EngineFixture.h"

namespace {
using app::ParseOptions;
using wftest::RunInChild;

// Checks the field entry in two layers. The first tests call the parser directly and look at the
// stage, the extra stage and the error text. The later ones start the program in a child process
// through RunField, which captures the trace for the checks to search. The last test also dumps
// the stored preferences in a second child on the same data folder.
TEST(FieldOptionTest, StagesAndExtraStagesOfTheTables) {
  struct Row {
    const char* arg;
    int stage, ex;
  };
  // The number before the colon is the stage and the one after it the extra stage; without a colon
  // the extra stage is -1, so 9 gives 9 and -1 while 8:3 gives 8 and 3.
  for (const Row& r : {Row{"0", 0, -1}, Row{"9", 9, -1}, Row{"1:0", 1, 0}, Row{"8:3", 8, 3}}) {
    SCOPED_TRACE(r.arg);
    auto p = ParseOptions({"--field", r.arg});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.fieldStage, r.stage);
    EXPECT_EQ(p.options.fieldExStage, r.ex);
    EXPECT_FALSE(p.options.fieldBegin);
  }
  auto begin = ParseOptions({"--field-begin", "--field", "3"});
  ASSERT_EQ(begin.error, "");
  EXPECT_TRUE(begin.options.fieldBegin);
}

TEST(FieldOptionTest, AnythingElseIsAUsageErrorNamingTheOption) {
  // 10 is past the last stage, 9:0 asks for an extra stage of stage 9, 1:4 goes past extra stage
  // 3, and the rest lack a half, carry a sign or are not plain numbers.
  for (const char* bad : {"10", "9:0", "1:4", "x", "-1", "1:", ":1", "1:-1", "2x", ""}) {
    SCOPED_TRACE(bad);
    const std::string error = ParseOptions({"--field", bad}).error;
    EXPECT_EQ(error.rfind("--field needs", 0), 0u) << error;
    EXPECT_EQ(error.find("unknown option"), std::string::npos);
  }
  EXPECT_EQ(ParseOptions({"--field"}).error, "--field needs a value");
  EXPECT_EQ(ParseOptions({"--field-begin"}).error, "--field-begin needs --field");
}

// From a fresh data folder, through the first-run script; from one where the consent was
// given before, without a script.
std::string RunField(const std::string& dataDir, std::vector<std::string> field, bool firstRun = true) {
  const auto script = std::filesystem::path(WF_SOURCE_ASSETS).parent_path() / "scripts/demo/first-run.txt";
  std::vector<std::string> args = {"--headless", "--trace", "--network", "lan", "--frames", "1500",
                                   "--data-dir", dataDir};
  if (firstRun) args.insert(args.end(), {"--script", script.string()});
  args.insert(args.end(), field.begin(), field.end());
  // The trace file is the folder's path with a suffix, so it lies beside the data folder and not
  // among the game's own files.
  const auto out = std::filesystem::path(dataDir + ".trace");
  EXPECT_EQ(RunInChild(args, out), 0);
  std::ifstream in(out);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Has(const std::string& trace, const std::string& text) { return trace.find(text) != std::string::npos; }

TEST(FieldOptionTest, AStageBootsInPlaceOfTheTitle) {
  wftest::TempDir dir;
  const std::string t = RunField(dir.Str(), {"--field", "1"});
  EXPECT_FALSE(Has(t, "scene request scn_40_00_Title"));
  EXPECT_FALSE(Has(t, "scene activated scn_40_00_Title"));
  EXPECT_TRUE(Has(t, ": field boot stage 1 ex -1\n"));
  for (const char* scene : {"03_91_FieldBootMain", "03_91_FieldMain", "03_92_FieldChar", "scn_10_01_UI_Icn_Field_ex",
                            "scn_03_00_TreBox"}) {
    EXPECT_TRUE(Has(t, std::string("scene activated ") + scene + "\n")) << scene;
  }
}

TEST(FieldOptionTest, TheTutorialBootsWithoutTheTreasureBox) {
  wftest::TempDir dir;
  const std::string t = RunField(dir.Str(), {"--field", "9"});
  EXPECT_TRUE(Has(t, ": field boot stage 9 ex -1\n"));
  EXPECT_TRUE(Has(t, "scene activated 03_92_FieldChar\n"));
  EXPECT_FALSE(Has(t, "scene activated scn_03_00_TreBox"));
}

TEST(FieldOptionTest, BeginResetsThePlayTimeOfThatStage) {
  wftest::TempDir dir;
  {
    // The inner block ends this handle's life before the child process opens the same folder.
    auto prefs = engine::Prefs::Open(dir.Str());
    ASSERT_TRUE(prefs);
    prefs->Put("TermsOfService", int32_t(1));
    prefs->Put("GDPR_Etc", int32_t(1));
    prefs->Put("AdsGDPR", int32_t(3));
    prefs->Put("StagePlayTime_2", 1234.5f);
    prefs->Put("StagePlayTime_3", 99.0f);
    prefs->Commit();
  }
  EXPECT_TRUE(Has(RunField(dir.Str(), {"--field", "2", "--field-begin"}, false), ": field boot stage 2 ex -1\n"));
  const auto out = std::filesystem::path(dir.Str() + ".prefs");
  ASSERT_EQ(RunInChild({"--data-dir", dir.Str(), "--dump-prefs"}, out), 0);
  std::ifstream in(out);
  const std::string prefs(std::istreambuf_iterator<char>(in), {});
  // The tab and the line end pin the whole value: stage 2 went from 1234.5 to 0, while stage 3
  // kept its 99.
  EXPECT_TRUE(Has(prefs, "StagePlayTime_2\tfloat\t0\n"));
  EXPECT_TRUE(Has(prefs, "StagePlayTime_3\tfloat\t99\n"));
}

}  // namespace
