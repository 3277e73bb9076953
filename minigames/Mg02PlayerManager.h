#pragma once
// The sweets catch's catcher (a bear): walks left and right by a fixed step per frame
// within its limits, catches what falls on it, grows with big sweets and power-ups (NORMAL,
// MIDDLE, BIG) and is shrunk and stunned by ice. While a growth or a stun runs
// (m_IsScale) it refuses every state change and the game freezes throwers and objects.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/scene/TemplateRef.h"

namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Clip;
}
class Mg02FallObjBase;

class Mg02PlayerManager : public engine::Component, public engine::physics2d::ContactReceiver {
 public:
  ENGINE_NESTED_ENUM(eSTATE_LIST, NONE = 0, IDLE = 1, WALK = 2, WALK_L = 3, WALK_R = 4, HIT = 5, SCALE = 6, SCALE2 = 7)
  ENGINE_NESTED_ENUM(eSIZE_LIST, NORMAL = 0, MIDDLE = 1, BIG = 2)
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;
  static constexpr float kNormalLimit = 5.7f;
  static constexpr float kMiddleLimit = 5.5f;
  static constexpr float kBigLimit = 5.0f;
  static constexpr float kAnimSeconds = 1.0f;
  static constexpr float kEffectSeconds = 1.0f;

  // --- editor ---
  engine::TemplateRef m_CakeEffectGet, m_EffectGet, m_EffectGetRare;
  engine::Ref<engine::anim::Animator> m_Animator;
  float m_MoveSize = 0.12f;
  float m_ScaleSize = 0.3f;
  float m_MaxScaleSize = 1.6f;
  ClipPtr m_SeGet, m_SeScale, m_SeHit;

  // --- run time ---
  std::function<void(Mg02FallObjBase&)> m_ItemGetEvent;
  float m_DefaultPosY = 0.0f;
  bool m_IsScale = false;
  eSTATE_LIST m_eNowState = eSTATE_LIST::NONE;
  float m_StartPosY = 0.0f;
  engine::Vec3 m_StartScale{1.0f};
  double m_StartTime = 0.0;
  float m_TargetPosY = 0.0f;
  engine::Vec3 m_TargetScale{1.0f};
  float m_LeftX = -kNormalLimit;
  float m_RightX = kNormalLimit;
  eSIZE_LIST m_eSize = eSIZE_LIST::NORMAL;
  int32_t m_NameHashHit = 0;
  int32_t m_NameHashInactivity = 0;

  // Refused while m_IsScale.
  void ChangeState(eSTATE_LIST state);
  // Back to the start pose: world y, scale 1, state NONE, and normal size and limits.
  void Reset();
  void OnOverlap2DBegin(engine::physics2d::Collider2D& other) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void BeginAnimation();
  void SetLimits(float limit);
  void CreateGetEffect(const engine::TemplateRef& effect);
  void PlaySe(const ClipPtr& clip) const;
};
