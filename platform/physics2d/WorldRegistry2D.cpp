// Colliders and bodies coming into and leaving the 2D world, and their fixtures.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/physics2d/detail/World2DImpl.h"

namespace engine::physics2d {
namespace {

// Lower limit for radii and box half extents: a collider scaled to 0 still gets a shape 0.001 in
// radius or half size instead of a degenerate one.
constexpr float kMinSize = 1e-3f;

// Turns p counter-clockwise by radians: a quarter turn takes (1, 0) to (0, 1).
Vec2 Rotate(float angle, Vec2 p) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

b2BodyType ToB2(BodyType2D t) {
  switch (t) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

// The angle is the direction of the node's x axis seen in the xy plane, so a quarter turn about z
// gives pi/2. When that axis points straight along z it has no direction in the plane, and 0 is
// used.
Pose2D World2D::Impl::NodePose(const Node& n) {
  const Vec3 p = n.Position();
  const Vec3 x = n.Rotation() * Vec3(1.0f, 0.0f, 0.0f);
  const float angle = (x.x == 0.0f && x.y == 0.0f) ? 0.0f : std::atan2(x.y, x.x);
  return {Vec2(p.x, p.y), angle};
}

// Recomputes the pose only if the parent, its version or the local position or rotation differ
// from the last read. The comparison is by bytes, so even a change from 0 to -0 counts. The
// reference points into the slot and changes with the next read.
const Pose2D& World2D::Impl::PoseOf(ColliderSlot2D& s) {
  const Node& n = *s.node;
  PoseRead2D& r = s.read;
  const Node* parent = n.Parent();
  const uint64_t pv = parent ? parent->TransformVersion() : 0;
  const Vec3 lp = n.LocalPosition();
  const Quat lr = n.LocalRotation();
  if (!r.known || r.parent != parent || r.parentVersion != pv || std::memcmp(&r.localPos, &lp, sizeof lp) != 0 ||
      std::memcmp(&r.localRot, &lr, sizeof lr) != 0) {
    r = {parent, pv, lp, lr, NodePose(n), true};
  }
  return r.pose;
}

// The node itself is tried first, then its ancestors, so the nearest body wins. Null means the
// collider stands alone.
BodySlot2D* World2D::Impl::FindBody(const Node* n) const {
  for (; n; n = n->Parent()) {
    auto it = bodyByNode.find(n);
    if (it != bodyByNode.end()) return it->second;
  }
  return nullptr;
}

// The slot lives in a unique_ptr, so its address holds while the vector grows; m_slot and the
// fixtures' user data rely on that. The body must be known before BuildFixtures, which chooses the
// target by it.
void World2D::Impl::AddCollider(Collider2D& c) {
  auto slot = std::make_unique<ColliderSlot2D>();
  ColliderSlot2D& s = *slot;
  s.comp = &c;
  s.node = c.node();
  s.id = nextId++;
  s.index = uint32_t(colliders.size());
  s.body = FindBody(s.node);
  c.m_slot = &s;
  colliders.push_back(std::move(slot));
  BuildFixtures(s);
}

// Pairs go first, while the slot they point to exists. Fixtures go before the hidden body, since
// destroying a body frees its fixtures and would leave dangling pointers in the list.
void World2D::Impl::RemoveCollider(ColliderSlot2D& s) {
  DropPairs(s);
  ClearFixtures(s);
  if (s.hidden) world.DestroyBody(s.hidden);
  mayPair = true;
  s.hidden = nullptr;
  s.comp->m_slot = nullptr;
  const uint32_t i = s.index;
  // The last slot fills the gap: removing index 1 of 4 moves slot 3 to place 1 and rewrites its
  // index. This changes the order of colliders, and pop_back then frees s.
  if (i + 1 != colliders.size()) {
    std::swap(colliders[i], colliders.back());
    colliders[i]->index = i;
  }
  colliders.pop_back();
}

void World2D::Impl::ClearFixtures(ColliderSlot2D& s) {
  BodySlot2D* owner = nullptr;
  for (b2Fixture* f : s.fixtures) {
    b2Body* b = f->GetBody();
    // Hidden bodies carry no user data, so owner stays null for them and no mass is applied. For a
    // real body, Box2D recomputes the mass when a fixture goes, so the component's mass is set
    // again below.
    owner = reinterpret_cast<BodySlot2D*>(b->GetUserData().pointer);
    b->DestroyFixture(f);
    mayPair = true;
  }
  s.fixtures.clear();
  if (owner) ApplyMass(*owner);
}

// A collider of no body whose hidden body touches nothing takes its new shapes in place:
// what new fixtures would give (overlaps are read in creation order), without taking them
// out of the broad phase and back. A collider scaled by an animation does so every frame.
bool World2D::Impl::Reshape(ColliderSlot2D& s) {
  // Each test that fails returns before the slot or a shape is changed, so BuildFixtures can go on
  // with a full rebuild. Count and type must match because a fixture's shape can get new
  // dimensions but not another type.
  if (s.body || !s.hidden || s.hidden->GetContactList() || s.fixtures.empty()) return false;
  const Vec3 scale = s.node->LossyScale();
  auto& prims = scratch.prims;
  prims.clear();
  s.comp->Primitives(Vec2(scale.x, scale.y), prims);
  if (prims.size() != s.fixtures.size()) return false;
  for (size_t i = 0; i < prims.size(); ++i) {
    const b2Fixture& f = *s.fixtures[i];
    if (f.GetType() != (prims[i].circle ? b2Shape::e_circle : b2Shape::e_polygon)) return false;
    if (f.IsSensor() != s.comp->IsTrigger()) return false;
  }
  s.version = s.node->TransformVersion();
  s.scale = scale;
  s.relative = Pose2D{};
  for (size_t i = 0; i < prims.size(); ++i) {
    const Primitive2D& p = prims[i];
    b2Shape* shape = s.fixtures[i]->GetShape();
    if (p.circle) {
      auto* circle = static_cast<b2CircleShape*>(shape);
      circle->m_p = ToB2(p.center);
      circle->m_radius = std::max(p.radius, kMinSize);
    } else {
      static_cast<b2PolygonShape*>(shape)->SetAsBox(std::max(p.half.x, kMinSize), std::max(p.half.y, kMinSize),
                                                    ToB2(p.center), 0.0f);
    }
  }
  const Pose2D pose = PoseOf(s);
  s.hidden->SetTransform(ToB2(pose.pos), pose.angle);  // the proxies follow the new shapes
  mayPair = true;
  return true;
}

// Tries Reshape first, otherwise replaces all fixtures. They go on the owning body, placed by the
// relative pose, or on a hidden static body that carries the collider's pose itself. The version
// and scale noted here keep Sync from rebuilding for the same change.
void World2D::Impl::BuildFixtures(ColliderSlot2D& s) {
  if (Reshape(s)) return;
  ClearFixtures(s);
  s.version = s.node->TransformVersion();
  s.scale = s.node->LossyScale();
  const Pose2D pose = PoseOf(s);
  b2Body* target = nullptr;
  mayPair = true;
  if (s.body) {
    if (s.hidden) world.DestroyBody(s.hidden);
    s.hidden = nullptr;
    const Pose2D bp = NodePose(*s.body->node);
    // Brings the world offset into the body's frame. With the body at (2, 0) and the collider at
    // (2, 1), both turned a quarter, the offset (0, 1) becomes (1, 0) with angle 0.
    s.relative = {Rotate(-bp.angle, pose.pos - bp.pos), pose.angle - bp.angle};
    target = s.body->body;
  } else {
    if (!s.hidden) {
      b2BodyDef def;
      def.type = b2_staticBody;
      s.hidden = world.CreateBody(&def);
    }
    // Placed before its fixtures are created, so they enter the broad phase where they belong.
    s.hidden->SetTransform(ToB2(pose.pos), pose.angle);
    s.relative = Pose2D{};
    target = s.hidden;
  }
  auto& prims = scratch.prims;
  prims.clear();
  s.comp->Primitives(Vec2(s.scale.x, s.scale.y), prims);
  for (const Primitive2D& p : prims) {
    b2FixtureDef fd;
    // For a body's collider the density only weighs its shapes against each other; ApplyMass
    // scales the total to the component's mass.
    fd.density = 1.0f;
    fd.friction = 0.4f;
    fd.restitution = 0.0f;
    fd.isSensor = s.comp->IsTrigger();
    // FindContacts gets from a fixture back to its collider through this pointer.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    const b2Vec2 centre = ToB2(s.relative.pos + Rotate(s.relative.angle, p.center));
    b2CircleShape circle;
    b2PolygonShape box;
    if (p.circle) {
      circle.m_p = centre;
      circle.m_radius = std::max(p.radius, kMinSize);
      fd.shape = &circle;
    } else {
      box.SetAsBox(std::max(p.half.x, kMinSize), std::max(p.half.y, kMinSize), centre, s.relative.angle);
      fd.shape = &box;
    }
    // CreateFixture clones the shape, so the local circle and box may go out of scope.
    s.fixtures.push_back(target->CreateFixture(&fd));
  }
  if (s.body) ApplyMass(*s.body);
}

// Run after bodyByNode changes. Colliders whose nearest body is the same keep their fixtures.
// Pairs are kept too, as they go by collider id and not by fixture.
void World2D::Impl::Reassign() {
  for (auto& sp : colliders) {
    ColliderSlot2D& s = *sp;
    BodySlot2D* nb = FindBody(s.node);
    if (nb == s.body) continue;
    ClearFixtures(s);
    s.body = nb;
    BuildFixtures(s);
  }
}

void World2D::Impl::AddBody(Body2D& c) {
  auto slot = std::make_unique<BodySlot2D>();
  BodySlot2D& b = *slot;
  b.comp = &c;
  b.node = c.node();
  b.index = uint32_t(bodies.size());
  b.version = b.node->TransformVersion();
  b.written = NodePose(*b.node);
  b2BodyDef def;
  def.type = ToB2(c.m_type);
  def.position = ToB2(b.written.pos);
  def.angle = b.written.angle;
  def.linearVelocity = ToB2(c.m_velocity);
  def.angularVelocity = c.m_angular * (b2_pi / 180.0f);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body = world.CreateBody(&def);
  mayPair = true;
  c.m_slot = &b;
  // Must be in the map before Reassign, which finds through it the colliders on this node and
  // below that now belong to the new body.
  bodyByNode[b.node] = &b;
  bodies.push_back(std::move(slot));
  Reassign();
  ApplyBodySettings(b);
}

// Saves the velocities in the component, the angular one in degrees, as the Box2D body is about to
// go. The map entry is erased before Reassign, so colliders move to the next body above or to
// hidden ones. Only then is the body destroyed, because clearing their old fixtures still reads
// it.
void World2D::Impl::RemoveBody(BodySlot2D& b) {
  b.comp->m_velocity = FromB2(b.body->GetLinearVelocity());
  b.comp->m_angular = b.body->GetAngularVelocity() * (180.0f / b2_pi);
  bodyByNode.erase(b.node);
  b.comp->m_slot = nullptr;
  Reassign();
  world.DestroyBody(b.body);
  mayPair = true;
  const uint32_t i = b.index;
  if (i + 1 != bodies.size()) {
    std::swap(bodies[i], bodies.back());
    bodies[i]->index = i;
  }
  bodies.pop_back();
}

void World2D::Impl::ApplyBodySettings(BodySlot2D& b) {
  const Body2D& c = *b.comp;
  b2Body& body = *b.body;
  if (body.GetType() != ToB2(c.m_type)) {
    body.SetType(ToB2(c.m_type));
    mayPair = true;
  }
  if (body.IsEnabled() != c.m_simulated) {
    // Disabling destroys the body's contacts in Box2D. Without dropping the pairs first, the next
    // FindContacts would miss them and queue End events.
    if (!c.m_simulated) DropPairsOfBody(b);
    body.SetEnabled(c.m_simulated);
    mayPair = true;
  }
  body.SetGravityScale(c.m_gravityScale);
  body.SetLinearDamping(c.m_drag);
  body.SetAngularDamping(c.m_angularDrag);
  body.SetFixedRotation(c.m_freezeRotation);
  body.SetBullet(c.m_continuous);
  body.SetAwake(true);
  // Comes last because SetType and SetFixedRotation make Box2D recompute the mass from the
  // fixtures.
  ApplyMass(b);
}

// Replaces the mass Box2D derived from the fixtures with the component's and keeps the centre. A
// derived mass of 4 with inertia 2 becomes, for a component mass of 2, inertia 1.
void World2D::Impl::ApplyMass(BodySlot2D& b) {
  if (b.body->GetType() != b2_dynamicBody) return;
  const float mass = b.comp->m_mass;
  b2MassData md;
  b.body->GetMassData(&md);
  if (md.mass > 0.0f) {
    // Same shape, another density: the inertia scales with the mass.
    md.I *= mass / md.mass;
  } else {
    // With no mass from fixtures there is no inertia to scale, so a tenth of the mass is used
    // about the body's origin: mass 5 gives 0.5.
    md.center.SetZero();
    md.I = mass * 0.1f;
  }
  md.mass = mass;
  b.body->SetMassData(&md);
}

}  // namespace engine::physics2d
