#pragma once
// 2D colliders: shapes on nodes in the xy plane. A collider belongs to the nearest body on
// its node or an ancestor, or else to a hidden static body of its own. It registers with
// the 2D world while enabled on an active node. Shapes follow the node's lossy scale.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vec.h"

namespace engine::physics2d {

class Body2D;
struct ColliderSlot2D;

// A box or circle making up a collider, in the node's frame with the scale applied.
struct Primitive2D {
  bool circle = false;
  Vec2 center{0.0f};
  Vec2 half{0.0f};     // box
  float radius = 0.0f;  // circle
};

class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& o);  // a copy gets its own creation index and no registration
  Collider2D& operator=(const Collider2D&) = delete;
  ~Collider2D() override;

  bool IsTrigger() const { return m_trigger; }
  void SetTrigger(bool on);
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 o);

  // World bounds from the node's current pose (z of the node, no depth).
  Box3 Bounds() const;
  // The body this collider moves with; null when it stands on a hidden static body.
  Body2D* AttachedBody() const;
  const std::string& Tag() const;
  uint64_t CreationIndex() const { return m_creation; }
  bool IsRegistered() const { return m_slot != nullptr; }
  // Whether the world point lies inside (the registered shape, else the node's pose).
  bool OverlapPoint(Vec2 p) const;

  virtual void Primitives(Vec2 scale, std::vector<Primitive2D>& out) const = 0;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 protected:
  void Changed();

 private:
  friend class World2D;
  bool m_trigger = false;
  Vec2 m_offset{0.0f};
  uint64_t m_creation = 0;
  ColliderSlot2D* m_slot = nullptr;
};

class BoxCollider2D final : public Collider2D {
 public:
  // Size of a box added without one: the drawn size of the node's sprite or rect, given
  // by the module that draws them. Without an answer the box is 1 by 1.
  using SizeSource = std::function<std::optional<Vec2>(const Node&)>;
  // The module's source, installed once at start-up; a reset between runs returns to it.
  static void InstallSizeSource(SizeSource source);
  // Replaces the source until the next reset (tests).
  static void SetSizeSource(SizeSource source);

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 s);
  bool HasSize() const { return m_hasSize; }
  void Primitives(Vec2 scale, std::vector<Primitive2D>& out) const override;
  void OnActivate() override;

 private:
  Vec2 m_size{1.0f};
  bool m_hasSize = false;
};

// Scaled by the larger axis of the node's scale.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float r);
  void Primitives(Vec2 scale, std::vector<Primitive2D>& out) const override;

 private:
  float m_radius = 0.5f;
};

enum class CapsuleDirection2D : int { Vertical = 0, Horizontal = 1 };

// Two circles and the box between them; the narrow side of Size is the diameter.
class CapsuleCollider2D final : public Collider2D {
 public:
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 s);
  CapsuleDirection2D Direction() const { return m_direction; }
  void SetDirection(CapsuleDirection2D d);
  void Primitives(Vec2 scale, std::vector<Primitive2D>& out) const override;

 private:
  Vec2 m_size{0.5f, 1.0f};
  CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine::physics2d
