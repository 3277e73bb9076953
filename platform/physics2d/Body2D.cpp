/*
 * Holds a 2D body's settings and passes changes on to the physics world while the body is
 * registered. A non-null m_slot means the world owns the velocity, so reads and writes go there;
 * otherwise the stored fields answer. Position and rotation come from the node instead. Activation
 * registers the body; deactivation and destruction take it out.
 */
#include "platform/physics2d/Body2D.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/math/Quat.h"
#include "platform/physics2d/World2D.h"

namespace engine::physics2d {

// Velocities go through the accessors, so copying a registered body takes its current motion from
// the world.
Body2D::Body2D(const Body2D& o)
    : Component(o),
      m_type(o.m_type),
      m_simulated(o.m_simulated),
      m_mass(o.m_mass),
      m_gravityScale(o.m_gravityScale),
      m_drag(o.m_drag),
      m_angularDrag(o.m_angularDrag),
      m_freezeRotation(o.m_freezeRotation),
      m_continuous(o.m_continuous),
      m_velocity(o.Velocity()),
      m_angular(o.AngularVelocity()) {}

// During teardown the engine or its world may already be gone, hence the lookups instead of
// CurrentWorld2D(). A world destroyed first has already nulled m_slot.
Body2D::~Body2D() {
  if (m_slot && Engine::HasCurrent()) {
    if (auto* w = Engine::Current().FindSystem<World2D>()) w->Remove(*this);
  }
}

void Body2D::Changed() {
  if (m_slot) CurrentWorld2D().Refresh(*this);
}

void Body2D::SetType(BodyType2D t) {
  m_type = t;
  Changed();
}
void Body2D::SetSimulated(bool on) {
  m_simulated = on;
  Changed();
}
void Body2D::SetMass(float m) {
  // The floor keeps the mass above zero, because Push divides by it.
  m_mass = std::max(m, 1e-4f);
  Changed();
}
void Body2D::SetGravityScale(float s) {
  m_gravityScale = s;
  Changed();
}
void Body2D::SetDrag(float d) {
  m_drag = std::max(d, 0.0f);
  Changed();
}
void Body2D::SetAngularDrag(float d) {
  m_angularDrag = std::max(d, 0.0f);
  Changed();
}
void Body2D::SetFreezeRotation(bool on) {
  m_freezeRotation = on;
  Changed();
}
void Body2D::SetContinuous(bool on) {
  m_continuous = on;
  Changed();
}

Vec2 Body2D::Velocity() const {
  if (!m_slot) return m_velocity;
  Vec2 v;
  float w;
  CurrentWorld2D().ReadVelocity(*this, v, w);
  return v;
}

float Body2D::AngularVelocity() const {
  if (!m_slot) return m_angular;
  Vec2 v;
  float w;
  CurrentWorld2D().ReadVelocity(*this, v, w);
  return w;
}

void Body2D::SetVelocity(Vec2 v) {
  m_velocity = v;
  // The world call sets both velocities together, so the current spin is read back and passed
  // along unchanged.
  if (m_slot) CurrentWorld2D().SetVelocity(*this, v, AngularVelocity());
}

void Body2D::SetAngularVelocity(float deg) {
  m_angular = deg;
  if (m_slot) CurrentWorld2D().SetVelocity(*this, Velocity(), deg);
}

Vec2 Body2D::Position() const {
  if (!node()) return Vec2(0.0f);
  const Vec3 p = node()->Position();
  return Vec2(p.x, p.y);
}

float Body2D::Rotation() const { return node() ? node()->Euler().z : 0.0f; }

void Body2D::SetRotation(float deg) {
  // Turns the node only; a registered body follows when the world next syncs transforms.
  if (node()) node()->SetRotation(AxisAngle(axis::Forward, deg));
}

void Body2D::Push(Vec2 impulse) {
  if (m_slot) {
    CurrentWorld2D().Push(*this, impulse);
  } else if (m_type == BodyType2D::Dynamic) {
    // Mirrors what the world would do: impulse (6, 0) on mass 2 adds (3, 0). Kinematic and static
    // bodies ignore pushes.
    m_velocity += impulse / m_mass;
  }
}

void Body2D::MoveTo(Vec2 position) {
  // Without a registration the request is dropped, not kept for later.
  if (m_slot) CurrentWorld2D().MoveTo(*this, position);
}

void Body2D::OnActivate() {
  if (!m_slot) CurrentWorld2D().Add(*this);
}
void Body2D::OnDeactivate() {
  if (m_slot) CurrentWorld2D().Remove(*this);
}
void Body2D::OnDestroyed() {
  if (m_slot) CurrentWorld2D().Remove(*this);
}

}  // namespace engine::physics2d
