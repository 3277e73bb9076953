/*
 * Checks number parsing and formatting in both directions. The parsers take the whole text or give
 * an empty optional: blanks around a number are allowed, while leftovers, blanks inside and values
 * out of range are not. The formatters write the shortest text, which the last test feeds back
 * through the matching parser to get the same bits, so the two halves must agree on exponents,
 * infinities and the sign of zero.
 */
#include "platform/formats/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using engine::FormatDouble;
using engine::FormatFloat;
using engine::ParseDouble;
using engine::ParseFloat;
using engine::ParseInt;
using engine::ParseInt64;

TEST(Numbers, ParseIntAcceptsSignDigitsAndSurroundingBlanksOnly) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0},
      {" 12 ", 12},
      {"\t\r\n12\v\f", 12},
      {"+3", 3},
      {"-3", -3},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"12a", std::nullopt},
      {"1,000", std::nullopt},
      {"\xef\xbc\x91", std::nullopt},  // full-width digit one
  };
  // The quotes in the message make leading and trailing blanks visible when a row fails.
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, ParseInt64CoversTheWiderRange) {
  EXPECT_EQ(ParseInt64("2147483648"), 2147483648LL);
  // Both ends of the range are read with a blank beside them, and one step past either end gives
  // nothing, not a clamped value.
  EXPECT_EQ(ParseInt64(" 9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ParseInt64("-9223372036854775808 "), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInt64("-9223372036854775809"), std::nullopt);
  EXPECT_EQ(ParseInt64("1 0"), std::nullopt);
}

TEST(Numbers, ParseFloatInTheInvariantCulture) {
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"1.5", 1.5f},          {" -0.25 ", -0.25f},     {"+.5", 0.5f},
      {"5.", 5.0f},           {"1e3", 1000.0f},        {"1E-2", 0.01f},
      {"2.5e+1", 25.0f},      {"0.1", 0.1f},           {"3.4028235e38", FLT_MAX},
      {"1e-50", 0.0f},  // too small for a float: zero
      {"1e39", std::nullopt}, {"-1e39", std::nullopt}, {"", std::nullopt},
      {" ", std::nullopt},    {".", std::nullopt},     {"-", std::nullopt},
      {"e5", std::nullopt},   {"1e", std::nullopt},    {"1e+", std::nullopt},
      {"1,5", std::nullopt},  {"1.5f", std::nullopt},  {"0x1p3", std::nullopt},
      {"1 .5", std::nullopt}, {"--1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
  // Minus zero equals zero under ==, so only the sign bit can show that the sign survived. The
  // next text is too small for a float and becomes zero, yet keeps its sign as well.
  EXPECT_TRUE(std::signbit(*ParseFloat("-0")));
  EXPECT_TRUE(std::signbit(*ParseFloat("-1e-60")));
  EXPECT_EQ(ParseFloat("Infinity"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
}

TEST(Numbers, ParseFloatRoundsTheTextOnceAndCorrectly) {
  // Going through double would give the neighbouring float for these.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*ParseFloat("7.038531e-26")), 0x15ae43fdu);
  // The midpoint between 1 and the next float is 1 + 2^-24 = 1.000000059604644775390625, and this
  // text lies about 1e-19 above it. A double cannot hold that excess and would land on the
  // midpoint, which then rounds to the even neighbour, 1; one direct rounding goes up.
  EXPECT_EQ(ParseFloat("1.00000005960464477550"), std::nextafter(1.0f, 2.0f));
}

TEST(Numbers, FormatFloatIsShortestAndReadsBack) {
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(1.0f), "1");
  EXPECT_EQ(FormatFloat(1e-7f), "1e-07");
  EXPECT_EQ(FormatFloat(-0.0f), "-0");
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  // The list takes in the largest float, the smallest subnormal one, both infinities and 2^24, the
  // point from which floats no longer hold every integer.
  const float floats[] = {0.1f,
                          1e-7f,
                          3.4e38f,
                          FLT_MAX,
                          FLT_TRUE_MIN,
                          -0.0f,
                          7.038531e-26f,
                          16777216.0f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (float v : floats) {
    auto r = ParseFloat(FormatFloat(v));
    ASSERT_TRUE(r) << FormatFloat(v);
    // Comparing bits catches a lost minus sign or a last-place error that a tolerance would let
    // through.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*r), std::bit_cast<std::uint32_t>(v)) << FormatFloat(v);
  }
  const double doubles[] = {0.1, 1e300, DBL_MAX, 5e-324, -0.0, 1.0 / 3.0};
  for (double v : doubles) {
    auto r = ParseDouble(FormatDouble(v));
    ASSERT_TRUE(r) << FormatDouble(v);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(v)) << FormatDouble(v);
  }
  // NaN has many bit patterns, so it only has to come back as some NaN.
  EXPECT_TRUE(std::isnan(*ParseFloat(FormatFloat(std::numeric_limits<float>::quiet_NaN()))));
}

}  // namespace
