/*
 * Builds, inverts, compares and interpolates rotations. Degenerate input such as a zero axis or
 * direction falls back to identity, and results that could drift from unit length go through
 * Normalize.
 */
#include "platform/math/Quat.h"

#include <cmath>

#include "platform/math/Scalar.h"

namespace engine {

Quat Normalize(Quat q) {
  const float len = std::sqrt(Dot(q, q));
  if (len < 1e-12f) return QuatIdentity;
  return Quat(q.w / len, q.x / len, q.y / len, q.z / len);
}

Quat Inverse(Quat q) {
  const float len2 = Dot(q, q);
  if (len2 < 1e-24f) return QuatIdentity;
  // Dividing the conjugate by the squared length makes this correct for non-unit quaternions too.
  return Quat(q.w / len2, -q.x / len2, -q.y / len2, -q.z / len2);
}

Quat AxisAngle(Vec3 axis, float deg) {
  const float len = Length(axis);
  if (len < 1e-12f) return QuatIdentity;
  const float half = deg * DegToRad * 0.5f;
  // Dividing by len here normalizes the axis in the same step.
  const Vec3 v = axis * (std::sin(half) / len);
  return Quat(std::cos(half), v.x, v.y, v.z);
}

Quat TurnFromTo(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (SqrLength(a) == 0.0f || SqrLength(b) == 0.0f) return QuatIdentity;
  const float d = Dot(a, b);
  // For opposite vectors both 1 + d and the cross product approach zero, leaving no axis to
  // normalize.
  if (d < -1.0f + 1e-6f) {
    const Vec3 k = AnyOrthogonal(a);
    return Quat(0.0f, k.x, k.y, k.z);
  }
  // Half-way quaternion: (1 + cos, sin * axis) normalised is the rotation by the angle.
  const Vec3 c = Cross(a, b);
  return Normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

Quat LookAlong(Vec3 forward, Vec3 up) {
  const Vec3 f = Normalized(forward);
  if (SqrLength(f) == 0.0f) return QuatIdentity;
  Vec3 r = Cross(up, f);
  const float rLen = Length(r);
  // Forward parallel to up leaves no sideways direction to build the basis from.
  if (rLen < 1e-6f) return TurnFromTo(axis::Forward, f);
  r = r / rLen;
  const Vec3 u = Cross(f, r);
  // Columns are where the rotation sends +x, +y and +z.
  const glm::mat3 m(r, u, f);
  return Normalize(glm::quat_cast(m));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) { return Normalize(glm::slerp(a, b, t)); }

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Saturate(t)); }

float Angle(Quat a, Quat b) {
  const float d = Dot(a, b);
  if (QuatEqual(a, b)) return 0.0f;
  // The dot product is the cosine of half the angle; fabs makes q and -q count as one rotation.
  return std::acos(std::fmin(std::fabs(d), 1.0f)) * 2.0f * RadToDeg;
}

Quat TurnTowards(Quat from, Quat to, float maxDeg) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and maxDeg 30, t is 1/3; the cap at 1 prevents overshoot.
  return SlerpUnclamped(from, to, std::fmin(1.0f, maxDeg / angle));
}

}  // namespace engine
