/*
 * Checks the angle helpers, in degrees, mostly against small tables of inputs and expected
 * results. The cases lean on the places where float maths goes wrong: zero vectors, cosines just
 * outside -1 to 1, half turns and values next to 0 or 360. The later tests cover turns between
 * plain angles, which must take the short way round.
 */
#include "platform/math/Angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"

namespace engine {
namespace {

// Zero vectors give 0 instead of the NaN that dividing by their length would bring. The 1e-8
// vector counts as zero too, although its true angle to the y axis is about 55.
TEST(Angles, UnsignedAngleBetweenVectors) {
  struct Case {
    Vec3 u, v;
    float deg;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},     {{1, 0, 0}, {-1, 0, 0}, 180}, {{2, 0, 0}, {5, 0, 0}, 0},
      {{1, 0, 0}, {1, 1, 0}, 45},     {{0, 3, 0}, {0, -1, 1}, 135}, {{1, 1, 1}, {1, 1, 1}, 0},
      {{0, 0, 0}, {1, 0, 0}, 0},      {{1, 0, 0}, {0, 0, 0}, 0},    {{1e-8f, 1e-8f, 1e-8f}, {0, 1, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "u " << c.u.x << " " << c.u.y << " " << c.u.z);
    const float a = Angle(c.u, c.v);
    EXPECT_FALSE(std::isnan(a));
    EXPECT_NEAR(a, c.deg, 1e-3f);
  }
}

TEST(Angles, NearlyParallelVectorsNeverGiveNaN) {
  // For these the float cosine rounds to just above 1.
  struct Case {
    Vec3 u;
    float scale;
  } cases[] = {
      {{-1.61610985f, -3.7345295f, 3.70439053f}, 0.590963006f},
      {{-5.91095495f, -1.13094234f, 7.56234932f}, 5.50845575f},
  };
  for (const auto& c : cases) {
    // acos of a value above 1 is NaN, so the cosine has to be limited first; that makes the result
    // exactly 0.
    const float a = Angle(c.u, c.u * c.scale);
    EXPECT_FALSE(std::isnan(a));
    EXPECT_EQ(a, 0.0f);
  }
  EXPECT_FALSE(std::isnan(Angle(Vec2(0.3f, 0.9f), Vec2(-0.6f, -1.8f))));
}

TEST(Angles, ZeroVectorIn2DGivesZero) {
  EXPECT_EQ(Angle(Vec2(0, 0), Vec2(1, 0)), 0.0f);
  EXPECT_NEAR(Angle(Vec2(1, 0), Vec2(0, -2)), 90.0f, 1e-4f);
}

TEST(Angles, SignedAngleZFollowsTheTurnInTheScreenPlane) {
  struct Case {
    Vec2 u, v;
    float deg;
  } cases[] = {
      {{1, 0}, {0, 1}, 90},  {{1, 0}, {0, -1}, -90}, {{0, 1}, {-1, 1}, 45},
      {{1, 0}, {1, 0}, 0},   {{1, 0}, {-1, 0}, 180}, {{0, 0}, {1, 0}, 0},
      {{-1, -1}, {1, -1}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "u " << c.u.x << " " << c.u.y << " v " << c.v.x << " " << c.v.y);
    EXPECT_NEAR(SignedAngleZ(c.u, c.v), c.deg, 1e-3f);
    // With z = 5 on both, the vectors lean together, so the size must match the 3D angle and not
    // the table: for the first case about 15.9, not 90. Only the sign comes from the table.
    EXPECT_NEAR(SignedAngleZ(Vec3(c.u, 5.0f), Vec3(c.v, 5.0f)), Angle(Vec3(c.u, 5.0f), Vec3(c.v, 5.0f)) * (c.deg < 0 ? -1.0f : 1.0f), 1e-3f);
  }
}

TEST(Angles, SignedAngleAboutAnAxis) {
  EXPECT_NEAR(SignedAngle(axis::Forward, axis::Right, axis::Up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(axis::Forward, -axis::Right, axis::Up), -90.0f, 1e-4f);
}

// From 10 to 350 is 340, or -20 the short way. The exact half turns here come out as +180.
TEST(Angles, AngleDeltaIsTheShortestTurn) {
  struct Case {
    float a, b, d;
  } cases[] = {
      {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 90, 90},   {0, 270, -90},
      {0, 540, 180},  {-720, 30, 30}, {45, 45, 0},  {179, -179, 2}, {1080.5f, 0, -0.5f},
  };
  for (const auto& c : cases) {
    const float d = AngleDelta(c.a, c.b);
    EXPECT_NEAR(d, c.d, 1e-3f) << c.a << " -> " << c.b;
    EXPECT_GE(d, -180.0f);
    EXPECT_LE(d, 180.0f);
  }
}

TEST(Angles, WrapDegreesStaysInHalfOpenRange) {
  struct Case {
    float in, out;
  } cases[] = {{-1, 359}, {725, 5}, {360, 0}, {0, 0}, {-360, 0}, {359.5f, 359.5f}, {-1e-7f, 0}};
  for (const auto& c : cases) {
    const float w = WrapDegrees(c.in);
    // For -1e-7, adding 360 rounds to exactly 360 in float, which is outside the range, so the
    // result must be 0.
    EXPECT_NEAR(w, c.out, 1e-4f) << c.in;
    EXPECT_LT(w, 360.0f) << c.in;
    // Also rejects negative zero, which compares equal to 0.
    EXPECT_FALSE(std::signbit(w)) << c.in;
  }
}

TEST(Angles, StepTowardsAngleGoesTheShortWayAndLands) {
  EXPECT_NEAR(StepTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  EXPECT_NEAR(StepTowardsAngle(10, 350, 5), 5.0f, 1e-4f);
  // The step of 30 exceeds the 20 left, so it lands on the target as given, 10 and not 370.
  EXPECT_EQ(StepTowardsAngle(350, 10, 30), 10.0f);
  EXPECT_NEAR(MixAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  // The fraction is limited to 1, and the result is not wrapped: 350 + 20 = 370.
  EXPECT_NEAR(MixAngle(350, 10, 2.0f), 370.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
