#pragma once
// A rigid body added to a node: the colliders on its node and descendants form its shape.
// Dynamic bodies are integrated at the fixed step and write their pose to the node;
// kinematic ones follow the node. Moving the node by code moves the body (velocity kept).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace engine::physics3d {

struct BodySlot3D;

// Axes a body may not move or turn along.
namespace freeze3d {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t PositionX = 1u << 0;
inline constexpr uint32_t PositionY = 1u << 1;
inline constexpr uint32_t PositionZ = 1u << 2;
inline constexpr uint32_t RotationX = 1u << 3;
inline constexpr uint32_t RotationY = 1u << 4;
inline constexpr uint32_t RotationZ = 1u << 5;
inline constexpr uint32_t Position = PositionX | PositionY | PositionZ;
inline constexpr uint32_t Rotation = RotationX | RotationY | RotationZ;
inline constexpr uint32_t All = Position | Rotation;
}  // namespace freeze3d

class Body3D final : public Component {
 public:
  Body3D() = default;
  Body3D(const Body3D& o);  // a copy is not registered
  Body3D& operator=(const Body3D&) = delete;
  ~Body3D() override;

  float Mass() const { return m_mass; }
  void SetMass(float m);
  // Velocity lost per second, as 1 / (1 + drag * dt) per step.
  float Drag() const { return m_drag; }
  void SetDrag(float d);
  float AngularDrag() const { return m_angularDrag; }
  void SetAngularDrag(float d);
  bool UseGravity() const { return m_gravity; }
  void SetUseGravity(bool on);
  bool IsKinematic() const { return m_kinematic; }
  void SetKinematic(bool on);
  uint32_t Constraints() const { return m_freeze; }
  void SetConstraints(uint32_t freezeFlags);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 v);
  // Radians per second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 w);
  // The node's world position, which the body writes after every step.
  Vec3 Position() const;
  bool IsRegistered() const { return m_slot != nullptr; }

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  friend class World3D;
  void Changed();

  float m_mass = 1.0f;
  float m_drag = 0.0f;
  float m_angularDrag = 0.05f;
  bool m_gravity = true;
  bool m_kinematic = false;
  uint32_t m_freeze = freeze3d::None;
  Vec3 m_velocity{0.0f};  // kept while not registered
  Vec3 m_angular{0.0f};
  BodySlot3D* m_slot = nullptr;
};

}  // namespace engine::physics3d
