#pragma once
// A 2D rigid body on a node: the colliders on its node and descendants are its fixtures.
// Dynamic and kinematic bodies write their pose to the node after each step; a node moved
// by code, or carried by a moving ancestor, moves its body before the step (velocity kept).
#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace engine::physics2d {

struct BodySlot2D;

enum class BodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };

class Body2D final : public Component {
 public:
  Body2D() = default;
  Body2D(const Body2D& o);  // a copy is not registered
  Body2D& operator=(const Body2D&) = delete;
  ~Body2D() override;

  BodyType2D Type() const { return m_type; }
  void SetType(BodyType2D t);
  // Off: no contacts, no motion, not found by point queries; its contacts end silently.
  bool Simulated() const { return m_simulated; }
  void SetSimulated(bool on);
  // Set explicitly, whatever the colliders' areas.
  float Mass() const { return m_mass; }
  void SetMass(float m);
  float GravityScale() const { return m_gravityScale; }
  void SetGravityScale(float s);
  float Drag() const { return m_drag; }
  void SetDrag(float d);
  float AngularDrag() const { return m_angularDrag; }
  void SetAngularDrag(float d);
  bool FreezeRotation() const { return m_freezeRotation; }
  void SetFreezeRotation(bool on);
  // Swept collision for fast bodies (bullets).
  bool Continuous() const { return m_continuous; }
  void SetContinuous(bool on);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise positive.
  float AngularVelocity() const;
  void SetAngularVelocity(float degPerSecond);
  Vec2 Position() const;
  // Degrees about +z.
  float Rotation() const;
  void SetRotation(float deg);

  // An impulse at the centre of mass: the velocity changes by impulse / mass at once.
  void Push(Vec2 impulse);
  // Moves the body to the position during the next physics step, sweeping through
  // contacts on the way; its velocity is unchanged afterwards.
  void MoveTo(Vec2 position);
  bool IsRegistered() const { return m_slot != nullptr; }

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  friend class World2D;
  void Changed();

  BodyType2D m_type = BodyType2D::Dynamic;
  bool m_simulated = true;
  float m_mass = 1.0f;
  float m_gravityScale = 1.0f;
  float m_drag = 0.0f;
  float m_angularDrag = 0.05f;
  bool m_freezeRotation = false;
  bool m_continuous = false;
  Vec2 m_velocity{0.0f};  // kept while not registered
  float m_angular = 0.0f;
  BodySlot2D* m_slot = nullptr;
};

}  // namespace engine::physics2d
