// The stored texts' integers read as the general parser reads them, on the short plain
// forms read digit by digit and on every other form.
#include <gtest/gtest.h>

#include <string>

#include "data/SaveText.h"
#include "platform/formats/Numbers.h"

namespace {

TEST(SaveText, IntReadsAsTheGeneralParser) {
  const char* texts[] = {"0",          "7",          "-0",          "-12",         "007",       "123456789",
                         "-123456789", "999999999",  "1234567890",  "2147483647",  "-2147483648",
                         "2147483648", "-2147483649", "99999999999", "",            "-",         "+5",
                         " 5",         "12 ",        "1a",          "a1",          "--1",       "1-",
                         "1.0",        "\xB1",       "12\xFF",      "-\x80"};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    EXPECT_EQ(savetext::Int(t), engine::ParseInt(t));
  }
  EXPECT_EQ(savetext::Int("-123456789"), -123456789);
  EXPECT_EQ(savetext::Int("007"), 7);
  EXPECT_FALSE(savetext::Int("1a").has_value());
}

}  // namespace
