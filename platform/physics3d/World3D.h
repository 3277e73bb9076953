#pragma once
// The 3D physics world of an engine (Bullet behind it): colliders, bodies, trigger
// overlaps and ray casts. Obtain it with Engine::Current().System<World3D>().
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/physics3d/RayHit3D.h"

namespace engine::physics3d {

class Collider3D;
class Body3D;

class World3D final : public EngineSystem {
 public:
  // Before the 2D world, so 3D callbacks of a step come first.
  static constexpr int kSystemOrder = 100;

  World3D();
  ~World3D() override;
  World3D(const World3D&) = delete;
  World3D& operator=(const World3D&) = delete;

  int SystemOrder() const override { return kSystemOrder; }
  // Pushes moved transforms, steps once, writes dynamic poses back, finds overlaps.
  void PhysicsStep(float dt) override;
  // Begin, stay and end calls found by the last step.
  void PhysicsCallbacks() override;

  // First hit along the ray (direction need not be unit). Nearest first, equal
  // distances by collider creation; triggers are hit; a ray starting inside a convex
  // collider does not hit it; mesh back faces are not hit.
  std::optional<RayHit3D> CastRay(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                  uint32_t layers = kDefaultRayLayers);
  std::vector<RayHit3D> CastRayAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                   uint32_t layers = kDefaultRayLayers);
  // The first or the last of CastRayAll's hits on colliders whose node has the tag; the
  // other colliders are not tested.
  std::optional<RayHit3D> CastRayFirstTagged(Vec3 origin, Vec3 direction, std::string_view tag,
                                             float maxDistance = kNoLimit, uint32_t layers = kDefaultRayLayers);
  std::optional<RayHit3D> CastRayLastTagged(Vec3 origin, Vec3 direction, std::string_view tag,
                                            float maxDistance = kNoLimit, uint32_t layers = kDefaultRayLayers);
  // A ray from `from` limited to the length of `to - from`.
  std::optional<RayHit3D> CastSegment(Vec3 from, Vec3 to, uint32_t layers = kDefaultRayLayers);
  std::vector<RayHit3D> CastSegmentAll(Vec3 from, Vec3 to, uint32_t layers = kDefaultRayLayers);

  // Pushes transforms changed by code now (steps and casts do it themselves).
  void SyncTransforms();

  Vec3 Gravity() const;
  void SetGravity(Vec3 g);
  size_t ColliderCount() const;
  size_t BodyCount() const;
  uint64_t StepCount() const;

  // Called by the components.
  void Add(Collider3D& c);
  void Remove(Collider3D& c);
  void Rebuild(Collider3D& c);
  void Add(Body3D& b);
  void Remove(Body3D& b);
  void Refresh(Body3D& b);  // mass, drag, gravity, kinematic or constraints changed
  void SetVelocity(Body3D& b, Vec3 v, Vec3 w);
  void ReadVelocity(const Body3D& b, Vec3& v, Vec3& w) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
};

// The current engine's world.
World3D& CurrentWorld3D();

}  // namespace engine::physics3d
