/*
 * Fixes the rotation conventions in degrees: which way a positive angle turns, which component
 * order is stored, and how directions become rotations and rotations are blended. Most checks
 * rotate a known axis and compare the resulting vector, so they hold whichever sign the quaternion
 * carries. Where two rotations are compared, SameRotation accepts q and -q alike, while QuatEqual
 * tells them apart. Zero vectors, parallel directions and half turns get cases of their own,
 * because the usual cross product or normalisation breaks down there.
 */
#include "platform/math/Quat.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using testutil::Near;
using testutil::SameRotation;

TEST(Quat, AxisAngleTurnsClockwiseLookingAlongTheAxis) {
  EXPECT_TRUE(Near(AxisAngle(axis::Up, 90) * axis::Forward, axis::Right));
  EXPECT_TRUE(Near(AxisAngle({0, 5, 0}, 90) * axis::Forward, axis::Right));  // axis length ignored
  EXPECT_TRUE(Near(AxisAngle(axis::Right, 90) * axis::Up, axis::Forward));
  EXPECT_TRUE(Near(AxisAngle(axis::Forward, 90) * axis::Up, -axis::Right));
  // A zero axis cannot be normalised; the result must be identity rather than NaN.
  EXPECT_TRUE(QuatEqual(AxisAngle(Vec3(0.0f), 45), QuatIdentity));
}

TEST(Quat, ForwardRightUpOfAYaw) {
  const Quat q = AxisAngle(axis::Up, 90);
  EXPECT_TRUE(Near(Forward(q), axis::Right));
  EXPECT_TRUE(Near(Right(q), -axis::Forward));
  EXPECT_TRUE(Near(Up(q), axis::Up));
}

// Four different values make any swap visible, such as w being taken first.
TEST(Quat, QuatXYZWTakesComponentsInStoredOrder) {
  const Quat q = QuatXYZW(0.1f, 0.2f, 0.3f, 0.9f);
  EXPECT_EQ(q.x, 0.1f);
  EXPECT_EQ(q.y, 0.2f);
  EXPECT_EQ(q.z, 0.3f);
  EXPECT_EQ(q.w, 0.9f);
}

TEST(Quat, EqualityKeepsNegatedQuaternionsUnequal) {
  const Quat q = AxisAngle({1, 2, 3}, 40);
  EXPECT_TRUE(QuatEqual(q, q));
  EXPECT_FALSE(QuatEqual(q, -q));  // same rotation, still unequal
  EXPECT_FALSE(QuatEqual(q, AxisAngle({1, 2, 3}, 41)));
  // The tolerance of QuatEqual lies between 0.01 degrees, which passes, and 1 degree, which does
  // not.
  EXPECT_TRUE(QuatEqual(q, AxisAngle({1, 2, 3}, 40.01f)));
}

TEST(Quat, AngleBetweenRotations) {
  EXPECT_NEAR(Angle(AxisAngle(axis::Up, 30), AxisAngle(axis::Up, 100)), 70.0f, 1e-3f);
  EXPECT_NEAR(Angle(QuatIdentity, AxisAngle(axis::Right, 180)), 180.0f, 1e-3f);
  // From 170 to -170 is 340 degrees one way and 20 the other; the smaller counts.
  EXPECT_NEAR(Angle(AxisAngle(axis::Up, 170), AxisAngle(axis::Up, -170)), 20.0f, 1e-3f);
  const Quat q = AxisAngle({1, 1, 0}, 33);
  // Exact zero is required, although acos of a dot product rounded just below 1 would give a small
  // angle.
  EXPECT_EQ(Angle(q, q), 0.0f);
  EXPECT_NEAR(Angle(q, -q), 0.0f, 1e-3f);
}

TEST(Quat, LookAlongPointsForwardAndKeepsUpClose) {
  // The inputs are mostly not unit length, and the last one points about 84 degrees upwards, close
  // to where world up stops defining a right vector.
  const Vec3 forwards[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, -0.5f, 3}, {0, 0.99f, 0.1f}};
  for (Vec3 f : forwards) {
    SCOPED_TRACE(testing::Message() << "forward " << f.x << " " << f.y << " " << f.z);
    const Quat q = LookAlong(f);
    const Vec3 fn = glm::normalize(f);
    EXPECT_TRUE(Near(Forward(q), fn));
    // Up lies in the plane of forward and world up, on the upper side, and the right
    // vector stays level.
    const Vec3 up = Up(q);
    EXPECT_NEAR(Dot(up, fn), 0.0f, 1e-5f);
    EXPECT_NEAR(Right(q).y, 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);
  }
}

TEST(Quat, LookAlongWithACustomUp) {
  const Quat q = LookAlong(axis::Right, -axis::Up);  // upside down, facing right
  EXPECT_TRUE(Near(Forward(q), axis::Right));
  EXPECT_TRUE(Near(Up(q), -axis::Up));
  // Right is up cross forward: -y cross +x gives +z, the forward axis.
  EXPECT_TRUE(Near(Right(q), axis::Forward));
}

// A zero forward has no direction, and a forward parallel to up makes their cross product zero.
// The roll is then arbitrary, so only the forward direction and unit length are checked.
TEST(Quat, LookAlongDegenerateInputsStayFinite) {
  EXPECT_TRUE(QuatEqual(LookAlong(Vec3(0.0f)), QuatIdentity));
  for (Vec3 f : {axis::Up, -axis::Up}) {
    const Quat q = LookAlong(f * 3.0f);  // forward parallel to up
    EXPECT_TRUE(Near(Forward(q), f));
    EXPECT_NEAR(Dot(q, q), 1.0f, 1e-5f);
  }
}

// The table covers equal, opposite and nearly opposite pairs. In the last case the vectors are
// about 0.006 degrees short of a half turn, so their cross product is tiny but not zero.
TEST(Quat, TurnFromToMapsOneDirectionOntoTheOther) {
  struct Case {
    Vec3 from, to;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 2}, {3, 0, 0}},   {{1, 2, 3}, {-3, 1, 0.5f}},
      {{1, 0, 0}, {1, 0, 0}},  {{1, 0, 0}, {-1, 0, 0}},  {{0, 1, 0}, {0, -5, 0}},
      {{0, 0, 1}, {0, 0, -1}}, {{1, 1, 0}, {-1, -1, 0}}, {{-1, 0, 0}, {1, 0.0001f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from.x << " " << c.from.y << " " << c.from.z << " to " << c.to.x
                                    << " " << c.to.y << " " << c.to.z);
    const Quat q = TurnFromTo(c.from, c.to);
    EXPECT_TRUE(Near(q * glm::normalize(c.from), glm::normalize(c.to), 2e-4f));
    // The turn is the shortest one: its angle is the angle between the vectors.
    const float between = std::acos(std::fmin(1.0f, std::fmax(-1.0f, Dot(glm::normalize(c.from), glm::normalize(c.to)))));
    // Rounding can push the dot of two unit vectors past 1, where acos gives NaN, hence the clamp.
    // One float step below 1 already reads as almost 0.02 degrees, which the tolerance just
    // admits.
    EXPECT_NEAR(Angle(QuatIdentity, q), between * RadToDeg, 2e-2f);
  }
}

TEST(Quat, TurnFromToOppositeTurnsAboutAnOrthogonalAxis) {
  const Vec3 from(0.3f, -0.4f, 0.5f);
  const Quat q = TurnFromTo(from, -from);
  const Vec3 turnAxis(q.x, q.y, q.z);
  // A half turn has w = cos(90) = 0, so x, y, z alone have unit length and are the axis itself.
  EXPECT_NEAR(Length(turnAxis), 1.0f, 1e-5f);
  EXPECT_NEAR(Dot(turnAxis, from), 0.0f, 1e-5f);
}

TEST(Quat, TurnFromToZeroIsIdentity) {
  EXPECT_TRUE(QuatEqual(TurnFromTo(Vec3(0.0f), axis::Up), QuatIdentity));
  EXPECT_TRUE(QuatEqual(TurnFromTo(axis::Up, Vec3(0.0f)), QuatIdentity));
}

TEST(Quat, SlerpTakesTheShorterArc) {
  const Quat a = QuatIdentity;
  const Quat b = AxisAngle(axis::Up, 90);
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), AxisAngle(axis::Up, 45)));
  // -b is the same rotation; the result must still pass through 45, not 135 degrees.
  EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), AxisAngle(axis::Up, 45)));
  // The short way from 170 to -170 crosses 180; averaging the two angles would give 0, facing the
  // opposite way.
  EXPECT_TRUE(SameRotation(Slerp(AxisAngle(axis::Up, 170), AxisAngle(axis::Up, -170), 0.5f), AxisAngle(axis::Up, 180)));
}

TEST(Quat, SlerpClampsButUnclampedExtrapolates) {
  const Quat a = AxisAngle(axis::Right, 10);
  const Quat b = AxisAngle(axis::Right, 50);
  EXPECT_TRUE(SameRotation(Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(Slerp(a, b, -1.0f), a));
  // The arc is 40 degrees long, so 1.5 reaches 10 + 60 = 70, whereas the clamped call with 2 stops
  // at 50.
  EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 1.5f), AxisAngle(axis::Right, 70)));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.25f), AxisAngle(axis::Right, 20)));
}

TEST(Quat, TurnTowardsStopsAtTheTarget) {
  const Quat from = QuatIdentity;
  const Quat to = AxisAngle(axis::Up, 90);
  EXPECT_NEAR(Angle(from, TurnTowards(from, to, 30)), 30.0f, 1e-2f);
  // A step of 120 exceeds the 90 degrees left, so it must land on the target and not swing past
  // it.
  EXPECT_TRUE(QuatEqual(TurnTowards(from, to, 120), to));
}

TEST(Quat, InverseUndoesTheRotation) {
  const Quat q = AxisAngle({2, -1, 0.5f}, 77);
  const Vec3 v(1, 2, 3);
  EXPECT_TRUE(Near(Inverse(q) * (q * v), v, 1e-5f));
}

}  // namespace
}  // namespace engine
