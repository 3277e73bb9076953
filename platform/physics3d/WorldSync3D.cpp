// Poses between nodes and Bullet: code-moved transforms in, simulated poses out.
#include <algorithm>

#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {

void World3D::Impl::Sync() {
  for (auto& s : colliders) {
    if (s->node->TransformVersion() != s->version) PushCollider(*s);
  }
  for (auto& b : bodies) {
    if (b->node->TransformVersion() != b->version) PushBody(*b);
  }
}

void World3D::Impl::PushCollider(ColliderSlot3D& s) {
  s.version = s.node->TransformVersion();
  // Every reparenting moves the node, so a collider that changed body is seen here.
  if (BodySlot3D* nb = FindBody(s.node); nb != s.body || s.node->LossyScale() != s.scale) {
    Unplace(s);
    s.body = nb;
    BuildShape(s);
    Place(s);
    return;
  }
  s.pose = ColliderPose(s);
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
  b.rb->setWorldTransform(t);
  // A kinematic body keeps its last pose here, so Bullet derives its velocity from the move.
  if (!b.comp->IsKinematic()) b.rb->setInterpolationWorldTransform(t);
  world.updateSingleAabb(b.rb.get());
}

void World3D::Impl::WriteBack() {
  // Parents first: a child body's own pose then wins over the carry its parent gave it.
  std::vector<std::pair<int, BodySlot3D*>> order;
  order.reserve(bodies.size());
  for (auto& bp : bodies) {
    int depth = 0;
    for (const Node* p = bp->node->Parent(); p; p = p->Parent()) ++depth;
    order.emplace_back(depth, bp.get());
  }
  std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
  for (auto& [depth, bp] : order) {
    BodySlot3D& b = *bp;
    if (b.comp->IsKinematic()) continue;
    const btTransform& t = b.rb->getWorldTransform();
    b.node->SetPosition(FromBt(t.getOrigin()));
    if ((b.comp->Constraints() & freeze3d::Rotation) != freeze3d::Rotation) {
      b.node->SetRotation(FromBt(t.getRotation()));
    }
    b.version = b.node->TransformVersion();
    for (ColliderSlot3D* s : b.children) {
      s->version = s->node->TransformVersion();
      s->pose = ColliderPose(*s);
    }
  }
}

}  // namespace engine::physics3d
