#pragma once
// Exact geometry of the primitive shapes: world bounds and ray intersections in the
// shape's own frame. Kept free of Bullet so the rules are plain to read and test.
#include "platform/math/Bounds.h"
#include "platform/math/Quat.h"
#include "platform/physics3d/Collider3D.h"

namespace engine::physics3d {

Box3 ShapeBounds(const ScaledShape3D& s, Vec3 pos, Quat rot);

// Ray o + t * d (d unit) against a primitive centred at the origin. False when the ray
// misses within [0, maxT] or starts inside the shape; else t and the outward normal.
bool RayBox(Vec3 o, Vec3 d, Vec3 half, float maxT, float& t, Vec3& n);
bool RaySphere(Vec3 o, Vec3 d, float r, float maxT, float& t, Vec3& n);
bool RayCapsule(Vec3 o, Vec3 d, float r, float halfSegment, int axis, float maxT, float& t, Vec3& n);
bool RayPrimitive(const ScaledShape3D& s, Vec3 o, Vec3 d, float maxT, float& t, Vec3& n);

}  // namespace engine::physics3d
