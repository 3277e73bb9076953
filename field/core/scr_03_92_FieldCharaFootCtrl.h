#pragma once
// The character's feet trigger: what the feet stand on, for the foot-step sets, and the
// pigment pickups the feet walk into.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics3d/OverlapReceiver.h"

class scr_03_92_FieldCharaCtrl;

class scr_03_92_FieldCharaFootCtrl : public engine::Component, public engine::physics3d::OverlapReceiver {
 public:
  void OnOverlapBegin(engine::physics3d::Collider3D& other) override;
  void OnOverlapStay(engine::physics3d::Collider3D& other) override;

  engine::Ref<scr_03_92_FieldCharaCtrl> m_FieldCharaCtrl;

 protected:
  void OnCreate() override;
};
