/*
 * Runs the physics step and passes component calls on to the slots in Impl. A component's m_slot
 * links it to its slot and is null while it has none, so a repeated Add or a late Remove does
 * nothing. PhysicsStep leaves overlap events pending until PhysicsCallbacks delivers them.
 */
#include "platform/physics3d/World3D.h"

#include "platform/core/Engine.h"
#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {

World3D::Impl::Impl() {
  world.setGravity(ToBt(gravity));
  // Static objects keep their bounds until they are moved (Sync updates them).
  world.setForceUpdateAllAabbs(false);
}

World3D::Impl::~Impl() {
  // Bullet's world walks its objects when it goes: take them out first.
  for (auto& b : bodies) {
    if (b->rb) world.removeRigidBody(b->rb.get());
    // A component that outlives the world then finds no slot instead of a dangling one.
    b->comp->m_slot = nullptr;
  }
  for (auto& c : colliders) {
    if (c->object) world.removeCollisionObject(c->object.get());
    c->comp->m_slot = nullptr;
  }
}

World3D::World3D() : m_impl(std::make_unique<Impl>()) {}
World3D::~World3D() = default;

World3D& CurrentWorld3D() { return Engine::Current().System<World3D>(); }

void World3D::PhysicsStep(float dt) {
  Impl& w = *m_impl;
  // Moves made by code must reach Bullet before it simulates, and the results must reach the nodes
  // before the second Sync reads them.
  w.Sync();
  w.Step(dt);
  ++w.steps;
  w.WriteBack();
  w.Sync();  // triggers carried by a body follow it before queries
  w.FindOverlaps();
}

void World3D::PhysicsCallbacks() { m_impl->Deliver(); }

void World3D::SyncTransforms() { m_impl->Sync(); }

Vec3 World3D::Gravity() const { return m_impl->gravity; }

void World3D::SetGravity(Vec3 g) {
  m_impl->gravity = g;
  m_impl->world.setGravity(ToBt(g));
  for (auto& b : m_impl->bodies) m_impl->ApplyBodySettings(*b);
}

size_t World3D::ColliderCount() const { return m_impl->colliders.size(); }
size_t World3D::BodyCount() const { return m_impl->bodies.size(); }
uint64_t World3D::StepCount() const { return m_impl->steps; }

void World3D::Add(Collider3D& c) {
  if (!c.m_slot && c.node()) m_impl->AddCollider(c);
}
void World3D::Remove(Collider3D& c) {
  if (c.m_slot) m_impl->RemoveCollider(*c.m_slot);
}
void World3D::Rebuild(Collider3D& c) {
  if (c.m_slot) m_impl->RebuildCollider(*c.m_slot);
}

void World3D::Add(Body3D& b) {
  if (!b.m_slot && b.node()) m_impl->AddBody(b);
}
void World3D::Remove(Body3D& b) {
  if (b.m_slot) m_impl->RemoveBody(*b.m_slot);
}
void World3D::Refresh(Body3D& b) {
  if (b.m_slot) m_impl->RebuildBody(*b.m_slot);
}

void World3D::SetVelocity(Body3D& b, Vec3 v, Vec3 w) {
  BodySlot3D* s = b.m_slot;
  if (!s || !s->rb) return;
  // Makes the next step simulate, so the overlap search does not just repeat its last result.
  m_impl->changed = true;
  // Frozen axes hold against velocities set directly, not only against forces.
  s->rb->setLinearVelocity(ToBt(v) * s->rb->getLinearFactor());
  // The factor works per axis: (0, 1, 0) turns an angular velocity of (2, 3, 4) into (0, 3, 0).
  s->rb->setAngularVelocity(ToBt(w) * s->rb->getAngularFactor());
}

void World3D::ReadVelocity(const Body3D& b, Vec3& v, Vec3& w) const {
  const BodySlot3D* s = b.m_slot;
  // Without a rigid body the values stored in the component are the answer.
  if (!s || !s->rb) {
    v = b.m_velocity;
    w = b.m_angular;
    return;
  }
  v = FromBt(s->rb->getLinearVelocity());
  w = FromBt(s->rb->getAngularVelocity());
}

}  // namespace engine::physics3d
