#pragma once
// Internals of the 2D world: the Box2D objects behind colliders and bodies. Only the
// module's sources include this header.
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Node.h"
#include "platform/math/Quat.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/physics2d/World2D.h"

namespace engine::physics2d {

struct Pose2D {
  Vec2 pos{0.0f};
  float angle = 0.0f;  // radians, counter-clockwise
};

inline b2Vec2 ToB2(Vec2 v) { return b2Vec2(v.x, v.y); }
inline Vec2 FromB2(const b2Vec2& v) { return Vec2(v.x, v.y); }

struct BodySlot2D;

// Number of ancestors: bodies are written back parents first.
int Depth(const Node& n);

// A node's world pose is made of its parent's world transform and its own local position
// and rotation, never of its own scale: while these stay, the pose read last is the pose
// to the bit (a collider scaled by an animation moves its node's version every frame).
struct PoseRead2D {
  const Node* parent = nullptr;
  uint64_t parentVersion = 0;
  Vec3 localPos{0.0f};
  Quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
  Pose2D pose;
  bool known = false;
};

struct ColliderSlot2D {
  Collider2D* comp = nullptr;
  Node* node = nullptr;
  uint32_t id = 0;
  uint32_t index = 0;
  uint64_t version = 0;
  Vec3 scale{0.0f};
  BodySlot2D* body = nullptr;    // null: on its own hidden static body
  b2Body* hidden = nullptr;
  Pose2D relative;               // pose in the owning body's frame
  std::vector<b2Fixture*> fixtures;
  PoseRead2D read;               // of its node
};

struct BodySlot2D {
  Body2D* comp = nullptr;
  Node* node = nullptr;
  uint32_t index = 0;
  uint64_t version = 0;
  b2Body* body = nullptr;
  Pose2D written;  // the pose last pushed to or read from Box2D
  bool moving = false;
  Vec2 moveTarget{0.0f};
};

enum class ContactEvent2D : int { Begin, Stay, End };

// Gathers begins during the locked step: the velocities of that moment.
class ContactGatherer final : public b2ContactListener {
 public:
  struct Begin {
    Vec2 relative;  // B's velocity minus A's
  };
  void BeginContact(b2Contact* c) override;
  std::unordered_map<b2Contact*, Begin> begins;
};

struct World2D::Impl {
  Impl();
  ~Impl();

  b2World world{b2Vec2(0.0f, -9.81f)};
  ContactGatherer gatherer;
  std::vector<std::unique_ptr<ColliderSlot2D>> colliders;
  std::vector<std::unique_ptr<BodySlot2D>> bodies;
  std::unordered_map<const Node*, BodySlot2D*> bodyByNode;
  uint32_t nextId = 1;
  uint64_t steps = 0;
  // Node::LastTransformVersion when a sync last read every slot: while no node has moved
  // since, each slot still holds its node's version and a sync finds nothing to do.
  uint64_t syncedAt = ~uint64_t(0);

  struct Side {
    Vec2 normal{0.0f};  // A towards B
    std::vector<Vec2> points;
    Vec2 relative{0.0f};  // B minus A
  };
  struct Pair {
    Ref<Collider2D> a, b;
    ColliderSlot2D* sa = nullptr;
    ColliderSlot2D* sb = nullptr;
    uint64_t key = 0;
    bool sensor = false;
    Side info;
  };
  struct Event {
    ContactEvent2D kind;
    Pair pair;
  };
  std::vector<Pair> pairs;
  std::vector<Event> pending;
  struct StepScratch {
    std::vector<std::pair<BodySlot2D*, b2Vec2>> saved;
    std::vector<std::pair<int, size_t>> order;  // depth and place of each body
    std::vector<Pair> found, kept;
    std::vector<Event> stays, ends, delivering;
    std::unordered_map<uint64_t, size_t> now;
    std::unordered_set<uint64_t> before;
    std::vector<Primitive2D> prims;  // of the collider whose fixtures are being built
  } scratch;  // reused by every step

  // Box2D marks its world for a pairing at the start of the next step when a body is moved
  // by hand or gets fixtures; only a step clears the mark. Set on every call that may
  // mark it (made, moved, enabled, retyped or rebuilt), cleared by every step taken.
  bool mayPair = true;

  // Only static bodies (colliders alone among them) or disabled ones: Box2D has nothing
  // to move and no contact to make, as a contact needs a dynamic body.
  bool Still() const;
  // What a step of such a world leaves behind, without the simulation: new fixtures and
  // moved proxies paired (all refused, both sides static) and forces cleared.
  void StillStep();

  // Registry (WorldRegistry2D.cpp).
  void AddCollider(Collider2D& c);
  void RemoveCollider(ColliderSlot2D& s);
  void BuildFixtures(ColliderSlot2D& s);
  bool Reshape(ColliderSlot2D& s);
  void ClearFixtures(ColliderSlot2D& s);
  void AddBody(Body2D& b);
  void RemoveBody(BodySlot2D& b);
  void ApplyBodySettings(BodySlot2D& b);
  void ApplyMass(BodySlot2D& b);
  void Reassign();
  BodySlot2D* FindBody(const Node* n) const;
  static Pose2D NodePose(const Node& n);
  // NodePose of the collider's node, read again only when what it is made of moved.
  static const Pose2D& PoseOf(ColliderSlot2D& s);

  // Synchronisation (WorldSync2D.cpp).
  void Sync();
  void WriteBack();
  void BeginMoves(float dt, std::vector<std::pair<BodySlot2D*, b2Vec2>>& saved);

  // Contacts (WorldContacts2D.cpp).
  void FindContacts();
  void DropPairs(const ColliderSlot2D& s);
  void DropPairsOfBody(const BodySlot2D& b);
  void Deliver();
};

}  // namespace engine::physics2d
