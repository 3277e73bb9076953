#include "platform/math/Scalar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Frame counts in the game rest on single-precision sums: 40 steps of 0.025 stay below 1,
// so a fade of that speed takes 41 frames. Excess precision or fast math would break it.
TEST(Scalar, FloatAccumulationStaysSinglePrecision) {
  volatile float step = 0.025f;
  float sum = 0.0f;
  int frames = 0;
  while (sum < 1.0f) {
    sum += step;
    ++frames;
  }
  EXPECT_EQ(frames, 41);
}

TEST(Scalar, MixClampsAndUnclampedExtrapolates) {
  EXPECT_EQ(Mix(2, 4, 0.5f), 3.0f);
  EXPECT_EQ(Mix(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mix(2, 4, -1.0f), 2.0f);
  EXPECT_EQ(MixUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(MixUnclamped(2, 4, -1.0f), 0.0f);
  EXPECT_EQ(Mix(4, 2, 0.25f), 3.5f);
}

TEST(Scalar, UnmixInvertsMixAndClamps) {
  struct Case {
    float a, b, v, t;
  } cases[] = {{2, 4, 3, 0.5f}, {2, 4, 5, 1}, {2, 4, 0, 0}, {4, 2, 3.5f, 0.25f}, {3, 3, 3, 0}, {3, 3, 10, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Unmix(c.a, c.b, c.v), c.t) << c.a << " " << c.b << " " << c.v;
}

TEST(Scalar, SmoothEasesBetweenEnds) {
  EXPECT_EQ(Smooth(0, 10, 0), 0.0f);
  EXPECT_EQ(Smooth(0, 10, 1), 10.0f);
  EXPECT_FLOAT_EQ(Smooth(0, 10, 0.5f), 5.0f);
  EXPECT_FLOAT_EQ(Smooth(0, 10, 0.25f), 1.5625f);  // 3t^2 - 2t^3, slower than linear at the start
  EXPECT_FLOAT_EQ(Smooth(10, 20, 0.75f), 18.4375f);
  EXPECT_EQ(Smooth(0, 10, 7), 10.0f);
  EXPECT_EQ(Smooth(0, 10, -3), 0.0f);
}

TEST(Scalar, WrapAndBounce) {
  struct Case {
    float t, len, wrap, bounce;
  } cases[] = {
      {0.5f, 2, 0.5f, 0.5f}, {3, 2, 1, 1}, {5, 2, 1, 1},       {4, 2, 0, 0},
      {-0.5f, 2, 1.5f, 0.5f}, {2, 2, 0, 2}, {7.5f, 3, 1.5f, 1.5f}, {-3, 2, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Wrap(c.t, c.len), c.wrap) << c.t << " " << c.len;
    EXPECT_FLOAT_EQ(Bounce(c.t, c.len), c.bounce) << c.t << " " << c.len;
  }
  // A hair below zero would round to the length itself; it must wrap to 0 instead.
  EXPECT_LT(Wrap(-1e-9f, 5.0f), 5.0f);
}

TEST(Scalar, StepTowardsNeverOvershoots) {
  EXPECT_EQ(StepTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(StepTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(StepTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(StepTowards(5, 5, 1), 5.0f);
}

TEST(Scalar, ClampSaturateSign) {
  EXPECT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_EQ(Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Saturate(1.5f), 1.0f);
  EXPECT_EQ(Saturate(0.25f), 0.25f);
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-2.0f), -1.0f);
}

TEST(Scalar, ApproximatelyUsesARelativeTolerance) {
  struct Case {
    float a, b;
    bool same;
  } cases[] = {
      {1, 1, true},          {1, 1.0000001f, true},  {1, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 2, false}, {0, 0, true},         {0, 1e-44f, true},     {0, 1e-30f, false},
      {-1, 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Approximately(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

}  // namespace
}  // namespace engine
