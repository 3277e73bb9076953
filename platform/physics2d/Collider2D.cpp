/*
 * Ties collider components to the 2D world and describes their shapes as boxes and circles in the
 * node's frame. Setters store a value and end in Changed(), which rebuilds the fixtures only while
 * the collider is registered. Bounds() works from the same primitives without needing the world.
 * Boxes without a size of their own ask a process-wide size source as they activate, before
 * registering.
 */
#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/physics2d/detail/World2DImpl.h"

namespace engine::physics2d {
namespace {
// Atomic, so colliders built on different threads still get distinct indices. PointOverlap sorts
// its results by them.
std::atomic<uint64_t> g_creation{0};
// Tag() returns a reference, so the answer for a collider without a node must outlive the call.
const std::string kNoTag;
// The source in use now; InstalledSource() keeps the one a reset restores. As function-local
// statics both exist by their first use, even during static initialization.
BoxCollider2D::SizeSource& Source() {
  static BoxCollider2D::SizeSource s;
  return s;
}
BoxCollider2D::SizeSource& InstalledSource() {
  static BoxCollider2D::SizeSource s;
  return s;
}
}  // namespace

Collider2D::Collider2D() : m_creation(++g_creation) {}

Collider2D::Collider2D(const Collider2D& o)
    : Component(o), m_trigger(o.m_trigger), m_offset(o.m_offset), m_creation(++g_creation) {}

Collider2D::~Collider2D() {
  // Only an engine being torn down frees a registered collider without its hooks.
  if (m_slot && Engine::HasCurrent()) {
    if (auto* w = Engine::Current().FindSystem<World2D>()) w->Remove(*this);
  }
}

void Collider2D::SetTrigger(bool on) {
  if (m_trigger == on) return;
  m_trigger = on;
  Changed();
}

void Collider2D::SetOffset(Vec2 o) {
  m_offset = o;
  Changed();
}

void Collider2D::Changed() {
  if (m_slot) CurrentWorld2D().Rebuild(*this);
}

Body2D* Collider2D::AttachedBody() const { return m_slot && m_slot->body ? m_slot->body->comp : nullptr; }

const std::string& Collider2D::Tag() const { return node() ? node()->Tag() : kNoTag; }

Box3 Collider2D::Bounds() const {
  if (!node()) return Box3();
  const Vec3 s = node()->LossyScale();
  std::vector<Primitive2D> prims;
  Primitives(Vec2(s.x, s.y), prims);
  const Pose2D pose = World2D::Impl::NodePose(*node());
  const float c = std::cos(pose.angle), sn = std::sin(pose.angle);
  auto world = [&](Vec2 p) { return pose.pos + Vec2(c * p.x - sn * p.y, sn * p.x + c * p.y); };
  // Starts inverted so the first primitive replaces both ends. A 2 by 2 box turned 45 degrees has
  // corners about 1.41 from its centre, so its bounds become about 2.83 wide.
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (const Primitive2D& p : prims) {
    if (p.circle) {
      const Vec2 w = world(p.center);
      lo = glm::min(lo, w - Vec2(p.radius));
      hi = glm::max(hi, w + Vec2(p.radius));
      continue;
    }
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      const Vec2 w = world(p.center + corner * p.half);
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  // With no primitives lo and hi would still be infinite, so a zero-size box at the node is
  // returned.
  if (prims.empty()) return Box3(Vec3(pose.pos, node()->Position().z), Vec3(0.0f));
  const float z = node()->Position().z;
  return Box3::FromMinMax(Vec3(lo, z), Vec3(hi, z));
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  if (m_slot) return CurrentWorld2D().TestPoint(*this, p);
  // Unregistered colliders are tested against their axis-aligned bounds, so a point in the corner
  // of a circle's box counts as inside. Using the box's own z takes depth out of the test.
  const Box3 b = Bounds();
  return b.Contains(Vec3(p, b.center.z));
}

void Collider2D::OnActivate() {
  if (!m_slot) CurrentWorld2D().Add(*this);
}
void Collider2D::OnDeactivate() {
  if (m_slot) CurrentWorld2D().Remove(*this);
}
void Collider2D::OnDestroyed() {
  if (m_slot) CurrentWorld2D().Remove(*this);
}

// --- shapes ---

void BoxCollider2D::InstallSizeSource(SizeSource source) {
  // Copy before the move below; the other order would store an emptied source for resets.
  InstalledSource() = source;
  Source() = std::move(source);
}
void BoxCollider2D::SetSizeSource(SizeSource source) { Source() = std::move(source); }
ENGINE_STATICS_RESET([] { Source() = InstalledSource(); });

void BoxCollider2D::SetSize(Vec2 s) {
  m_size = s;
  m_hasSize = true;
  Changed();
}

void BoxCollider2D::OnActivate() {
  // Asks once: m_hasSize is set even when the source has no answer, keeping the default size. With
  // no source installed it stays false, and the next activation tries again.
  if (!m_hasSize && node() && Source()) {
    if (auto size = Source()(*node())) m_size = *size;
    m_hasSize = true;
  }
  Collider2D::OnActivate();
}

void BoxCollider2D::Primitives(Vec2 scale, std::vector<Primitive2D>& out) const {
  Primitive2D p;
  p.center = Offset() * scale;
  // A mirrored node flips the offset, but half extents must stay positive: size (2, 1) at scale
  // (-3, 2) gives (3, 1).
  p.half = glm::abs(m_size * scale) * 0.5f;
  out.push_back(p);
}

void CircleCollider2D::SetRadius(float r) {
  m_radius = r;
  Changed();
}

void CircleCollider2D::Primitives(Vec2 scale, std::vector<Primitive2D>& out) const {
  Primitive2D p;
  p.circle = true;
  p.center = Offset() * scale;
  // A circle stays round under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
  p.radius = std::fabs(m_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  out.push_back(p);
}

void CapsuleCollider2D::SetSize(Vec2 s) {
  m_size = s;
  Changed();
}
void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  m_direction = d;
  Changed();
}

void CapsuleCollider2D::Primitives(Vec2 scale, std::vector<Primitive2D>& out) const {
  const Vec2 size = glm::abs(m_size * scale);
  const int along = m_direction == CapsuleDirection2D::Vertical ? 1 : 0;
  // The side across the direction is the diameter. A vertical (1, 3) gives r 0.5 and half 1:
  // circles at y +1 and -1 around the offset, joined by a box of half extents (0.5, 1).
  const float r = size[1 - along] * 0.5f;
  const float half = std::max(0.0f, size[along] * 0.5f - r);
  const Vec2 c = Offset() * scale;
  Vec2 axis(0.0f);
  axis[along] = 1.0f;
  Primitive2D cap;
  cap.circle = true;
  cap.radius = r;
  cap.center = c + axis * half;
  out.push_back(cap);
  // When the length does not exceed the diameter, both circles would coincide and the box would be
  // flat, so one circle is enough.
  if (half <= 0.0f) return;
  cap.center = c - axis * half;
  out.push_back(cap);
  Primitive2D box;
  box.center = c;
  box.half[along] = half;
  box.half[1 - along] = r;
  out.push_back(box);
}

}  // namespace engine::physics2d
