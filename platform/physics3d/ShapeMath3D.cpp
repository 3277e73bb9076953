/*
 * Computes world bounds of scaled shapes and exact ray hits on boxes, spheres and capsules. The
 * ray tests work in the shape's own frame, centred on the origin, with a unit direction, so the
 * caller turns the ray in and the normal back out. RayPrimitive picks the test by kind; RaySphere
 * and both capsule caps share SphereAt. A ray that starts strictly inside a shape misses it, and
 * the Ray functions write t and n only on a hit.
 */
#include "platform/physics3d/detail/ShapeMath3D.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine::physics3d {
namespace {

using D3 = glm::dvec3;

// Double precision: rays start up to a hundred units away from small shapes, and the
// quadratic's terms cancel badly in float.
bool SphereAt(const D3& o, const D3& d, double r, double& t) {
  // Solves t*t + 2*b*t + c = 0, which fits the sphere only for a unit d. From (0, 0, -5) along +z
  // with r = 1: b = -5, c = 24, disc = 1, t = 4.
  const double b = glm::dot(o, d);
  const double c = glm::dot(o, o) - r * r;
  const double disc = b * b - c;
  if (disc < 0.0) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0;
}

Vec3 Unit(const D3& v) {
  const double len = glm::length(v);
  return len > 0.0 ? Vec3(v / len) : Vec3(0.0f, 1.0f, 0.0f);
}

}  // namespace

Box3 ShapeBounds(const ScaledShape3D& s, Vec3 pos, Quat rot) {
  switch (s.kind) {
    case ShapeKind3D::Box: {
      const glm::mat3 r = glm::mat3_cast(rot);
      Vec3 e(0.0f);
      // Each rotated axis adds its absolute reach: half extents of 1 turned 45 degrees about z
      // give about 1.41 in x and y, and 1 in z.
      for (int col = 0; col < 3; ++col) e += glm::abs(r[col]) * s.halfExtents[col];
      return Box3(pos, e * 2.0f);
    }
    case ShapeKind3D::Sphere:
      return Box3(pos, Vec3(s.radius * 2.0f));
    case ShapeKind3D::Capsule: {
      Vec3 a(0.0f);
      a[s.axis] = s.halfSegment;
      const Vec3 tip = rot * a;
      Box3 b = Box3::FromMinMax(glm::min(pos - tip, pos + tip), glm::max(pos - tip, pos + tip));
      b.extents += Vec3(s.radius);
      return b;
    }
    case ShapeKind3D::Mesh:
      break;
  }
  return Box3(pos, Vec3(0.0f));
}

bool RayBox(Vec3 of, Vec3 df, Vec3 half, float maxT, float& t, Vec3& n) {
  const D3 o(of), d(df), h(half);
  if (std::fabs(o.x) < h.x && std::fabs(o.y) < h.y && std::fabs(o.z) < h.z) return false;
  double tNear = -1e300, tFar = 1e300;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab never crosses its faces, so it either runs within the slab or
    // misses the box outright.
    if (std::fabs(d[i]) < 1e-12) {
      if (std::fabs(o[i]) > h[i]) return false;
      continue;
    }
    double t1 = (-h[i] - o[i]) / d[i];
    double t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      axis = i;  // the entering face is on the slab crossed last
    }
    tFar = std::min(tFar, t2);
  }
  if (axis < 0 || tNear > tFar || tFar < 0.0) return false;
  tNear = std::max(tNear, 0.0);
  if (tNear > maxT) return false;
  t = float(tNear);
  n = Vec3(0.0f);
  // The normal opposes the travel: going along +x from (-3, 0, 0) into half extents of 1 gives t =
  // 2 and normal (-1, 0, 0).
  n[axis] = d[axis] > 0.0 ? -1.0f : 1.0f;
  return true;
}

bool RaySphere(Vec3 of, Vec3 df, float r, float maxT, float& t, Vec3& n) {
  const D3 o(of), d(df);
  if (glm::dot(o, o) < double(r) * r) return false;
  double td = 0.0;
  if (!SphereAt(o, d, r, td) || td > maxT) return false;
  t = float(td);
  n = Unit(o + d * td);
  return true;
}

bool RayCapsule(Vec3 of, Vec3 df, float r, float halfSegment, int axis, float maxT, float& t, Vec3& n) {
  const D3 o(of), d(df);
  const double hs = halfSegment, rr = double(r) * r;
  const double along = std::clamp(o[axis], -hs, hs);
  D3 nearest(0.0);
  nearest[axis] = along;
  if (glm::dot(o - nearest, o - nearest) < rr) return false;

  // Starts past a finite maxT, so finding neither side nor cap fails the same check as a hit too
  // far away.
  double best = double(maxT) + 1.0;
  D3 bestN(0.0);
  // Side of the cylinder.
  D3 op = o, dp = d;
  op[axis] = 0.0;
  dp[axis] = 0.0;
  const double a = glm::dot(dp, dp);
  // A ray along the axis has no side crossing and can only enter through a cap.
  if (a > 1e-18) {
    const double b = glm::dot(op, dp);
    const double c = glm::dot(op, op) - rr;
    const double disc = b * b - a * c;
    if (disc >= 0.0) {
      const double tc = (-b - std::sqrt(disc)) / a;
      const double y = o[axis] + d[axis] * tc;
      if (tc >= 0.0 && std::fabs(y) <= hs) {
        best = tc;
        bestN = op + dp * tc;
      }
    }
  }
  // The two caps.
  for (double side : {-hs, hs}) {
    D3 c(0.0);
    c[axis] = side;
    double tc = 0.0;
    // Whole spheres are tested; where one lies inside the cylinder the side is met no later, so
    // the smaller t is the true entry.
    if (SphereAt(o - c, d, r, tc) && tc < best) {
      best = tc;
      bestN = o + d * tc - c;
    }
  }
  if (best > maxT) return false;
  t = float(best);
  n = Unit(bestN);
  return true;
}

bool RayPrimitive(const ScaledShape3D& s, Vec3 o, Vec3 d, float maxT, float& t, Vec3& n) {
  switch (s.kind) {
    case ShapeKind3D::Box:
      return RayBox(o, d, s.halfExtents, maxT, t, n);
    case ShapeKind3D::Sphere:
      return RaySphere(o, d, s.radius, maxT, t, n);
    case ShapeKind3D::Capsule:
      return RayCapsule(o, d, s.radius, s.halfSegment, s.axis, maxT, t, n);
    case ShapeKind3D::Mesh:
      break;
  }
  return false;
}

}  // namespace engine::physics3d
