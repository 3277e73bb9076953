#pragma once
// Axis-aligned 3D bounds kept as centre and half-size (extents).
#include <glm/common.hpp>

#include "platform/math/Vec.h"

namespace engine {

struct Box3 {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  Box3() = default;
  Box3(Vec3 center_, Vec3 size) : center(center_), extents(size * 0.5f) {}
  static Box3 FromMinMax(Vec3 min, Vec3 max) { return Box3((min + max) * 0.5f, max - min); }

  Vec3 Size() const { return extents * 2.0f; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  void SetMinMax(Vec3 min, Vec3 max) { *this = FromMinMax(min, max); }

  // Grows to hold the point or the other box.
  void Encapsulate(Vec3 p) { SetMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
  void Encapsulate(const Box3& o) { SetMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
  // Grows every side by amount / 2, so the size grows by amount.
  void Expand(float amount) { extents += Vec3(amount * 0.5f); }

  // Faces count as inside: a point on the surface is contained, touching boxes intersect.
  bool Contains(Vec3 p) const {
    const Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Box3& o) const {
    const Vec3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, Min(), Max()); }
};

}  // namespace engine
