/*
 * Tests interpolation between two positions seen as arrows from the origin: the direction turns by
 * a share of the angle while the length changes linearly. General cases check angle, length and
 * plane separately. The rest cover inputs where the two vectors define no plane to turn in: a zero
 * vector, equal directions and opposite ones.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/math/Vec.h"

namespace engine {
namespace {

using testutil::Near;

TEST(SlerpPositions, DirectionByAngleLengthLinearly) {
  const Vec3 r = SlerpPositions({1, 0, 0}, {0, 2, 0}, 0.5f);
  EXPECT_NEAR(Length(r), 1.5f, 1e-5f);
  EXPECT_TRUE(Near(glm::normalize(r), Vec3(1, 1, 0) / std::sqrt(2.0f)));
  // A third of 90 degrees is 30, or Pi / 6, and the length is 1 + (4 - 1) / 3 = 2.
  const Vec3 q = SlerpPositions({1, 0, 0}, {0, 0, 4}, 1.0f / 3.0f);
  EXPECT_NEAR(Length(q), 2.0f, 1e-5f);
  EXPECT_TRUE(Near(glm::normalize(q), {std::cos(Pi / 6), 0, std::sin(Pi / 6)}));
}

TEST(SlerpPositions, EndsAreExactAndTIsClamped) {
  const Vec3 a(3, -1, 2), b(-1, 4, 0.5f);
  EXPECT_TRUE(Near(SlerpPositions(a, b, 0), a));
  EXPECT_TRUE(Near(SlerpPositions(a, b, 1), b, 1e-5f));
  EXPECT_TRUE(Near(SlerpPositions(a, b, -2), a));
  EXPECT_TRUE(Near(SlerpPositions(a, b, 3), b, 1e-5f));
}

TEST(SlerpPositions, PathStaysInThePlaneOfBothVectors) {
  const Vec3 a(3, -1, 2), b(-1, 4, 0.5f);
  const Vec3 n = glm::normalize(Cross(a, b));
  // Samples t at about 0.1, 0.3, 0.5, 0.7 and 0.9, all strictly between the ends.
  for (float t = 0.1f; t < 1.0f; t += 0.2f) {
    const Vec3 p = SlerpPositions(a, b, t);
    EXPECT_NEAR(Dot(p, n), 0.0f, 1e-4f) << t;
    EXPECT_NEAR(Length(p), MixUnclamped(Length(a), Length(b), t), 1e-4f) << t;
  }
}

// A zero vector has no direction, and normalising it would give NaN, so the plain mix is expected
// instead.
TEST(SlerpPositions, ZeroVectorFallsBackToLinear) {
  struct Case {
    Vec3 a, b;
  } cases[] = {{{0, 0, 0}, {2, 4, 6}}, {{2, 4, 6}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  for (const auto& c : cases) {
    const Vec3 r = SlerpPositions(c.a, c.b, 0.25f);
    EXPECT_TRUE(Near(r, MixUnclamped(c.a, c.b, 0.25f)));
  }
}

TEST(SlerpPositions, SameDirectionOnlyChangesLength) {
  EXPECT_TRUE(Near(SlerpPositions({0, 1, 0}, {0, 3, 0}, 0.5f), {0, 2, 0}));
}

// Opposite vectors have a zero cross product, so the turning axis must be picked some other way.
// The checks accept any axis square to a.
TEST(SlerpPositions, OppositeDirectionsTurnAboutAnAxisOrthogonalToA) {
  const Vec3 cases[] = {{1, 0, 0}, {0, 0, 2}, {0, -3, 0}, {1, 2, -2}};
  for (Vec3 a : cases) {
    SCOPED_TRACE(testing::Message() << "a " << a.x << " " << a.y << " " << a.z);
    const Vec3 b = -a * 3.0f;
    const Vec3 mid = SlerpPositions(a, b, 0.5f);
    EXPECT_FALSE(std::isnan(mid.x) || std::isnan(mid.y) || std::isnan(mid.z));
    // The lengths are |a| and 3|a|, which average to 2|a|.
    EXPECT_NEAR(Length(mid), 2.0f * Length(a), 1e-4f);
    EXPECT_NEAR(Dot(mid, a), 0.0f, 1e-4f);  // half way round a half turn is square to a
    const Vec3 quarter = SlerpPositions(a, b, 0.25f);
    EXPECT_NEAR(Angle(a, quarter), 45.0f, 1e-2f);
    EXPECT_TRUE(Near(SlerpPositions(a, b, 1.0f), b, 1e-4f));
  }
}

// For vectors along x, staying in the XY plane means the chosen axis must be z, in either
// direction.
TEST(SlerpPositions, OppositeDirectionsInTheXYPlaneStayInIt) {
  const Vec3 mid = SlerpPositions({2, 0, 0}, {-2, 0, 0}, 0.5f);
  EXPECT_NEAR(mid.z, 0.0f, 1e-5f);
  EXPECT_NEAR(Length(mid), 2.0f, 1e-5f);
}

TEST(SlerpPositions, UnclampedContinuesAlongTheArc) {
  // Twice the 90 degree arc is 180, and both lengths are 1, so the length stays 1.
  const Vec3 r = SlerpPositionsUnclamped({1, 0, 0}, {0, 1, 0}, 2.0f);
  EXPECT_TRUE(Near(r, {-1, 0, 0}, 1e-5f));
}

}  // namespace
}  // namespace engine
