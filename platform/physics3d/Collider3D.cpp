/*
 * Registers colliders with the 3D world and turns their settings plus the node's scale into final
 * shape dimensions. Activation adds a collider and deactivation or destruction removes it. A
 * setter that changes the shape goes through Changed, which asks the world for a rebuild only
 * while registered. Each shape class supplies Scaled, which Bounds uses too.
 */
#include "platform/physics3d/Collider3D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/World3D.h"
#include "platform/physics3d/detail/ShapeMath3D.h"
#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {
namespace {
// Incremented before use, so indexes start at 1. Copies draw a new one too, and being atomic it
// gives no two colliders the same index.
std::atomic<uint64_t> g_creation{0};
// Lets Tag return a reference even without a node.
const std::string kNoTag;
}  // namespace

Collider3D::Collider3D() : m_creation(++g_creation) {}

Collider3D::Collider3D(const Collider3D& o)
    : Component(o), m_trigger(o.m_trigger), m_center(o.m_center), m_creation(++g_creation) {}

Collider3D::~Collider3D() {
  // Only an engine being torn down frees a registered collider without its hooks.
  if (m_slot && Engine::HasCurrent()) {
    if (auto* w = Engine::Current().FindSystem<World3D>()) w->Remove(*this);
  }
}

void Collider3D::SetTrigger(bool on) {
  if (m_trigger == on) return;
  m_trigger = on;
  Changed();
}

void Collider3D::SetCenter(Vec3 c) {
  m_center = c;
  Changed();
}

void Collider3D::Changed() {
  if (m_slot) CurrentWorld3D().Rebuild(*this);
}

Body3D* Collider3D::AttachedBody() const { return m_slot && m_slot->body ? m_slot->body->comp : nullptr; }

const std::string& Collider3D::Tag() const { return node() ? node()->Tag() : kNoTag; }

// The centre goes through the node's full transform, while the dimensions take the lossy scale
// through Scaled.
Box3 Collider3D::Bounds() const {
  if (!node()) return Box3();
  return ShapeBounds(Scaled(node()->LossyScale()), node()->TransformPoint(m_center), node()->Rotation());
}

void Collider3D::OnActivate() {
  if (!m_slot) CurrentWorld3D().Add(*this);
}
void Collider3D::OnDeactivate() {
  if (m_slot) CurrentWorld3D().Remove(*this);
}
void Collider3D::OnDestroyed() {
  if (m_slot) CurrentWorld3D().Remove(*this);
}

// --- shapes ---

void BoxCollider3D::SetSize(Vec3 s) {
  m_size = s;
  Changed();
}

ScaledShape3D BoxCollider3D::Scaled(Vec3 s) const {
  ScaledShape3D out;
  out.kind = ShapeKind3D::Box;
  // The absolute value keeps mirrored nodes valid: size 2 at scale -3 gives a half extent of 3.
  out.halfExtents = glm::abs(m_size * s) * 0.5f;
  return out;
}

void SphereCollider3D::SetRadius(float r) {
  m_radius = r;
  Changed();
}

ScaledShape3D SphereCollider3D::Scaled(Vec3 s) const {
  ScaledShape3D out;
  out.kind = ShapeKind3D::Sphere;
  const Vec3 a = glm::abs(s);
  out.radius = std::fabs(m_radius) * std::max({a.x, a.y, a.z});
  return out;
}

void CapsuleCollider3D::SetRadius(float r) {
  m_radius = r;
  Changed();
}
void CapsuleCollider3D::SetHeight(float h) {
  m_height = h;
  Changed();
}
void CapsuleCollider3D::SetDirection(int axis) {
  // Scaled indexes a vector with this value, so it has to stay within 0 to 2.
  m_direction = std::clamp(axis, 0, 2);
  Changed();
}

// Radius 0.5 and height 2 along y at scale (1, 3, 2): the larger cross scale is 2, so the radius
// is 1, and half the length, 3, less the radius leaves a half segment of 2.
ScaledShape3D CapsuleCollider3D::Scaled(Vec3 s) const {
  ScaledShape3D out;
  out.kind = ShapeKind3D::Capsule;
  out.axis = m_direction;
  const Vec3 a = glm::abs(s);
  const float along = a[m_direction];
  const float cross = std::max(a[(m_direction + 1) % 3], a[(m_direction + 2) % 3]);
  out.radius = std::fabs(m_radius) * cross;
  // A height shorter than both caps would go negative; at 0 the capsule becomes a sphere.
  out.halfSegment = std::max(0.0f, std::fabs(m_height) * along * 0.5f - out.radius);
  return out;
}

}  // namespace engine::physics3d
