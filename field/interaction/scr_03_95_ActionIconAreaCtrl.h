#pragma once
// One trigger area of an action icon, added by the icon at its start. A physics step
// marks whether the character (a collider tagged "Field_Chara") was inside; the next
// step hands that on, and the frame passes it to the icon as its area requests. The
// platform reports a stay only from the step after the begin, so a begin counts as
// being inside as well.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/physics3d/OverlapReceiver.h"

class scr_03_95_TEC_ActionIconCtrl;

class scr_03_95_ActionIconAreaCtrl : public engine::Component, public engine::physics3d::OverlapReceiver {
 public:
  enum class eAREA_TYPE : int { ENABLE = 0, DISABLE = 1, nMAX = 2 };
  static constexpr const char* kCharaTag = "Field_Chara";

  void SetParent(scr_03_95_TEC_ActionIconCtrl* icon, eAREA_TYPE type);

  void OnOverlapBegin(engine::physics3d::Collider3D& other) override { Stay(other); }
  void OnOverlapStay(engine::physics3d::Collider3D& other) override { Stay(other); }

  engine::Ref<scr_03_95_TEC_ActionIconCtrl> m_pParCtrl;
  bool m_bReqStayFLAG = false;
  bool m_bStayFLAG = false;
  eAREA_TYPE m_eType = eAREA_TYPE::ENABLE;
  engine::Vec3 m_vDefScal{1.0f};

  // Before the icons, so an icon reads this frame's requests.
  int ExecutionPriority() const override { return -1; }

 protected:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  void Stay(const engine::physics3d::Collider3D& other);
};
