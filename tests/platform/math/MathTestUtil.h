#pragma once
// Tolerant comparisons with readable failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/Math.h"

namespace engine::testutil {

inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tol = 1e-5f) {
  if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
      std::fabs(actual.z - expected.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                       << "), want (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << ") within " << tol;
}

inline ::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tol = 1e-5f) {
  return Near(Vec3(actual, 0.0f), Vec3(expected, 0.0f), tol);
}

// Same rotation, whichever sign each quaternion carries.
inline ::testing::AssertionResult SameRotation(Quat actual, Quat expected, float tolDeg = 1e-3f) {
  // Angle of the relative rotation from its x, y, z: acos near 1 is too coarse in float.
  const Quat r = glm::conjugate(Normalize(expected)) * Normalize(actual);
  const float deg = 2.0f * std::atan2(Length(Vec3(r.x, r.y, r.z)), std::fabs(r.w)) * RadToDeg;
  if (deg <= tolDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << deg << " degrees: got (x " << actual.x
                                       << ", y " << actual.y << ", z " << actual.z << ", w " << actual.w
                                       << "), want (x " << expected.x << ", y " << expected.y << ", z "
                                       << expected.z << ", w " << expected.w << ")";
}

}  // namespace engine::testutil
