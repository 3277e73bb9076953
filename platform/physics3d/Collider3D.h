#pragma once
// 3D colliders: shapes on nodes that the 3D world collides, casts rays at and reports
// trigger overlaps for. A collider registers with the world while it is enabled on an
// active node. Shapes follow the node's pose and lossy scale.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vec.h"

namespace engine::physics3d {

class Body3D;
struct ColliderSlot3D;

enum class ShapeKind3D : int { Box, Sphere, Capsule, Mesh };

// A shape's dimensions after the node's scale, in the collider's own frame.
struct ScaledShape3D {
  ShapeKind3D kind = ShapeKind3D::Box;
  Vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;     // sphere, capsule
  float halfSegment = 0.0f;  // capsule: half the distance between the cap centres
  int axis = 1;            // capsule: 0 x, 1 y, 2 z
};

class Collider3D : public Component {
 public:
  Collider3D();
  Collider3D(const Collider3D& o);  // a copy gets its own creation index and no registration
  Collider3D& operator=(const Collider3D&) = delete;
  ~Collider3D() override;

  virtual ShapeKind3D Kind() const = 0;

  bool IsTrigger() const { return m_trigger; }
  void SetTrigger(bool on);
  // Offset of the shape in the node's local space (scaled with the node).
  Vec3 Center() const { return m_center; }
  void SetCenter(Vec3 c);

  // World-space bounds from the node's current pose.
  virtual Box3 Bounds() const;
  // The body this collider moves with: the nearest enabled body on its node or an
  // ancestor; null for a static collider or while not registered.
  Body3D* AttachedBody() const;
  const std::string& Tag() const;
  // Increases with every collider made; ties between equal ray distances go by it.
  uint64_t CreationIndex() const { return m_creation; }
  bool IsRegistered() const { return m_slot != nullptr; }

  virtual ScaledShape3D Scaled(Vec3 lossyScale) const = 0;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 protected:
  // Shape parameters changed: the world rebuilds the shape, overlaps are kept.
  void Changed();

 private:
  friend class World3D;
  bool m_trigger = false;
  Vec3 m_center{0.0f};
  uint64_t m_creation = 0;
  ColliderSlot3D* m_slot = nullptr;
};

class BoxCollider3D final : public Collider3D {
 public:
  ShapeKind3D Kind() const override { return ShapeKind3D::Box; }
  Vec3 Size() const { return m_size; }
  void SetSize(Vec3 s);
  ScaledShape3D Scaled(Vec3 lossyScale) const override;

 private:
  Vec3 m_size{1.0f};
};

// Scaled by the largest axis of the node's scale.
class SphereCollider3D final : public Collider3D {
 public:
  ShapeKind3D Kind() const override { return ShapeKind3D::Sphere; }
  float Radius() const { return m_radius; }
  void SetRadius(float r);
  ScaledShape3D Scaled(Vec3 lossyScale) const override;

 private:
  float m_radius = 0.5f;
};

// Height is the full length, caps included, along Direction (0 x, 1 y, 2 z). The radius
// scales by the larger of the two cross axes.
class CapsuleCollider3D final : public Collider3D {
 public:
  ShapeKind3D Kind() const override { return ShapeKind3D::Capsule; }
  float Radius() const { return m_radius; }
  void SetRadius(float r);
  float Height() const { return m_height; }
  void SetHeight(float h);
  int Direction() const { return m_direction; }
  void SetDirection(int axis);
  ScaledShape3D Scaled(Vec3 lossyScale) const override;

 private:
  float m_radius = 0.5f;
  float m_height = 2.0f;
  int m_direction = 1;
};

}  // namespace engine::physics3d
