// The tutorial played through the executable's entry (after first-run.txt): its guide
// visits exactly its steps, in order, the key then opens the opening event, both
// first-play bits end up saved, and a second visit starts the finished guide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/Prefs.h"
#include "tests/support/ChildRun.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// The scripts folder sits beside the asset folder, so paths start from their common parent.
const fs::path kRoot = fs::path(WF_SOURCE_ASSETS).parent_path();

// Runs the game in a child process and returns its whole output. The shared arguments go in front
// of the caller's. The output file takes the data folder's path plus a dot and the tag, for
// example "<dir>.guided", so it lies next to the folder and not among the game's data.
std::string RunGame(const wftest::TempDir& dir, const std::string& tag, std::vector<std::string> args) {
  args.insert(args.begin(), {"--headless", "--trace", "--network", "lan", "--data-dir", dir.Str()});
  const fs::path out = dir.Str() + "." + tag;
  EXPECT_EQ(wftest::RunInChild(args, out), 0) << tag;
  std::ifstream in(out);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<int> Steps(const std::string& out) {
  // Matches a step number followed by a name in capitals up to the end of the line: "field
  // tutorial step 12 SOME_NAME" yields 12, while a "field tutorial start 1" line is passed over.
  static const std::regex kStep(R"(field tutorial step (\d+) [A-Z_0-9]+$)");
  std::vector<int> steps;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_search(l, m, kStep)) steps.push_back(std::stoi(m[1]));
  }
  return steps;
}

TEST(TutorialRoad, TheGuideVisitsItsStepsThenTheKeyOpensTheEventAndAReplayIsFinished) {
  wftest::TempDir dir;
  // This run must come first: it stores the first-run answers in the folder that the tutorial runs
  // then share.
  RunGame(dir, "first", {"--frames", "1200", "--script", (kRoot / "scripts/demo/first-run.txt").string()});
  const std::string out = RunGame(dir, "guided",
                              {"--frames", "12000", "--field", "9", "--script",
                               (kRoot / "scripts/demo/field-tutorial.txt").string()});
  // 53 comes before 52; 16, 25 and 28 are never entered, END is never set.
  const std::vector<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17, 18, 19,
                                     20, 21, 22, 23, 24, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                     40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 53, 52, 54, 55, 56};
  EXPECT_EQ(Steps(out), expected);
  const size_t last = out.find("field tutorial step 56 ");
  const size_t key = out.find("field tutorial key used");
  const size_t event = out.find("scene activated scn_10_07_00_Event_00");
  EXPECT_NE(out.find("field tutorial start 1\n"), std::string::npos);
  // A missing text gives npos, the largest size_t. If the key line were absent, "key > last" would
  // still hold, but then no event position could be greater than key, so the last comparison
  // catches it.
  EXPECT_TRUE(last != std::string::npos && key > last && event != std::string::npos && event > key);
  EXPECT_EQ(out.find("[Error]"), std::string::npos);
  auto prefs = engine::Prefs::Open(dir.Path());
  ASSERT_TRUE(prefs);
  // 0x11 is bit 0 and bit 4 (1 + 16). The mask ignores other bits, so both must be set but more
  // may be.
  EXPECT_EQ(prefs->Int("FirstPlayFlg") & 0x11, 0x11);

  const std::string again = RunGame(dir, "again", {"--frames", "1500", "--field", "9"});
  EXPECT_NE(again.find("field tutorial start 0\n"), std::string::npos);
  // The trailing space belongs to the step lines' format, so no step of whatever number may appear
  // in the replay.
  EXPECT_EQ(again.find("field tutorial step "), std::string::npos);
}

}  // namespace
