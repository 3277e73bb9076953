#pragma once
// Vectors over glm, the world axes and the vector helpers the game leans on.
#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

// Left-handed world: +x right, +y up, +z away from the viewer.
namespace axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace axis

inline float SqrLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SqrLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float SqrLength(Vec4 v) { return v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w; }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

// Equal when the squared distance is below 1e-10, so accumulated float noise compares equal.
inline bool VecEqual(Vec2 a, Vec2 b) { return SqrLength(a - b) < 1e-10f; }
inline bool VecEqual(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-10f; }
inline bool VecEqual(Vec4 a, Vec4 b) { return SqrLength(a - b) < 1e-10f; }

// Unit vector, or zero for vectors too short to have a direction (never NaN).
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

// A vector no longer than maxLength, direction kept.
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

// Moves current towards target by at most maxDistance without overshooting.
Vec2 StepTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 StepTowards(Vec3 current, Vec3 target, float maxDistance);

// Linear interpolation; Mix clamps t to [0, 1].
Vec2 Mix(Vec2 a, Vec2 b, float t);
Vec3 Mix(Vec3 a, Vec3 b, float t);
Vec4 Mix(Vec4 a, Vec4 b, float t);
Vec2 MixUnclamped(Vec2 a, Vec2 b, float t);
Vec3 MixUnclamped(Vec3 a, Vec3 b, float t);
Vec4 MixUnclamped(Vec4 a, Vec4 b, float t);

// Some unit vector orthogonal to v (v need not be unit, must not be zero).
Vec3 AnyOrthogonal(Vec3 v);

// Positions moved along the sphere: directions interpolated by angle, lengths linearly.
// A zero vector at either end gives linear interpolation; opposite directions turn about
// an axis orthogonal to a. SlerpPositions clamps t to [0, 1].
Vec3 SlerpPositions(Vec3 a, Vec3 b, float t);
Vec3 SlerpPositionsUnclamped(Vec3 a, Vec3 b, float t);

}  // namespace engine
