/*
 * Builds transform, projection and camera matrices and applies them to points and directions.
 * Vectors are columns, so the rightmost factor acts first.
 */
#include "platform/math/Matrix.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/math/Scalar.h"

namespace engine {

Mat4 TRS(Vec3 pos, Quat rot, Vec3 scale) {
  // Normalizing keeps a non-unit quaternion from adding scale of its own. Scaling the columns then
  // equals multiplying by the scale matrix on the right.
  Mat4 m = glm::mat4_cast(Normalize(rot));
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(pos, 1.0f);
  return m;
}

Mat4 Inverse(const Mat4& m) {
  // Only an exactly zero determinant is caught; nearly singular matrices are still inverted.
  if (glm::determinant(m) == 0.0f) return Mat4(0.0f);
  return glm::inverse(m);
}

Vec3 MultiplyPoint(const Mat4& m, Vec3 p) {
  const Vec4 r = m * Vec4(p, 1.0f);
  return Vec3(r) / r.w;
}

Vec3 MultiplyPointAffine(const Mat4& m, Vec3 p) { return Vec3(m * Vec4(p, 1.0f)); }

Vec3 MultiplyVector(const Mat4& m, Vec3 v) { return Vec3(m * Vec4(v, 0.0f)); }

Mat4 Perspective(float fovDeg, float aspect, float near, float far) {
  return glm::perspectiveRH_NO(fovDeg * DegToRad, aspect, near, far);
}

Mat4 Ortho(float size, float aspect, float near, float far) {
  return Ortho(-size * aspect, size * aspect, -size, size, near, far);
}

Mat4 Ortho(float left, float right, float bottom, float top, float near, float far) {
  return glm::orthoRH_NO(left, right, bottom, top, near, far);
}

Mat4 CameraView(Vec3 pos, Quat rot) {
  // A rigid transform inverts as R^T * (p - pos); then flip z into view space.
  Mat4 v = glm::mat4_cast(glm::conjugate(Normalize(rot)));
  v = v * glm::translate(Mat4(1.0f), -pos);
  // Negates the third row, one column at a time. For an unturned camera at the origin, a point at
  // z = 5 gets view z = -5.
  v[0].z = -v[0].z;
  v[1].z = -v[1].z;
  v[2].z = -v[2].z;
  v[3].z = -v[3].z;
  return v;
}

}  // namespace engine
