#pragma once
// The 2D physics world of an engine (Box2D behind it): bodies, colliders, contacts and
// point queries. Obtain it with Engine::Current().System<World2D>().
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine::physics2d {

class Collider2D;
class Body2D;

class World2D final : public EngineSystem {
 public:
  // After the 3D world, so 2D callbacks of a step come second.
  static constexpr int kSystemOrder = 110;

  World2D();
  ~World2D() override;
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  int SystemOrder() const override { return kSystemOrder; }
  // Pushes moved transforms, steps once (the world is locked meanwhile: contacts are
  // only gathered), writes poses back and compares the contacts with the last step's.
  void PhysicsStep(float dt) override;
  // Begin, stay and end calls found by the last step.
  void PhysicsCallbacks() override;

  // Every collider containing the world point, triggers included, in creation order.
  std::vector<Ref<Collider2D>> PointOverlap(Vec2 worldPoint);
  void SyncTransforms();

  Vec2 Gravity() const;
  void SetGravity(Vec2 g);
  size_t ColliderCount() const;
  size_t BodyCount() const;
  uint64_t StepCount() const;

  // Called by the components.
  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  void Rebuild(Collider2D& c);
  void Add(Body2D& b);
  void Remove(Body2D& b);
  void Refresh(Body2D& b);
  void SetVelocity(Body2D& b, Vec2 v, float angularDeg);
  void ReadVelocity(const Body2D& b, Vec2& v, float& angularDeg) const;
  void Push(Body2D& b, Vec2 impulse);
  void MoveTo(Body2D& b, Vec2 position);
  bool TestPoint(const Collider2D& c, Vec2 p) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
};

World2D& CurrentWorld2D();

}  // namespace engine::physics2d
