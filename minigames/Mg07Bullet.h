#pragma once
// One cannon shot (tag "Mg_Object"): gone once it leaves the band between y -3.4 and 3.3;
// a fast hit on cans sounds once a frame, a fast hit on a plate at once.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics2d/Contact2D.h"

namespace engine::audio {
class Clip;
}
namespace engine::physics2d {
class Body2D;
}

class Mg07Bullet : public engine::Component, public engine::physics2d::ContactReceiver {
 public:
  static constexpr float kLowY = -3.4f;
  static constexpr float kHighY = 3.3f;
  static constexpr float kHitSpeedX = 1.5f;
  static constexpr const char* kPlateName = "04_07_LowerPlate";

  // --- editor ---
  int m_AttackPoint = 1;
  std::shared_ptr<engine::audio::Clip> m_SeHitCan, m_SeHitPlate;

  // --- run time ---
  bool m_IsPlaySe = false;
  engine::Ref<engine::physics2d::Body2D> m_Rigidbody;

  bool IsGone() const { return m_IsGone; }
  void OnContactBegin(const engine::physics2d::Contact2D& contact) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  float SpeedX() const;
  bool m_IsGone = false;
};
