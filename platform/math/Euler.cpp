#include "platform/math/Euler.h"

#include <cmath>

#include "platform/math/Angles.h"
#include "platform/math/Scalar.h"

namespace engine {

Quat Euler(Vec3 deg) {
  const Vec3 h = deg * (DegToRad * 0.5f);
  const Quat qx(std::cos(h.x), std::sin(h.x), 0.0f, 0.0f);
  const Quat qy(std::cos(h.y), 0.0f, std::sin(h.y), 0.0f);
  const Quat qz(std::cos(h.z), 0.0f, 0.0f, std::sin(h.z));
  return qy * qx * qz;
}

Vec3 ToEuler(Quat q) {
  q = Normalize(q);
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  // Elements of the rotation matrix R = Ry * Rx * Rz (row, column).
  const float r00 = 1.0f - 2.0f * (y * y + z * z);
  const float r01 = 2.0f * (x * y - w * z);
  const float r02 = 2.0f * (x * z + w * y);
  const float r12 = 2.0f * (y * z - w * x);
  const float r20 = 2.0f * (x * z - w * y);
  const float r21 = 2.0f * (y * z + w * x);
  const float r22 = 1.0f - 2.0f * (x * x + y * y);

  // Yaw from the third column (sin y cos x, cos y cos x). Near pitch +-90 that column loses
  // yaw, and yaw and roll turn about the same axis: put the whole turn into yaw instead.
  const float cosPitch2 = r02 * r02 + r22 * r22;
  const float yaw = cosPitch2 > 1e-8f ? std::atan2(r02, r22) : std::atan2(-r20, r00);

  // Undo the yaw and read pitch and roll from Ry(-yaw) * R = Rx * Rz. The roll is computed
  // against the yaw actually chosen, so the three angles rebuild q even near the pole.
  const float cy = std::cos(yaw), sy = std::sin(yaw);
  const float m00 = cy * r00 - sy * r20;
  const float m01 = cy * r01 - sy * r21;
  const float m22 = std::fmax(sy * r02 + cy * r22, 0.0f);  // cos(pitch) >= 0 by choice of yaw
  const float pitch = std::atan2(-r12, m22);
  const float roll = std::atan2(-m01, m00);

  return Vec3(WrapDegrees(pitch * RadToDeg), WrapDegrees(yaw * RadToDeg), WrapDegrees(roll * RadToDeg));
}

}  // namespace engine
