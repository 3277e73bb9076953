/*
 * Forwards each free cast to the world that CurrentWorld3D() returns at the time of the call, with
 * the arguments unchanged; nothing is cached between calls.
 */
#pragma once
// The 3D physics module in one include, and casts against the current engine's world.
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/MeshCollider3D.h"
#include "platform/physics3d/OverlapReceiver.h"
#include "platform/physics3d/RayHit3D.h"
#include "platform/physics3d/World3D.h"

namespace engine::physics3d {

// The direction sets only the heading: (0, 0, 5) with maxDistance 2 reaches 2 units, not 10. A
// zero direction hits nothing.
inline std::optional<RayHit3D> CastRay(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                       uint32_t layers = kDefaultRayLayers) {
  return CurrentWorld3D().CastRay(origin, direction, maxDistance, layers);
}
inline std::vector<RayHit3D> CastRayAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                        uint32_t layers = kDefaultRayLayers) {
  return CurrentWorld3D().CastRayAll(origin, direction, maxDistance, layers);
}
// Colliders without the tag are skipped before the geometry test, so they do not block a tagged
// one behind them.
inline std::optional<RayHit3D> CastRayFirstTagged(Vec3 origin, Vec3 direction, std::string_view tag,
                                                  float maxDistance = kNoLimit, uint32_t layers = kDefaultRayLayers) {
  return CurrentWorld3D().CastRayFirstTagged(origin, direction, tag, maxDistance, layers);
}
// Equal end points leave no direction, so the result is empty even on a surface.
inline std::optional<RayHit3D> CastSegment(Vec3 from, Vec3 to, uint32_t layers = kDefaultRayLayers) {
  return CurrentWorld3D().CastSegment(from, to, layers);
}
inline std::vector<RayHit3D> CastSegmentAll(Vec3 from, Vec3 to, uint32_t layers = kDefaultRayLayers) {
  return CurrentWorld3D().CastSegmentAll(from, to, layers);
}

}  // namespace engine::physics3d
