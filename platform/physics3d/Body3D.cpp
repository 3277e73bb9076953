/*
 * Keeps a rigid body's settings and forwards them to the 3D world while the body is registered,
 * which a non-null m_slot marks. Setters store the value first and then have the world refresh
 * from the component, so changes made while unregistered wait in the members. Velocities are read
 * from the world while registered and from the members otherwise. Activation adds the body, and
 * deactivation, destruction or the destructor removes it.
 */
#include "platform/physics3d/Body3D.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics3d/World3D.h"

namespace engine::physics3d {

// Velocities are read through the getters, so copying a registered body takes its current motion
// and not the stored members.
Body3D::Body3D(const Body3D& o)
    : Component(o),
      m_mass(o.m_mass),
      m_drag(o.m_drag),
      m_angularDrag(o.m_angularDrag),
      m_gravity(o.m_gravity),
      m_kinematic(o.m_kinematic),
      m_freeze(o.m_freeze),
      m_velocity(o.Velocity()),
      m_angular(o.AngularVelocity()) {}

Body3D::~Body3D() {
  if (m_slot && Engine::HasCurrent()) {
    if (auto* w = Engine::Current().FindSystem<World3D>()) w->Remove(*this);
  }
}

void Body3D::SetMass(float m) {
  m_mass = std::max(m, 1e-7f);
  Changed();
}
void Body3D::SetDrag(float d) {
  m_drag = std::max(d, 0.0f);
  Changed();
}
void Body3D::SetAngularDrag(float d) {
  m_angularDrag = std::max(d, 0.0f);
  Changed();
}
void Body3D::SetUseGravity(bool on) {
  m_gravity = on;
  Changed();
}
void Body3D::SetKinematic(bool on) {
  m_kinematic = on;
  Changed();
}
void Body3D::SetConstraints(uint32_t flags) {
  // Bits outside the six axis flags are dropped.
  m_freeze = flags & freeze3d::All;
  Changed();
}

void Body3D::Changed() {
  if (m_slot) CurrentWorld3D().Refresh(*this);
}

Vec3 Body3D::Velocity() const {
  if (!m_slot) return m_velocity;
  Vec3 v, w;
  CurrentWorld3D().ReadVelocity(*this, v, w);
  return v;
}

Vec3 Body3D::AngularVelocity() const {
  if (!m_slot) return m_angular;
  Vec3 v, w;
  CurrentWorld3D().ReadVelocity(*this, v, w);
  return w;
}

void Body3D::SetVelocity(Vec3 v) {
  m_velocity = v;
  // The world takes both velocities in one call, so the angular one is read back and passed along
  // unchanged.
  if (m_slot) CurrentWorld3D().SetVelocity(*this, v, AngularVelocity());
}

void Body3D::SetAngularVelocity(Vec3 w) {
  m_angular = w;
  if (m_slot) CurrentWorld3D().SetVelocity(*this, Velocity(), w);
}

Vec3 Body3D::Position() const { return node() ? node()->Position() : Vec3(0.0f); }

void Body3D::OnActivate() {
  if (!m_slot) CurrentWorld3D().Add(*this);
}
void Body3D::OnDeactivate() {
  if (m_slot) CurrentWorld3D().Remove(*this);
}
void Body3D::OnDestroyed() {
  if (m_slot) CurrentWorld3D().Remove(*this);
}

}  // namespace engine::physics3d
