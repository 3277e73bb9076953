#pragma once
// Rotations as unit quaternions. Angles in degrees; in the left-handed world a positive
// turn is clockwise seen from the axis tip: +90 about +y turns +z onto +x.
#include <glm/gtc/quaternion.hpp>

#include "platform/math/Vec.h"

namespace engine {

using Quat = glm::quat;

inline constexpr Quat QuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};  // glm order: w first

// Builds from components in x, y, z, w order, the order content and saves write them in.
inline Quat QuatXYZW(float x, float y, float z, float w) { return Quat(w, x, y, z); }

inline float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Equal only when nearly identical: q and -q are the same rotation but compare unequal.
inline bool QuatEqual(Quat a, Quat b) { return Dot(a, b) > 1.0f - 1e-6f; }

Quat Normalize(Quat q);
Quat Inverse(Quat q);

// Rotation of deg about axis (need not be unit); identity for a zero axis.
Quat AxisAngle(Vec3 axis, float deg);

// Rotation turning +z onto forward, with its up as close to `up` as possible. Identity for
// a zero forward; a forward parallel to up turns the shortest way from +z.
Quat LookAlong(Vec3 forward, Vec3 up = axis::Up);

// Shortest rotation turning from's direction onto to's; opposite vectors turn 180 degrees
// about an axis orthogonal to from. Identity when either is zero.
Quat TurnFromTo(Vec3 from, Vec3 to);

// Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);

// Angle in [0, 180] of the rotation taking a to b; 0 when they are QuatEqual.
float Angle(Quat a, Quat b);

// Turns from towards to by at most maxDeg.
Quat TurnTowards(Quat from, Quat to, float maxDeg);

inline Vec3 Rotate(Quat q, Vec3 v) { return q * v; }
inline Vec3 Forward(Quat q) { return q * axis::Forward; }
inline Vec3 Right(Quat q) { return q * axis::Right; }
inline Vec3 Up(Quat q) { return q * axis::Up; }

}  // namespace engine
