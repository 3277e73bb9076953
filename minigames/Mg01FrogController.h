#pragma once
// One frog of the frog jump: walks up the queue, jumps along a per-frame arc, lands on a
// leaf (collecting its item and riding on it) or falls into the water (a missed leaf, a
// leaf's edge, the water level or rain) and is then gone; it can grow big.
//
// Steps: NONE -> MOVE_WAIT (walk) -> IDLE -> JUMP -> IDLE on a leaf, or FALL_WAIT /
// RAIN_WAIT -> FALL state -> destroyed; SCALE while growing.
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Task;
}
namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Clip;
}
namespace engine::physics2d {
class Body2D;
class BoxCollider2D;
}  // namespace engine::physics2d
class MgCommon;
class Mg01ItemData;

class Mg01FrogController : public engine::Component, public engine::physics2d::ContactReceiver {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, IDLE = 1, MOVE_WAIT = 2, JUMP = 3, FALL_WAIT = 4, RAIN_WAIT = 5, SCALE = 6)
  ENGINE_NESTED_ENUM(eSTATE_LIST, NONE = 0, IDLE = 1, JUMP = 2, FALL = 3)
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;

  static constexpr float FALL_POS_Y = -1.75f;  // the water level
  static constexpr float kWalkStep = 0.5f;
  static constexpr float kWalkSeconds = 0.16f;
  static constexpr float kFallSeconds = 0.1f;
  static constexpr float kJumpColliderOffsetY = -0.75f;
  static constexpr float kJumpEndDrop = 1.5f;     // the routine ends this far below its start
  static constexpr float kLandReach = 1.0f;       // a landing: the leaf's x within this of the frog's
  static constexpr float kLandHeight = 0.3f;      // above the leaf, once more when big
  static constexpr float kFirstDepth = -0.1f;
  static constexpr float kDepthStep = 0.01f;
  static constexpr float kSplashSeconds = 0.26f;
  static constexpr float kGoneSeconds = 0.15f;
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kBigScale = 2.0f;
  static constexpr float kGrowRise = 0.4f;

  // --- editor ---
  engine::TemplateRef m_SprashTemplate;
  engine::TemplateRef m_NoneTemplate;
  ClipPtr m_SeCoin, m_SeJump, m_SeFall;

  // --- run time ---
  std::function<void(Mg01ItemData&)> m_ItemGetEvent;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  engine::Ref<engine::physics2d::Body2D> m_Rigidbody;
  engine::Ref<engine::anim::Animator> m_Animator;
  engine::Ref<engine::physics2d::BoxCollider2D> m_Colider;
  float m_StartPos = 0.0f;
  float m_TargetPos = 0.0f;
  float m_MoveTime = 0.0f;
  engine::Ref<MgCommon> m_MgCommon;
  bool m_IsBig = false;
  double m_StartTime = 0.0;
  engine::Vec3 m_StartScale{1.0f};
  engine::Vec3 m_TargetScale{1.0f};
  float m_StartPosY = 0.0f;
  float m_TargetPosY = 0.0f;

  // u = 0.2 v + 0.2 up and s = 0.25 v + 0.1 sideways per frame; only in IDLE.
  bool Jump(float power);
  // Walks 0.5 to the right over 0.16 s, or steps there at once.
  void MoveNextPos(bool isMove);
  void ChangeBig();
  void ChangeState(eSTATE_LIST state);
  void SetStep(eSTEP_LIST step) { m_eStep = step; }

  void OnContactBegin(const engine::physics2d::Contact2D& contact) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Task JumpRoutine(float up, float side);
  bool IsPaused() const;
  void StartFall(eSTEP_LIST step, const char* cause);
  void Land(engine::Node& leaf);
  void PlaySe(const ClipPtr& clip) const;
};
