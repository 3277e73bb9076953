/*
 * Pins the exact integer results of rounding, shifting and overflowing arithmetic, above all for
 * inputs where a plain C++ cast, shift or signed sum would be undefined. The run-time tests walk
 * tables of input and expected output and print the failing input. The static_asserts repeat some
 * of the shift and wrap cases during compilation, so a break there stops the build before a test
 * runs.
 */
#include "platform/math/IntRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// 2147483648.0f is 2^31, one above INT_MAX, so it saturates, while -2^31 is INT_MIN itself and
// converts exactly. NaN has no nearest integer and must give 0.
TEST(IntRules, TruncToIntGoesTowardZeroAndSaturates) {
  struct Case {
    float in;
    int out;
  } cases[] = {
      {2.7f, 2},   {-2.7f, -2}, {-0.5f, 0}, {0.999f, 0}, {-1.0f, -1},
      {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {2147483648.0f, INT_MAX}, {-2147483648.0f, INT_MIN},
      {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncToInt(c.in), c.out) << c.in;
}

// Adding 0.5 and flooring would fail here: 0.49999997f + 0.5f rounds up to 1.0f, and 8388609 (2^23
// + 1) has no room for a fraction, so the sum would round to 8388610.
TEST(IntRules, RoundEvenSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float in, out;
  } cases[] = {
      {0.5f, 0},  {1.5f, 2},  {2.5f, 2},  {3.5f, 4},   {-0.5f, 0},  {-1.5f, -2}, {-2.5f, -2},
      {0.49999997f, 0}, {0.50000006f, 1}, {2.5000002f, 3}, {-2.4999998f, -2}, {1.2f, 1}, {-1.7f, -2},
      {8388609.0f, 8388609.0f}, {16777216.0f, 16777216.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundEven(c.in), c.out) << c.in;
    EXPECT_EQ(RoundEvenToInt(c.in), static_cast<int>(c.out)) << c.in;
    EXPECT_EQ(RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  EXPECT_EQ(RoundEven(2.5), 2.0);
  EXPECT_EQ(RoundEven(-3.5), -4.0);
}

// Negative zero compares equal to zero, so the table above cannot see a lost sign; signbit can.
TEST(IntRules, RoundEvenKeepsTheSignOfSmallNegatives) {
  EXPECT_TRUE(std::signbit(RoundEven(-0.5f)));
  EXPECT_TRUE(std::signbit(RoundEven(-0.3f)));
  EXPECT_FALSE(std::signbit(RoundEven(0.5f)));
}

TEST(IntRules, FloorAndCeilToInt) {
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  EXPECT_EQ(FloorToInt(2.999f), 2);
  EXPECT_EQ(FloorToInt(-3.0f), -3);
  EXPECT_EQ(CeilToInt(-0.5f), 0);
  EXPECT_EQ(CeilToInt(2.001f), 3);
  EXPECT_EQ(CeilToInt(4.0f), 4);
}

// Only the low five bits of the count matter: 33 acts as 1, -1 as 31, and 65 as 1, which takes 6
// to 12 and 3.
TEST(IntRules, ShiftCountIsTakenModulo32) {
  struct Case {
    int x, n, shl, shr;
  } cases[] = {
      {1, 0, 1, 1},           {1, 31, INT_MIN, 0},    {1, 32, 1, 1},       {1, 33, 2, 0},
      {-8, 1, -16, -4},       {-1, 33, -2, -1},       {-8, 32, -8, -8},    {0x40000000, 1, INT_MIN, 0x20000000},
      {1, -1, INT_MIN, 0},    {INT_MIN, 31, 0, -1},   {6, 65, 12, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shl32(c.x, c.n), c.shl) << c.x << " << " << c.n;
    EXPECT_EQ(Shr32(c.x, c.n), c.shr) << c.x << " >> " << c.n;
  }
}

// Constant evaluation rejects an out-of-range shift, so an unmasked count cannot pass here
// the way it can at run time on hardware that masks anyway.
static_assert(Shl32(1, 32) == 1 && Shl32(1, 33) == 2 && Shr32(-8, 33) == -4);
static_assert(Shl32(1u, 32) == 1u && Shr32(0x80000000u, 63) == 1u);
static_assert(MulWrap(0x10000, 0x10000) == 0 && AddWrap(0x7FFFFFFF, 1) == INT_MIN);

TEST(IntRules, UnsignedShiftsAreLogical) {
  EXPECT_EQ(Shr32(0x80000000u, 31), 1u);
  // 36 modulo 32 is 4, and zeros rather than copies of the top bit come in from the left.
  EXPECT_EQ(Shr32(0xFFFFFFFFu, 36), 0x0FFFFFFFu);
  EXPECT_EQ(Shl32(0x80000001u, 33), 2u);
}

TEST(IntRules, ArithmeticWrapsAt32Bits) {
  EXPECT_EQ(AddWrap(INT_MAX, 1), INT_MIN);
  EXPECT_EQ(SubWrap(INT_MIN, 1), INT_MAX);
  EXPECT_EQ(MulWrap(0x10000, 0x10000), 0);
  EXPECT_EQ(MulWrap(-7, 3), -21);
  // The expected value is multiplied as unsigned, where overflow wraps modulo 2^32 by definition;
  // the signed product would be undefined.
  EXPECT_EQ(MulWrap(16777619, 1000003), static_cast<int>(16777619u * 1000003u));
}

}  // namespace
}  // namespace engine
