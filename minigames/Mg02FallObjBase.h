#pragma once
// One object thrown in the sweets catch: it rests in its door, then falls 8 units along
// its curve over m_Speed seconds and is gone below the floor (-4) or when it touches the
// catcher; an optional hit effect stays 1 s where it went.
#include <memory>

#include "platform/anim/Curve.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/math/Vec.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/scene/TemplateRef.h"

namespace engine::audio {
class Clip;
}

class Mg02FallObjBase : public engine::Component, public engine::physics2d::ContactReceiver {
 public:
  ENGINE_NESTED_ENUM(eTYPE_LIST, NONE = 0, SWEETS = 1, SWEETS_BIG = 2, RARE = 3, ICE = 4, TIME = 5, POWUP = 6, FEVER = 7)
  ENGINE_NESTED_ENUM(eSTATE_LIST, NONE = 0, IDLE = 1, FALL_START = 2, FALL = 3, HIT = 4, DESTORY = 5)
  static constexpr float m_FloorTrans = -4.0f;
  static constexpr float kFallDistance = 8.0f;
  static constexpr float kEffectSeconds = 1.0f;

  // --- editor ---
  eTYPE_LIST m_eType = eTYPE_LIST::NONE;
  int m_Point = 0;
  float m_Speed = 1.0f;  // seconds the fall takes
  engine::anim::Curve m_FallCurve = engine::anim::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float m_IdleTime = 0.0f;
  engine::TemplateRef m_HitEffect;
  std::shared_ptr<engine::audio::Clip> m_SeThrow;

  // --- run time ---
  bool m_IsPause = false;
  eSTATE_LIST m_eState = eSTATE_LIST::NONE;
  engine::Vec3 m_StartPos{0.0f};
  engine::Vec3 m_TargetPos{0.0f};
  float m_StartTime = 0.0f;  // fall time left
  float m_WaitTime = 0.0f;

  void Remove();
  void OnOverlap2DBegin(engine::physics2d::Collider2D& other) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
