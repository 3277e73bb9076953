#pragma once
// The tutorial's move point: a tap on its object releases the field pause and walks the
// character, with navigation, to the walk-mesh point of m_TargetPos.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/math/Vec.h"

class scr_03_10_TouchCharaMove : public scr_03_95_TouchEventCtrl {
 public:
  void OnClick() override;

  engine::Vec3 m_TargetPos{0.0f};
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldManageCtrl;

 protected:
  void OnStart() override;
  // Clickable every frame it is shown.
  void OnFrame() override;
};
