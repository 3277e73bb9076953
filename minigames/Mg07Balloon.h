#pragma once
// One balloon of the cannon shot: it rises with a slow sway on every physics step and soaks
// up shots; three points of damage burst it (a strong shot does two). Gone above y 3.5 or a
// second after bursting, once whatever else destroys it.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/scene/TemplateRef.h"

namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Clip;
}
namespace engine::physics2d {
class Body2D;
class CapsuleCollider2D;
}  // namespace engine::physics2d
class MgCommon;

class Mg07Balloon : public engine::Component, public engine::physics2d::ContactReceiver {
 public:
  static constexpr int kHp = 3;
  static constexpr float kMass = 5.0f;
  static constexpr float kStartX = -1.0f;
  static constexpr float kStartJitter = 0.1f;
  static constexpr float kSway = 0.01f;
  static constexpr float kRise = 0.015f;
  static constexpr float kTopY = 3.5f;
  static constexpr float kFeverRatio = 5.0f;
  static constexpr float kBreakSeconds = 1.0f;

  // --- editor ---
  engine::TemplateRef m_BreakEffect;
  engine::Ref<engine::anim::Animator> m_BreakAnim;
  std::shared_ptr<engine::audio::Clip> m_SeHit, m_SeBreak;

  // --- run time ---
  engine::Ref<engine::physics2d::Body2D> m_Rigidbody;
  engine::Ref<engine::physics2d::CapsuleCollider2D> m_Colider;
  float m_NowTime = 0.0f;
  bool isDestroy = false;
  float m_MoveRatio = 1.0f;
  int m_Hp = kHp;
  engine::Ref<MgCommon> m_MgCommon;

  void SetFever() { m_MoveRatio = kFeverRatio; }
  bool IsBroken() const { return m_Hp <= 0; }
  void OnContactBegin(const engine::physics2d::Contact2D& contact) override;

 protected:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  void DestroyOnce(float seconds);
  // Where the path has got to: a hit knocks the body aside for one step, not off its path.
  engine::Vec2 m_PathPos{0.0f};
  bool m_HasPathPos = false;
};
