// Poses between nodes and Bullet: code-moved transforms in, simulated poses out.
#include <algorithm>
#include <cstring>

#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {

bool SameBits(const btVector3& a, const btVector3& b) {
  return std::memcmp(&a.x(), &b.x(), sizeof(btScalar)) == 0 && std::memcmp(&a.y(), &b.y(), sizeof(btScalar)) == 0 &&
         std::memcmp(&a.z(), &b.z(), sizeof(btScalar)) == 0;
}

bool SameBits(const btTransform& a, const btTransform& b) {
  for (int r = 0; r < 3; ++r) {
    if (!SameBits(a.getBasis()[r], b.getBasis()[r])) return false;
  }
  return SameBits(a.getOrigin(), b.getOrigin());
}

bool SameBits(const Pose3D& a, const Pose3D& b) {
  return std::memcmp(&a.pos, &b.pos, sizeof(a.pos)) == 0 && std::memcmp(&a.rot, &b.rot, sizeof(a.rot)) == 0;
}

void World3D::Impl::Sync() {
  const uint64_t now = Node::LastTransformVersion();
  if (now == syncedAt) return;
  for (auto& s : colliders) {
    if (s->node->TransformVersion() != s->version) PushCollider(*s);
  }
  for (auto& b : bodies) {
    if (b->node->TransformVersion() != b->version) PushBody(*b);
  }
  syncedAt = now;
}

void World3D::Impl::PushCollider(ColliderSlot3D& s) {
  s.version = s.node->TransformVersion();
  // Every reparenting moves the node, so a collider that changed body is seen here.
  if (BodySlot3D* nb = FindBody(s.node); nb != s.body || s.node->LossyScale() != s.scale) {
    changed = true;
    Unplace(s);
    s.body = nb;
    BuildShape(s);
    Place(s);
    return;
  }
  const Pose3D pose = ColliderPose(s);
  if (!SameBits(pose, s.pose)) changed = true;
  s.pose = pose;
  if (s.object) {
    s.object->setWorldTransform(ToBt(s.pose));
    world.updateSingleAabb(s.object.get());
  } else if (s.child >= 0 && s.body) {
    BodySlot3D& b = *s.body;
    if (s.node != b.node) {
      const btTransform local = ToBt(NodePose(*b.node)).inverse() * ToBt(s.pose);
      b.compound->updateChildTransform(s.child, local, true);
    }
    world.updateSingleAabb(b.rb.get());
  }
}

void World3D::Impl::PushBody(BodySlot3D& b) {
  b.version = b.node->TransformVersion();
  const btTransform t = ToBt(NodePose(*b.node));
  if (!SameBits(t, b.rb->getWorldTransform())) changed = true;
  b.rb->setWorldTransform(t);
  // A kinematic body keeps its last pose here, so Bullet derives its velocity from the move.
  if (!b.comp->IsKinematic()) b.rb->setInterpolationWorldTransform(t);
  world.updateSingleAabb(b.rb.get());
}

void World3D::Impl::Step(float dt) {
  if (!changed && atRest) return;
  before.clear();
  for (auto& b : bodies) before.push_back(b->rb->getWorldTransform());
  world.stepSimulation(btScalar(dt), 0, btScalar(dt));
  ++simulated;
  changed = false;
  atRest = StillAfterStep();
}

bool World3D::Impl::StillAfterStep() const {
  const btVector3 zero(0, 0, 0);
  for (size_t i = 0; i < bodies.size(); ++i) {
    const btRigidBody& rb = *bodies[i]->rb;
    if (rb.isKinematicObject()) continue;  // moved by code only, which marks a change
    if (!SameBits(rb.getWorldTransform(), before[i]) || !SameBits(rb.getLinearVelocity(), zero) ||
        !SameBits(rb.getAngularVelocity(), zero)) {
      return false;
    }
  }
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.m_appliedImpulse != 0 || pt.m_appliedImpulseLateral1 != 0 || pt.m_appliedImpulseLateral2 != 0) return false;
    }
  }
  return true;
}

void World3D::Impl::WriteBack() {
  // Parents first: a child body's own pose then wins over the carry its parent gave it.
  // By depth, then by place: the order a stable sort by depth gives, without its buffer.
  auto& order = writeOrder;
  order.clear();
  for (size_t i = 0; i < bodies.size(); ++i) {
    int depth = 0;
    for (const Node* p = bodies[i]->node->Parent(); p; p = p->Parent()) ++depth;
    order.emplace_back(depth, i);
  }
  if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());
  for (const auto& [depth, i] : order) {
    BodySlot3D& b = *bodies[i];
    if (b.comp->IsKinematic()) continue;
    // Bullet took no step and nothing moved the node (nor an ancestor) since the last
    // write: writing the same pose under the same parent sets what the node holds. A push
    // moves the node's version on, and settings that change the write make a step.
    if (b.writtenAt != b.node->TransformVersion() || b.writtenStep != simulated) {
      const btTransform& t = b.rb->getWorldTransform();
      b.node->SetPosition(FromBt(t.getOrigin()));
      if ((b.comp->Constraints() & freeze3d::Rotation) != freeze3d::Rotation) {
        b.node->SetRotation(FromBt(t.getRotation()));
      }
      b.version = b.node->TransformVersion();
      b.writtenAt = b.version;
      b.writtenStep = simulated;
    }
    for (ColliderSlot3D* s : b.children) {
      // A slot at its node's version holds the pose of that version already.
      const uint64_t v = s->node->TransformVersion();
      if (s->version == v) continue;
      s->version = v;
      s->pose = ColliderPose(*s);
    }
  }
}

}  // namespace engine::physics3d
