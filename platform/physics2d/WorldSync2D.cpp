// Poses between nodes and Box2D: code-moved (or carried) transforms in, simulated out.
#include <algorithm>
#include <cmath>

#include "platform/math/Quat.h"
#include "platform/physics2d/detail/World2DImpl.h"

namespace engine::physics2d {
namespace {

bool SamePose(const Pose2D& a, const Pose2D& b) {
  return std::fabs(a.pos.x - b.pos.x) < 1e-6f && std::fabs(a.pos.y - b.pos.y) < 1e-6f &&
         std::fabs(std::remainder(a.angle - b.angle, 2.0f * b2_pi)) < 1e-6f;
}

}  // namespace

int Depth(const Node& n) {
  int d = 0;
  for (const Node* p = n.Parent(); p; p = p->Parent()) ++d;
  return d;
}

void World2D::Impl::Sync() {
  const uint64_t now = Node::LastTransformVersion();
  if (now == syncedAt) return;
  for (auto& sp : colliders) {
    ColliderSlot2D& s = *sp;
    const uint64_t v = s.node->TransformVersion();
    if (v == s.version) continue;
    s.version = v;
    // Every reparenting moves the node, so a collider that changed body is seen here.
    if (BodySlot2D* nb = FindBody(s.node); nb != s.body) {
      ClearFixtures(s);
      s.body = nb;
      BuildFixtures(s);
    } else if (s.node->LossyScale() != s.scale) {
      BuildFixtures(s);
    } else if (!s.body) {
      const Pose2D p = PoseOf(s);
      s.hidden->SetTransform(ToB2(p.pos), p.angle);
      mayPair = true;
    } else if (s.node != s.body->node) {
      // A collider that moved against its body gets new fixtures; one carried along with it
      // needs nothing.
      const Pose2D bp = NodePose(*s.body->node), p = PoseOf(s);
      const float c = std::cos(-bp.angle), sn = std::sin(-bp.angle);
      const Vec2 d = p.pos - bp.pos;
      const Pose2D rel{Vec2(c * d.x - sn * d.y, sn * d.x + c * d.y), p.angle - bp.angle};
      if (!SamePose(rel, s.relative)) BuildFixtures(s);
    }
  }
  for (auto& bp : bodies) {
    BodySlot2D& b = *bp;
    const uint64_t v = b.node->TransformVersion();
    if (v == b.version) continue;
    b.version = v;
    const Pose2D p = NodePose(*b.node);
    if (SamePose(p, b.written)) continue;
    // Velocity is kept: a body carried by its parent rides along and can still be hit.
    b.body->SetTransform(ToB2(p.pos), p.angle);
    mayPair = true;
    b.written = p;
  }
  syncedAt = now;
}

void World2D::Impl::BeginMoves(float dt, std::vector<std::pair<BodySlot2D*, b2Vec2>>& saved) {
  for (auto& bp : bodies) {
    BodySlot2D& b = *bp;
    if (!b.moving) continue;
    b.moving = false;
    if (b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) continue;
    saved.emplace_back(&b, b.body->GetLinearVelocity());
    b.body->SetLinearVelocity(ToB2((b.moveTarget - FromB2(b.body->GetPosition())) / dt));
  }
}

void World2D::Impl::WriteBack() {
  // Without a body there is nothing to write, and no collider moves with one.
  if (bodies.empty()) return;
  // Parents first: a child body's own pose then wins over the carry its parent gave it.
  // By depth, then by place: the order a stable sort by depth gives, without its buffer.
  auto& order = scratch.order;
  order.clear();
  for (size_t i = 0; i < bodies.size(); ++i) order.emplace_back(Depth(*bodies[i]->node), i);
  if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());
  for (const auto& [depth, i] : order) {
    BodySlot2D& b = *bodies[i];
    if (b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) continue;
    const Pose2D now{FromB2(b.body->GetPosition()), b.body->GetAngle()};
    if (now.pos != b.written.pos) b.node->SetPosition(Vec3(now.pos, b.node->Position().z));
    if (!b.comp->FreezeRotation() && now.angle != b.written.angle) {
      b.node->SetRotation(AxisAngle(axis::Forward, now.angle * (180.0f / b2_pi)));
    }
    b.written = now;
    b.version = b.node->TransformVersion();
  }
  // A body left alone here but carried by a parent's write keeps its old version, so the
  // next sync carries it. Colliders of bodies only moved with them.
  for (auto& s : colliders) {
    if (s->body) s->version = s->node->TransformVersion();
  }
}

}  // namespace engine::physics2d
