#include "platform/math/Vec.h"

#include <cmath>

#include "platform/math/Scalar.h"

namespace engine {

namespace {
// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;

template <typename V>
V NormalizedT(V v) {
  const float len = glm::length(v);
  return len > kMinLength ? v / len : V(0.0f);
}

template <typename V>
V ClampLengthT(V v, float maxLength) {
  const float len2 = glm::dot(v, v);
  if (len2 <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(len2));
}

template <typename V>
V StepTowardsT(V current, V target, float maxDistance) {
  const V d = target - current;
  const float len2 = glm::dot(d, d);
  if (len2 == 0.0f || (maxDistance >= 0.0f && len2 <= maxDistance * maxDistance)) return target;
  return current + d * (maxDistance / std::sqrt(len2));
}
}  // namespace

Vec2 Normalized(Vec2 v) { return NormalizedT(v); }
Vec3 Normalized(Vec3 v) { return NormalizedT(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return ClampLengthT(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return ClampLengthT(v, maxLength); }
Vec2 StepTowards(Vec2 c, Vec2 t, float d) { return StepTowardsT(c, t, d); }
Vec3 StepTowards(Vec3 c, Vec3 t, float d) { return StepTowardsT(c, t, d); }

Vec2 MixUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Vec3 MixUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Vec4 MixUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return MixUnclamped(a, b, Saturate(t)); }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return MixUnclamped(a, b, Saturate(t)); }
Vec4 Mix(Vec4 a, Vec4 b, float t) { return MixUnclamped(a, b, Saturate(t)); }

Vec3 AnyOrthogonal(Vec3 v) {
  // Prefer +z projected away from v: for positions in the xy plane (the 2D scenes) the
  // resulting turn stays in that plane.
  const Vec3 n = glm::normalize(v);
  Vec3 o = axis::Forward - n * n.z;
  if (SqrLength(o) < 1e-6f) o = axis::Up - n * n.y;
  return glm::normalize(o);
}

Vec3 SlerpPositionsUnclamped(Vec3 a, Vec3 b, float t) {
  const float la = Length(a);
  const float lb = Length(b);
  if (la < kMinLength || lb < kMinLength) return MixUnclamped(a, b, t);
  const Vec3 da = a / la;
  const Vec3 db = b / lb;
  const float cosTheta = Clamp(Dot(da, db), -1.0f, 1.0f);
  const float theta = std::acos(cosTheta);
  const float len = MixUnclamped(la, lb, t);
  // In-plane unit vector orthogonal to da, towards db.
  Vec3 side = db - da * cosTheta;
  const float sideLen = Length(side);
  if (sideLen < 1e-6f) {
    if (cosTheta > 0.0f) return MixUnclamped(a, b, t);  // same direction: only the length changes
    side = Cross(AnyOrthogonal(da), da);                // opposite: any plane through a will do
  } else {
    side = side / sideLen;
  }
  const float angle = theta * t;
  return (da * std::cos(angle) + side * std::sin(angle)) * len;
}

Vec3 SlerpPositions(Vec3 a, Vec3 b, float t) { return SlerpPositionsUnclamped(a, b, Saturate(t)); }

}  // namespace engine
