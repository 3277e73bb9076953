// The development entry of the result screen as the executable reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ResultStart.h"

namespace {
using app::ParseOptions;

// The option counts from 0, so the nine stages are 0 to 8 and 9 is the first number refused.
TEST(ResultStartOptionTest, StagesOneToNineOthersAUsageError) {
  for (const char* arg : {"0", "8"}) {
    SCOPED_TRACE(arg);
    auto p = ParseOptions({"--stage-clear", arg});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.stageClear, std::stoi(arg));
  }
  for (const char* bad : {"9", "-1", "", "2x"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseOptions({"--stage-clear", bad}).error.rfind("--stage-clear needs a stage 0 to 8", 0), 0u);
  }
  // Both values are valid alone; the error is about the pair.
  EXPECT_EQ(ParseOptions({"--stage-clear", "1", "--field", "1"}).error,
            "--stage-clear replaces the title as --field and --extra-stages do; give one");
  EXPECT_EQ(ParseOptions({"--stage-clear", "1", "--extra-stages", "1"}).error,
            "--stage-clear replaces the title as --field and --extra-stages do; give one");
}

TEST(ResultStartOptionTest, AMiniGameScoreInPlaceOfTheTitle) {
  auto p = ParseOptions({"--minigame-result", "250"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.miniGameResult, 250);
  // 100000 is one above the highest score accepted, so it pins the upper edge of the range.
  EXPECT_EQ(ParseOptions({"--minigame-result", "100000"}).error,
            "--minigame-result needs a score 0 to 99999, not '100000'");
  // Stage 0 is a real choice, so the clash must be noticed even though the value given is zero.
  EXPECT_EQ(ParseOptions({"--minigame-result", "1", "--stage-clear", "0"}).error,
            "--minigame-result replaces the title as --field, --extra-stages and --stage-clear do; give one");
}

TEST(ResultStartOptionTest, GainsOfTheStagesColourOrOfAllForTheNinth) {
  // The stage number is the index that receives 12, and the last slot holds 2 whatever the stage.
  // Stage 5 therefore gives 12 at index 5 and 14 in total.
  EXPECT_EQ(app::StageClearGains(0), (std::vector<int>{12, 0, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(app::StageClearGains(5), (std::vector<int>{0, 0, 0, 0, 0, 12, 0, 0, 2}));
  // Stage 8 has no colour slot of its own: the first eight slots get 3 apiece, which with the
  // fixed 2 makes 26.
  EXPECT_EQ(app::StageClearGains(8), (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 2}));
}
}  // namespace
