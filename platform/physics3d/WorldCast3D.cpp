// Ray casts: Bullet's broadphase finds the candidates, exact tests decide the hits.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/physics3d/detail/ShapeMath3D.h"
#include "platform/physics3d/detail/World3DImpl.h"

namespace engine::physics3d {
namespace {

struct RawHit {
  float t = 0.0f;
  Vec3 n{0.0f};
  ColliderSlot3D* s = nullptr;
};

// Nearest first; equal distances in collider creation order.
bool Before(const RawHit& a, const RawHit& b) {
  if (a.t != b.t) return a.t < b.t;
  return a.s->comp->CreationIndex() < b.s->comp->CreationIndex();
}

// Front faces only: Bullet skips a triangle the ray meets from behind.
struct MeshRay final : btTriangleRaycastCallback {
  MeshRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    if (fraction < best) {
      best = fraction;
      hitNormal = normal;
    }
    return fraction;
  }
  btScalar best = 2;
  btVector3 hitNormal{0, 1, 0};
};

bool RayMesh(ColliderSlot3D& s, Vec3 o, Vec3 d, float maxT, float& t, Vec3& n) {
  auto* shape = static_cast<btBvhTriangleMeshShape*>(s.shape.get());
  const btVector3 from = ToBt(o), to = ToBt(o + d * maxT);
  MeshRay cb(from, to);
  shape->performRaycast(&cb, from, to);
  if (cb.best > 1) return false;
  t = float(cb.best) * maxT;
  n = Normalized(FromBt(cb.hitNormal));
  return true;
}

struct RayVisitor final : btBroadphaseRayCallback {
  Vec3 origin{0.0f}, dir{0.0f};
  float limit = 0.0f;
  uint32_t layers = 0;
  bool all = false;
  std::vector<RawHit>* hits = nullptr;
  RawHit best;

  bool process(const btBroadphaseProxy* proxy) override {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj->getUserIndex() == kObjectCollider) {
      Test(*static_cast<ColliderSlot3D*>(obj->getUserPointer()));
    } else if (obj->getUserIndex() == kObjectBody) {
      for (ColliderSlot3D* s : static_cast<BodySlot3D*>(obj->getUserPointer())->children) Test(*s);
    }
    return true;
  }

  void Test(ColliderSlot3D& s) {
    RawHit h;
    if (!Hit(s, (all || !best.s) ? limit : best.t, h)) return;
    if (all) {
      hits->push_back(h);
    } else if (!best.s || Before(h, best)) {
      best = h;
    }
  }

  bool Hit(ColliderSlot3D& s, float maxT, RawHit& h) const {
    const int layer = s.node->Layer();
    if (layer < 0 || layer > 31 || !((layers >> layer) & 1u)) return false;
    const Quat inv = glm::conjugate(s.pose.rot);
    const Vec3 lo = inv * (origin - s.pose.pos);
    const Vec3 ld = inv * dir;
    h.s = &s;
    const bool hit = s.scaled.kind == ShapeKind3D::Mesh ? RayMesh(s, lo, ld, maxT, h.t, h.n)
                                                         : RayPrimitive(s.scaled, lo, ld, maxT, h.t, h.n);
    if (hit) h.n = s.pose.rot * h.n;
    return hit;
  }

  // Whether the broadphase walk reaches the object: its leaf box meets the ray by the
  // walk's own test (every box above a leaf holds the leaf's box, so it meets the ray too).
  bool Reaches(const btCollisionObject& obj, const btVector3& from) const {
    const auto* proxy = static_cast<const btDbvtProxy*>(obj.getBroadphaseHandle());
    if (!proxy || !proxy->leaf) return false;
    const btVector3 bounds[2] = {proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs()};
    btScalar tmin = 1;
    return btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, tmin, 0, m_lambda_max);
  }
};

// Distance at which the ray leaves the box; false when it never meets it.
bool ExitDistance(Vec3 o, Vec3 d, Vec3 lo, Vec3 hi, float& out) {
  double tNear = 0.0, tFar = 1e300;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    double t1 = (double(lo[i]) - o[i]) / d[i];
    double t2 = (double(hi[i]) - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  out = float(tFar);
  return true;
}

RayHit3D MakeHit(Vec3 origin, Vec3 dir, const RawHit& h) {
  RayHit3D out;
  out.distance = h.t;
  out.point = origin + dir * h.t;
  out.normal = h.n;
  out.collider = Ref<Collider3D>(h.s->comp);
  out.node = Ref<Node>(h.s->node);
  out.tag = h.s->node->Tag();
  if (h.s->body) out.body = Ref<Body3D>(h.s->body->comp);
  return out;
}

}  // namespace

// Shared by every cast: the unit ray, its limit and the broadphase walk's inputs.
static bool PrepareCast(World3D::Impl& w, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layers,
                        RayVisitor& v) {
  const float len = Length(direction);
  if (!(len > 0.0f) || !std::isfinite(len) || !(maxDistance >= 0.0f)) return false;
  w.Sync();
  v.origin = origin;
  v.dir = direction / len;
  v.layers = layers;
  // Infinite rays are cut where they leave the world's bounds, which keeps Bullet's
  // fractions precise.
  btVector3 lo, hi;
  w.broadphase.getBroadphaseAabb(lo, hi);
  float exit = 0.0f;
  if (!ExitDistance(origin, v.dir, FromBt(lo) - Vec3(1.0f), FromBt(hi) + Vec3(1.0f), exit)) return false;
  v.limit = std::min(maxDistance, exit);
  for (int i = 0; i < 3; ++i) {
    v.m_rayDirectionInverse[i] = v.dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0f / v.dir[i]);
    v.m_signs[i] = v.m_rayDirectionInverse[i] < 0 ? 1u : 0u;
  }
  // Bullet's box test is strict at the far end; the exact tests apply the limit.
  v.m_lambda_max = btScalar(v.limit * (1.0f + 1e-5f) + 1e-4f);
  return true;
}

static bool RunCast(World3D::Impl& w, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layers,
                    RayVisitor& v) {
  if (!PrepareCast(w, origin, direction, maxDistance, layers, v)) return false;
  w.broadphase.rayTest(ToBt(origin), ToBt(origin + v.dir * v.limit), v);
  return true;
}

// The first or last of CastRayAll's hits on the tagged colliders. Each is tested as the
// walk would test it, to the full limit, so its hit is the one that list holds; the
// others are never tested.
static std::optional<RayHit3D> TaggedCast(World3D::Impl& w, Vec3 origin, Vec3 direction, std::string_view tag,
                                          float maxDistance, uint32_t layers, bool last) {
  RayVisitor v;
  if (!PrepareCast(w, origin, direction, maxDistance, layers, v)) return std::nullopt;
  const btVector3 from = ToBt(origin);
  RawHit best;
  auto consider = [&](ColliderSlot3D& s, const btCollisionObject& carrier) {
    if (s.node->Tag() != tag || !v.Reaches(carrier, from)) return;
    RawHit h;
    if (!v.Hit(s, v.limit, h)) return;
    if (!best.s || (last ? Before(best, h) : Before(h, best))) best = h;
  };
  // The objects the walk can meet: a collider's own and a body's, which stands for its
  // compound's children.
  for (auto& s : w.colliders) {
    if (s->object) consider(*s, *s->object);
  }
  for (auto& b : w.bodies) {
    for (ColliderSlot3D* s : b->children) consider(*s, *b->rb);
  }
  if (!best.s) return std::nullopt;
  return MakeHit(origin, v.dir, best);
}

std::optional<RayHit3D> World3D::CastRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layers) {
  RayVisitor v;
  if (!RunCast(*m_impl, origin, direction, maxDistance, layers, v) || !v.best.s) return std::nullopt;
  return MakeHit(origin, v.dir, v.best);
}

std::vector<RayHit3D> World3D::CastRayAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layers) {
  std::vector<RawHit> raw;
  RayVisitor v;
  v.all = true;
  v.hits = &raw;
  std::vector<RayHit3D> out;
  if (!RunCast(*m_impl, origin, direction, maxDistance, layers, v)) return out;
  std::sort(raw.begin(), raw.end(), Before);
  out.reserve(raw.size());
  for (const RawHit& h : raw) out.push_back(MakeHit(origin, v.dir, h));
  return out;
}

std::optional<RayHit3D> World3D::CastRayFirstTagged(Vec3 origin, Vec3 direction, std::string_view tag,
                                                    float maxDistance, uint32_t layers) {
  return TaggedCast(*m_impl, origin, direction, tag, maxDistance, layers, false);
}

std::optional<RayHit3D> World3D::CastRayLastTagged(Vec3 origin, Vec3 direction, std::string_view tag,
                                                   float maxDistance, uint32_t layers) {
  return TaggedCast(*m_impl, origin, direction, tag, maxDistance, layers, true);
}

std::optional<RayHit3D> World3D::CastSegment(Vec3 from, Vec3 to, uint32_t layers) {
  return CastRay(from, to - from, Length(to - from), layers);
}

std::vector<RayHit3D> World3D::CastSegmentAll(Vec3 from, Vec3 to, uint32_t layers) {
  return CastRayAll(from, to - from, Length(to - from), layers);
}

}  // namespace engine::physics3d
