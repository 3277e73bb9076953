// Colliders and bodies coming into and leaving the 3D world.
#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {
namespace {

// Keeps Bullet's world in step with the colliders and bodies that exist. A solid collider under a
// body becomes a child of that body's compound; a trigger, or a collider with no body, gets a
// collision object of its own. Place and Unplace move one collider in and out, Reassign finds new
// owners after a body comes or goes, and RebuildBody makes a compound afresh from the collider
// list, then has ApplyBodySettings restore the body's settings. Changes set `changed`, so that
// Step does not skip the next simulation step.
bool WantsCompound(const ColliderSlot3D& s) { return s.body && s.shape && !s.comp->IsTrigger(); }

// Per-step damping factor that keeps v / (1 + drag * dt) per step, as the engine does.
btScalar DragToDamping(float drag) {
  const double dt = Engine::kFixedStep;
  // Bullet scales velocity by pow(1 - damping, dt), so the wanted factor is raised to 1 / dt here
  // to cancel that. With a dt of 0.02 and drag 1, damping is about 0.628, and each step keeps 1 /
  // 1.02 of the velocity.
  return btScalar(1.0 - std::pow(1.0 / (1.0 + double(drag) * dt), 1.0 / dt));
}

float SmallestFeature(const BodySlot3D& b) {
  float size = 0.0f;
  for (const ColliderSlot3D* s : b.children) {
    float f = 0.0f;
    switch (s->scaled.kind) {
      case ShapeKind3D::Box:
        f = std::min({s->scaled.halfExtents.x, s->scaled.halfExtents.y, s->scaled.halfExtents.z});
        break;
      case ShapeKind3D::Sphere:
      case ShapeKind3D::Capsule:
        f = s->scaled.radius;
        break;
      case ShapeKind3D::Mesh:
        // Goes on to the next child, so meshes never count; a body with only meshes, or no
        // children, gives 0.
        continue;
    }
    size = size == 0.0f ? f : std::min(size, f);
  }
  return size;
}

}  // namespace

BodySlot3D* World3D::Impl::FindBody(const Node* n) const {
  // The search starts at the node itself, so a body on the collider's own node wins over one on an
  // ancestor.
  for (; n; n = n->Parent()) {
    auto it = bodyByNode.find(n);
    if (it != bodyByNode.end()) return it->second;
  }
  return nullptr;
}

void World3D::Impl::AddCollider(Collider3D& c) {
  changed = true;
  auto slot = std::make_unique<ColliderSlot3D>();
  ColliderSlot3D& s = *slot;
  s.comp = &c;
  s.node = c.node();
  s.id = nextId++;
  s.index = uint32_t(colliders.size());
  c.m_slot = &s;
  BuildShape(s);
  s.version = s.node->TransformVersion();
  s.body = FindBody(s.node);
  // Must come before Place: RebuildBody gathers its children from this list.
  colliders.push_back(std::move(slot));
  Place(s);
}

void World3D::Impl::RemoveCollider(ColliderSlot3D& s) {
  changed = true;
  DropPairs(s);
  Unplace(s);
  s.comp->m_slot = nullptr;
  const uint32_t i = s.index;
  // The last slot fills the gap: removing index 1 of 5 moves slot 4 to 1 and corrects its index.
  // The slot itself dies in pop_back, so `s` must not be used after it.
  if (i + 1 != colliders.size()) {
    std::swap(colliders[i], colliders.back());
    colliders[i]->index = i;
  }
  colliders.pop_back();
}

void World3D::Impl::RebuildCollider(ColliderSlot3D& s) {
  changed = true;
  // The object or compound points at the old shape, so it has to let go before BuildShape replaces
  // it.
  Unplace(s);
  BuildShape(s);
  s.version = s.node->TransformVersion();
  Place(s);
}

void World3D::Impl::Place(ColliderSlot3D& s) {
  changed = true;
  if (!s.shape) return;
  if (WantsCompound(s)) {
    RebuildBody(*s.body);
    return;
  }
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(s.shape.get());
  obj->setWorldTransform(ToBt(s.pose));
  obj->setUserPointer(&s);
  obj->setUserIndex(kObjectCollider);
  // Bullet refreshes the bounds of active objects every step; a collider without a body
  // moves only by code, and Sync refreshes its bounds then. Pairs with a moving side
  // still collide, as that side is always active.
  obj->setActivationState(s.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  int group = group3d::Static, mask = group3d::Moving;
  if (s.comp->IsTrigger()) {
    int flags = obj->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Moves with its body, so it is kinematic rather than static, and its mask also takes in
    // static colliders.
    if (s.body) {
      flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
      group = group3d::BodyTrigger;
      mask = group3d::All;
    } else {
      group = group3d::StaticTrigger;
    }
    obj->setCollisionFlags(flags);
  }
  world.addCollisionObject(obj.get(), group, mask);
  s.object = std::move(obj);
}

void World3D::Impl::Unplace(ColliderSlot3D& s) {
  changed = true;
  if (s.object) {
    world.removeCollisionObject(s.object.get());
    s.object.reset();
  }
  // `child` tells where the collider sits now; WantsCompound could already answer differently if
  // the trigger flag has changed.
  if (s.child >= 0 && s.body) {
    BodySlot3D* b = s.body;
    s.body = nullptr;  // leaves the compound when it is rebuilt
    RebuildBody(*b);
    s.body = b;
  }
  s.child = -1;
}

void World3D::Impl::Reassign() {
  std::vector<BodySlot3D*> touched;
  for (auto& sp : colliders) {
    ColliderSlot3D& s = *sp;
    BodySlot3D* nb = FindBody(s.node);
    if (nb == s.body) continue;
    if (s.object) {
      world.removeCollisionObject(s.object.get());
      s.object.reset();
    }
    // Rebuilds wait until every collider has its new body, so three colliders going from one body
    // to another cost two rebuilds, not six.
    if (s.child >= 0 && s.body) touched.push_back(s.body);
    s.child = -1;
    s.body = nb;
    if (WantsCompound(s)) {
      touched.push_back(nb);
    } else {
      Place(s);
    }
  }
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  for (BodySlot3D* b : touched) RebuildBody(*b);
}

void World3D::Impl::AddBody(Body3D& c) {
  changed = true;
  auto slot = std::make_unique<BodySlot3D>();
  BodySlot3D& b = *slot;
  b.comp = &c;
  b.node = c.node();
  b.index = uint32_t(bodies.size());
  b.version = b.node->TransformVersion();
  b.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(btScalar(c.m_mass), nullptr, b.compound.get());
  b.rb = std::make_unique<btRigidBody>(info);
  const btTransform t = ToBt(NodePose(*b.node));
  b.rb->setWorldTransform(t);
  // Starts equal to the world pose, so a kinematic body does not derive a velocity from a jump out
  // of the origin.
  b.rb->setInterpolationWorldTransform(t);
  b.rb->setLinearVelocity(ToBt(c.m_velocity));
  b.rb->setAngularVelocity(ToBt(c.m_angular));
  b.rb->setUserPointer(&b);
  b.rb->setUserIndex(kObjectBody);
  c.m_slot = &b;
  bodyByNode[b.node] = &b;
  bodies.push_back(std::move(slot));
  // Needs the bodyByNode entry made above. The rebuild after it puts the body into the world even
  // when it gained no collider.
  Reassign();
  RebuildBody(b);
}

void World3D::Impl::RemoveBody(BodySlot3D& b) {
  changed = true;
  // Saved to the component, from which AddBody starts the body if it comes back.
  b.comp->m_velocity = FromBt(b.rb->getLinearVelocity());
  b.comp->m_angular = FromBt(b.rb->getAngularVelocity());
  if (b.rb->isInWorld()) world.removeRigidBody(b.rb.get());
  // With `child` cleared, Reassign does not list this body for a rebuild, which would add it to
  // the world again.
  for (ColliderSlot3D* s : b.children) s->child = -1;
  b.children.clear();
  bodyByNode.erase(b.node);
  b.comp->m_slot = nullptr;
  Reassign();
  const uint32_t i = b.index;
  if (i + 1 != bodies.size()) {
    std::swap(bodies[i], bodies.back());
    bodies[i]->index = i;
  }
  bodies.pop_back();
}

void World3D::Impl::RebuildBody(BodySlot3D& b) {
  changed = true;
  if (b.rb->isInWorld()) world.removeRigidBody(b.rb.get());
  for (ColliderSlot3D* s : b.children) s->child = -1;
  b.children.clear();
  for (auto& s : colliders) {
    if (s->body == &b && WantsCompound(*s)) b.children.push_back(s.get());
  }
  // Removal swaps slots around, so the list order cannot be relied on for child indices.
  std::sort(b.children.begin(), b.children.end(), [](auto* x, auto* y) {
    return x->comp->CreationIndex() < y->comp->CreationIndex();
  });
  auto compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
  // Children are stored relative to the body: a collider at x = 12 under an unrotated body at x =
  // 10 sits at x = 2.
  const btTransform inv = ToBt(NodePose(*b.node)).inverse();
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderSlot3D& s = *b.children[i];
    s.pose = ColliderPose(s);
    compound->addChildShape(inv * ToBt(s.pose), s.shape.get());
    s.child = int(i);
  }
  // The body switches to the new compound before the assignment below frees the old one.
  b.rb->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  world.addRigidBody(b.rb.get(), group3d::Body, group3d::All);
  ApplyBodySettings(b);
}

void World3D::Impl::ApplyBodySettings(BodySlot3D& b) {
  changed = true;
  const Body3D& c = *b.comp;
  btRigidBody& rb = *b.rb;
  if (c.m_kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
  } else {
    const btScalar mass = btScalar(c.m_mass);
    // Stands in when there are no children to derive inertia from: mass 2 gives 0.2 per axis.
    btVector3 inertia(mass * btScalar(0.1), mass * btScalar(0.1), mass * btScalar(0.1));
    if (!b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
  }
  // setMassProps marks a massless body static; a kinematic one must stay movable.
  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (c.m_kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  rb.setDamping(DragToDamping(c.m_drag), DragToDamping(c.m_angularDrag));
  const uint32_t f = c.m_freeze;
  auto keep = [f](uint32_t bit) { return (f & bit) ? btScalar(0) : btScalar(1); };
  rb.setLinearFactor(btVector3(keep(freeze3d::PositionX), keep(freeze3d::PositionY), keep(freeze3d::PositionZ)));
  rb.setAngularFactor(btVector3(keep(freeze3d::RotationX), keep(freeze3d::RotationY), keep(freeze3d::RotationZ)));
  // Drops speed already held on frozen axes: (3, -2, 1) with PositionY frozen becomes (3, 0, 1).
  rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
  rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Comes after setMassProps, since Bullet turns the acceleration into a force using the current
  // mass.
  rb.setGravity(c.m_gravity && !c.m_kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
  rb.forceActivationState(DISABLE_DEACTIVATION);
  // Swept motion against fast tunnelling; slow bodies never need it.
  const float feature = SmallestFeature(b);
  if (!c.m_kinematic && feature > 0.0f) {
    // A smallest feature of 0.3 starts sweeping once a step moves the body over 0.15, with a
    // sphere of radius 0.24 that fits inside the shape.
    rb.setCcdMotionThreshold(btScalar(feature * 0.5f));
    rb.setCcdSweptSphereRadius(btScalar(feature * 0.8f));
  } else {
    // Zero turns sweeping off, also clearing a threshold set before the body became kinematic or
    // lost its primitives.
    rb.setCcdMotionThreshold(0);
  }
}

}  // namespace engine::physics3d
