#pragma once
// What a 2D contact tells each side, and the receiver interface for contact and trigger
// calls. A component on a collider's node (or its body's node) deriving from
// ContactReceiver hears them after each physics step; disabled components too.
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/math/Vec.h"

namespace engine::physics2d {

class Collider2D;
class Body2D;

struct Contact2D {
  Ref<Collider2D> collider;  // the other side
  Ref<Collider2D> own;       // this side
  Ref<Node> node;            // the other collider's node
  std::string name;
  std::string tag;
  Ref<Body2D> body;          // the other's body; null for a hidden static one
  std::vector<Vec2> points;  // world contact points (none at an end)
  Vec2 normal{0.0f};         // from this side towards the other
  Vec2 relativeVelocity{0.0f};  // the other's velocity minus this side's

  // A component of the other object, on its node or (InChildren) anywhere below it.
  template <typename T>
  T* Get() const {
    Node* n = node.Get();
    return n ? n->Get<T>() : nullptr;
  }
  template <typename T>
  T* GetInChildren() const {
    Node* n = node.Get();
    return n ? n->FindInSubtree<T>() : nullptr;
  }
};

class ContactReceiver {
 public:
  virtual ~ContactReceiver() = default;
  virtual void OnContactBegin(const Contact2D& /*contact*/) {}
  // Once per physics step while touching, from the step after the begin on.
  virtual void OnContactStay(const Contact2D& /*contact*/) {}
  virtual void OnContactEnd(const Contact2D& /*contact*/) {}
  virtual void OnOverlap2DBegin(Collider2D& /*other*/) {}
  virtual void OnOverlap2DStay(Collider2D& /*other*/) {}
  virtual void OnOverlap2DEnd(Collider2D& /*other*/) {}
};

}  // namespace engine::physics2d
