#pragma once
// The cannon shot's cannon: a barrel that turns between 30 degrees down and 40 up, loads a
// bullet that slides in over a quarter second, and fires it along the barrel.
//
// Steps: SET_BULLET (at creation and after a shot) -> WAIT (the reload slide) -> SHOT_READY.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
}
namespace engine::audio {
class Clip;
}

class Mg07CanonManager : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, WAIT = 1, SET_BULLET = 2, SHOT_READY = 3)
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;
  static constexpr float NEXT_READY_TIME = 0.25f;
  static constexpr float kUpLimit = 40.0f;     // degrees above the horizontal
  static constexpr float kDownLimit = 330.0f;  // 30 degrees below it
  static constexpr int kStrongAttack = 2;
  static constexpr float kStrongMass = 10.0f;
  inline static const engine::Vec3 kLoadPos{0.0f, 0.3f, 7.0f};

  // --- editor ---
  engine::TemplateRef m_BulletTemplate, m_StrongBulletTemplate;
  engine::Ref<engine::Node> m_Canon;
  float m_ShotPower = 1.0f;
  ClipPtr m_SeReload, m_SeShot, m_SeBigShot;

  // --- run time ---
  engine::Ref<engine::Node> m_Bullet;
  engine::Vec3 m_MoveVec{1.0f, 0.0f, 0.0f};
  eSTEP_LIST m_eStep = eSTEP_LIST::SET_BULLET;
  float m_WaitTime = 0.0f;
  float m_StartPos = 0.0f;
  float m_TargetPos = 2.0f;
  bool m_IsFever = false;

  // Fires the loaded bullet with impulse direction x m_ShotPower x value (x 10 with mass 10
  // for a strong one); only when ready.
  bool Shot(float value);
  // Turns the barrel so that it points away from targetPos, then the limits.
  void LookAt(engine::Vec3 targetPos);
  void RotateCanon(float value);
  void SetRotLimit();
  void CreateBullet();
  // A strong bullet where the loaded one is (which goes), else at the load position; the
  // slide goes on from where it was, whatever the step.
  void CreateStrongBullet();
  void SetFeverTime(bool isFever) { m_IsFever = isFever; }
  // The barrel's z angle in [0, 360).
  float Angle() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetBulletX(float x);
  void Load(const engine::TemplateRef& t, engine::Vec3 localPos);
};
