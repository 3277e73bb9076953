#pragma once
// Angles between vectors and arithmetic on angles, all in degrees.
#include "platform/math/Vec.h"

namespace engine {

// Unsigned angle in [0, 180]; 0 when either vector is (nearly) zero, never NaN.
float Angle(Vec2 u, Vec2 v);
float Angle(Vec3 u, Vec3 v);

// Angle from u to v, positive when the turn is counter-clockwise seen from -z (the cross
// product's z is positive or zero).
float SignedAngleZ(Vec2 u, Vec2 v);
float SignedAngleZ(Vec3 u, Vec3 v);
// Angle from u to v, signed by which side of the axis their cross product lies.
float SignedAngle(Vec3 u, Vec3 v, Vec3 axis);

// Shortest turn from a to b, in [-180, 180].
float AngleDelta(float a, float b);
// Degrees wrapped into [0, 360).
float WrapDegrees(float deg);
// Like StepTowards, but takes the shorter way round the circle.
float StepTowardsAngle(float current, float target, float maxDelta);
// Clamped interpolation along the shorter way round.
float MixAngle(float a, float b, float t);

}  // namespace engine
