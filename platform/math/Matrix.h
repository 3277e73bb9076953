#pragma once
// 4x4 matrices for transforms and cameras (column vectors, glm layout).
#include <glm/mat4x4.hpp>

#include "platform/math/Quat.h"

namespace engine {

using Mat4 = glm::mat4;

inline const Mat4 Mat4Identity{1.0f};

// Translation * rotation * scale: scales first, then rotates, then moves.
Mat4 TRS(Vec3 pos, Quat rot, Vec3 scale);
// Inverse, or the zero matrix when m has no inverse (never NaN).
Mat4 Inverse(const Mat4& m);

// Point transform with the perspective divide; the affine form skips it.
Vec3 MultiplyPoint(const Mat4& m, Vec3 p);
Vec3 MultiplyPointAffine(const Mat4& m, Vec3 p);
// Direction transform: translation ignored.
Vec3 MultiplyVector(const Mat4& m, Vec3 v);

// OpenGL-style clip space (x, y, z in [-w, w]) for a view that looks down -z.
// fovDeg is vertical; size is half the visible height.
Mat4 Perspective(float fovDeg, float aspect, float near, float far);
Mat4 Ortho(float size, float aspect, float near, float far);
Mat4 Ortho(float left, float right, float bottom, float top, float near, float far);

// View matrix of a camera at pos turned by rot: the inverse camera transform with z
// negated, so the camera looks down -z in view space and Projection * View * p is clip.
Mat4 CameraView(Vec3 pos, Quat rot);

}  // namespace engine
