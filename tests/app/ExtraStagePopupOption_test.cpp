// The development entry of the extra-stage pop-up as the executable reads it.
#include <gtest/gtest.h>

#include <string>

#include "app/Options.h"

namespace {
using app::ParseOptions;

// Feeds --extra-stages to the parser and checks that the zero-based numbers 0 to 8 come through as
// given and that other values, or --field beside it, give an error.
TEST(ExtraStagePopupOptionTest, StagesOneToNine) {
  for (const char* arg : {"0", "8"}) {
    SCOPED_TRACE(arg);
    auto p = ParseOptions({"--extra-stages", arg});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.extraStagePopup, std::stoi(arg));
  }
  EXPECT_FALSE(ParseOptions({}).options.extraStagePopup);
}

TEST(ExtraStagePopupOptionTest, AnythingElseIsAUsageError) {
  for (const char* bad : {"9", "-1", "", "1x", "x"}) {
    SCOPED_TRACE(bad);
    // rfind with position 0 matches only at the start, so the message may go on after this prefix.
    EXPECT_EQ(ParseOptions({"--extra-stages", bad}).error.rfind("--extra-stages needs a stage 0 to 8", 0), 0u);
  }
  EXPECT_EQ(ParseOptions({"--extra-stages", "1", "--field", "1"}).error,
            "--extra-stages and --field both replace the title; give one");
}

}  // namespace
