/*
 * Checks colours as floats and as bytes: the named constants, conversion both ways, mixing,
 * comparison and HSV. Byte conversion must lose nothing on a round trip, while float results are
 * compared with a small tolerance.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(Color, NamedColors) {
  EXPECT_EQ(Color::White, Color(1, 1, 1, 1));
  EXPECT_EQ(Color::Black, Color(0, 0, 0, 1));
  EXPECT_EQ(Color::Clear.a, 0.0f);
  EXPECT_EQ(Color(), Color::Black);  // default is opaque black
  EXPECT_EQ(ToRgba8(Color::Yellow), (Rgba8{255, 235, 4, 255}));
}

TEST(Color, EveryByteSurvivesTheRoundTrip) {
  for (int v = 0; v < 256; ++v) {
    const auto b = static_cast<std::uint8_t>(v);
    // Green runs against red, so swapped channels would show.
    const Rgba8 in{b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2)};
    ASSERT_EQ(ToRgba8(ToColor(in)), in) << v;
  }
}

TEST(Color, ToRgba8ClampsAndRounds) {
  EXPECT_EQ(ToRgba8(Color(-0.5f, 1.5f, 0.5f, 2.0f)), (Rgba8{0, 255, 128, 255}));  // 127.5 -> 128 (even)
  EXPECT_EQ(ToRgba8(Color(0.1f, 0.2f, 0.3f, 0.4f)), (Rgba8{26, 51, 76, 102}));
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(ToRgba8(Color(2.5f / 255.0f, 3.5f / 255.0f, 0.0f, 1.0f)).r, 2);
  EXPECT_EQ(ToRgba8(Color(2.5f / 255.0f, 3.5f / 255.0f, 0.0f, 1.0f)).g, 4);
}

TEST(Color, ArithmeticMixAndEquality) {
  const Color a(0.2f, 0.4f, 0.6f, 1.0f), b(1.0f, 0.0f, 0.2f, 0.0f);
  EXPECT_TRUE(ColorEqual(Mix(a, b, 0.5f), Color(0.6f, 0.2f, 0.4f, 0.5f)));
  EXPECT_TRUE(ColorEqual(Mix(a, b, 3.0f), b));
  // Unlike Mix, this goes past the ends: red is 0.2 - (1.0 - 0.2) = -0.6.
  EXPECT_TRUE(ColorEqual(MixUnclamped(a, b, -1.0f), Color(-0.6f, 0.8f, 1.0f, 2.0f)));
  EXPECT_TRUE(ColorEqual(a * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f)));
  EXPECT_TRUE(ColorEqual(a, Color(0.2f + 1e-6f, 0.4f, 0.6f, 1.0f)));
  EXPECT_FALSE(ColorEqual(a, Color(0.2f + 1e-4f, 0.4f, 0.6f, 1.0f)));
}

TEST(Color, HsvRoundTrip) {
  struct Case {
    Color rgb;
    // Hue is a fraction of a full turn, so 11/12 is 330 degrees. Gray has no hue and reads as 0.
    Vec3 hsv;
  } cases[] = {
      {Color::Red, {0, 1, 1}},           {Color::Green, {1.0f / 3, 1, 1}}, {Color::Blue, {2.0f / 3, 1, 1}},
      {Color(0.5f, 0.25f, 0.25f), {0, 0.5f, 0.5f}}, {Color::Gray, {0, 0, 0.5f}}, {Color(1, 0, 0.5f), {11.0f / 12, 1, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(testutil::Near(ToHsv(c.rgb), c.hsv, 1e-5f));
    EXPECT_TRUE(ColorEqual(FromHsv(c.hsv.x, c.hsv.y, c.hsv.z), c.rgb));
  }
}

}  // namespace
}  // namespace engine
