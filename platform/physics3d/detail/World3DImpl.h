#pragma once
// Internals of the 3D world: the Bullet objects behind colliders and bodies. Only the
// module's sources include this header.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Node.h"
#include "platform/math/Quat.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/World3D.h"

namespace engine::physics3d {

struct Pose3D {
  Vec3 pos{0.0f};
  Quat rot{1.0f, 0.0f, 0.0f, 0.0f};
};

inline btVector3 ToBt(Vec3 v) { return btVector3(btScalar(v.x), btScalar(v.y), btScalar(v.z)); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(float(v.x()), float(v.y()), float(v.z())); }
inline btQuaternion ToBt(Quat q) { return btQuaternion(btScalar(q.x), btScalar(q.y), btScalar(q.z), btScalar(q.w)); }
inline Quat FromBt(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }
inline btTransform ToBt(const Pose3D& p) { return btTransform(ToBt(p.rot), ToBt(p.pos)); }

// Equal to the bit (0 and -0 differ), over the three lanes Bullet uses.
bool SameBits(const btVector3& a, const btVector3& b);
bool SameBits(const btTransform& a, const btTransform& b);
bool SameBits(const Pose3D& a, const Pose3D& b);

// Broadphase groups. Pairs without a moving side are never made, so static geometry
// costs nothing per step.
namespace group3d {
inline constexpr int Static = 1 << 0;         // a collider without a body
inline constexpr int StaticTrigger = 1 << 1;  // a trigger without a body
inline constexpr int Body = 1 << 2;           // a body's compound
inline constexpr int BodyTrigger = 1 << 3;    // a trigger moving with a body
inline constexpr int Moving = Body | BodyTrigger;
inline constexpr int All = Static | StaticTrigger | Body | BodyTrigger;
}  // namespace group3d

// btCollisionObject user index: what the user pointer points at.
inline constexpr int kObjectCollider = 1;
inline constexpr int kObjectBody = 2;

struct BodySlot3D;
class OverlapReceiver;

// Which of a node's components hear overlaps (their places in its component list), kept
// while no tree changes.
struct ReceiverList {
  const Node* node = nullptr;
  uint64_t version = 0;
  std::vector<uint32_t> at;
  std::vector<OverlapReceiver*> receivers;  // the component at each place, as a receiver
};

struct ColliderSlot3D {
  Collider3D* comp = nullptr;
  Node* node = nullptr;
  uint32_t id = 0;           // unique in the world, for pair keys
  uint32_t index = 0;        // position in Impl::colliders
  uint64_t version = 0;      // node transform version last pushed
  Vec3 scale{0.0f};          // lossy scale the shape was built for
  ScaledShape3D scaled;
  Pose3D pose;               // world pose of the shape
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;    // null for an empty mesh
  std::unique_ptr<btCollisionObject> object;  // own object when not in a compound
  BodySlot3D* body = nullptr;  // the body it moves with
  int child = -1;              // index in the body's compound
  ReceiverList receivers[2];   // on its node, on its body's node
};

struct BodySlot3D {
  Body3D* comp = nullptr;
  Node* node = nullptr;
  uint32_t index = 0;
  uint64_t version = 0;
  // The node's version after the last write-back and the world's simulated-step count then:
  // while both stay, the node holds what the body would write.
  uint64_t writtenAt = 0;
  uint64_t writtenStep = ~uint64_t(0);
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rb;
  std::vector<ColliderSlot3D*> children;  // compound children in creation order
};

enum class OverlapEvent3D : int { Begin, Stay, End };

struct World3D::Impl {
  Impl();
  ~Impl();

  // Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, and
  // writing their free lists touches megabytes when the world is made. A stage has a few
  // dozen moving pairs; past the pools Bullet allocates from the heap, with the same results.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderSlot3D>> colliders;
  std::vector<std::unique_ptr<BodySlot3D>> bodies;
  std::unordered_map<const Node*, BodySlot3D*> bodyByNode;
  uint32_t nextId = 1;
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  uint64_t steps = 0;
  uint64_t simulated = 0;  // steps Bullet actually took
  // Node::LastTransformVersion when a sync last read every slot: while no node has moved
  // since, each slot still holds its node's version and a sync finds nothing to do.
  uint64_t syncedAt = ~uint64_t(0);
  // A step that moved nothing, left every body still and exchanged no contact impulse
  // would do the same again with the same inputs: it is skipped until something moves,
  // comes, goes or is set (`changed`).
  bool changed = true;
  bool atRest = false;
  // `simulated` when the overlaps were last searched in Bullet's manifolds.
  uint64_t searchedAt = ~uint64_t(0);
  std::vector<btTransform> before;  // body poses before the step, reused

  struct Pair {
    Ref<Collider3D> a, b;
    ColliderSlot3D* sa = nullptr;
    ColliderSlot3D* sb = nullptr;
    uint64_t key = 0;
  };
  struct Event {
    OverlapEvent3D kind;
    Ref<Collider3D> a, b;
  };
  std::vector<Pair> pairs;  // current overlaps, in the order they began
  std::vector<Event> pending;
  struct OverlapScratch {
    std::vector<Pair> found, kept;
    std::vector<Event> stays, ends, delivering;
    std::vector<uint64_t> now, before;  // pair keys, sorted
  } scratch;  // reused by every step
  std::vector<std::pair<int, size_t>> writeOrder;  // depth and place of each body, reused

  // Registry (WorldRegistry3D.cpp).
  void AddCollider(Collider3D& c);
  void RemoveCollider(ColliderSlot3D& s);
  void RebuildCollider(ColliderSlot3D& s);
  void Place(ColliderSlot3D& s);
  void Unplace(ColliderSlot3D& s);
  void AddBody(Body3D& b);
  void RemoveBody(BodySlot3D& b);
  void RebuildBody(BodySlot3D& b);
  void ApplyBodySettings(BodySlot3D& b);
  void Reassign();  // colliders to their nearest body after a body came or went
  BodySlot3D* FindBody(const Node* n) const;

  // Shapes (Shapes3D.cpp).
  void BuildShape(ColliderSlot3D& s);
  static Pose3D ColliderPose(const ColliderSlot3D& s);
  static Pose3D NodePose(const Node& n);

  // Synchronisation (WorldSync3D.cpp).
  void Sync();
  void PushCollider(ColliderSlot3D& s);
  void PushBody(BodySlot3D& b);
  void WriteBack();
  void Step(float dt);
  bool StillAfterStep() const;

  // Overlaps (WorldOverlap3D.cpp).
  void FindOverlaps();
  void DropPairs(const ColliderSlot3D& s);
  void Deliver();
  void Notify(Collider3D& self, Collider3D& other, OverlapEvent3D kind);
};

}  // namespace engine::physics3d
