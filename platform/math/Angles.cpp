/*
 * Measures angles between vectors and does arithmetic on degrees. The vector forms share
 * AngleFromDot and take their sign from a cross product; the circular forms build on AngleDelta.
 */
#include "platform/math/Angles.h"

#include <cmath>

#include "platform/math/Scalar.h"

namespace engine {

namespace {
// A finger on a dial's centre gives a zero vector; its angle must read 0, not NaN.
constexpr float kMinSqrLength = 1e-15f;

float AngleFromDot(float dot, float sqrU, float sqrV) {
  if (sqrU < kMinSqrLength || sqrV < kMinSqrLength) return 0.0f;
  // Rounding can push the ratio just past 1, where acos would give NaN.
  const float c = Clamp(dot / std::sqrt(sqrU * sqrV), -1.0f, 1.0f);
  return std::acos(c) * RadToDeg;
}
}  // namespace

float Angle(Vec2 u, Vec2 v) { return AngleFromDot(Dot(u, v), SqrLength(u), SqrLength(v)); }
float Angle(Vec3 u, Vec3 v) { return AngleFromDot(Dot(u, v), SqrLength(u), SqrLength(v)); }

float SignedAngleZ(Vec2 u, Vec2 v) { return Angle(u, v) * Sign(u.x * v.y - u.y * v.x); }
float SignedAngleZ(Vec3 u, Vec3 v) { return Angle(u, v) * Sign(u.x * v.y - u.y * v.x); }

float SignedAngle(Vec3 u, Vec3 v, Vec3 axis) { return Angle(u, v) * Sign(Dot(axis, Cross(u, v))); }

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly half a turn stays
// +180.
float AngleDelta(float a, float b) {
  float d = Wrap(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float WrapDegrees(float deg) { return Wrap(deg, 360.0f); }

float StepTowardsAngle(float current, float target, float maxDelta) {
  const float delta = AngleDelta(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return StepTowards(current, current + delta, maxDelta);
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float MixAngle(float a, float b, float t) { return a + AngleDelta(a, b) * Saturate(t); }

}  // namespace engine
