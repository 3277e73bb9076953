#pragma once
// Euler angles in degrees: z (roll) first, then x (pitch), then y (yaw), so
// Euler(x, y, z) = AxisAngle(+y, y) * AxisAngle(+x, x) * AxisAngle(+z, z).
#include "platform/math/Quat.h"

namespace engine {

Quat Euler(Vec3 deg);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

// Reads the angles back with each in [0, 360). Pitch comes back in [0, 90] or [270, 360),
// so Euler(120, 0, 0) reads as (60, 180, 180). At pitch +-90 yaw and roll
// share one axis; the turn is read as yaw and the roll as (nearly) 0.
Vec3 ToEuler(Quat q);

}  // namespace engine
