// The development start of a bonus stage as the executable reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {
using app::ParseOptions;

// Values are checked as text as well as by range: "3x" starts with a valid digit yet is refused,
// and the message quotes the argument exactly as typed.
TEST(MiniGameOptionTest, BonusStagesZeroToSevenOthersAUsageErrorNamingTheOption) {
  for (const char* arg : {"0", "3", "7"}) {
    SCOPED_TRACE(arg);
    auto p = ParseOptions({"--minigame", arg});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.miniGame, std::stoi(arg));
  }
  for (const char* bad : {"8", "-1", "", "3x"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseOptions({"--minigame", bad}).error, std::string("--minigame needs a bonus stage 0 to 7, not '") + bad + "'");
  }
  // Here the value is missing altogether, unlike the empty string above, so just the presence of
  // an error is checked.
  EXPECT_NE(ParseOptions({"--minigame"}).error, "");
}

TEST(MiniGameOptionTest, ReplacesTheTitleAsTheOtherStartsDoSoOnlyOne) {
  const std::vector<std::vector<std::string>> others = {
      {"--field", "1"}, {"--extra-stages", "1"}, {"--stage-clear", "1"}, {"--minigame-result", "10"}, {"--download-screen"}};
  for (const auto& other : others) {
    SCOPED_TRACE(other[0]);
    // Stage 2 is valid by itself, so the expected error comes from the second start option
    // appended behind it.
    std::vector<std::string> args = {"--minigame", "2"};
    args.insert(args.end(), other.begin(), other.end());
    EXPECT_EQ(ParseOptions(args).error, "--minigame replaces the title as the other start options do; give one");
  }
}
}  // namespace
