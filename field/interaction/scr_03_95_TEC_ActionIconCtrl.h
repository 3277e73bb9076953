#pragma once
// Proximity action icons: they add themselves to the hub's registry when enabled and
// boot from sequences. Their behaviour comes with the action-icon issue.
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}

class scr_03_95_TEC_ActionIconCtrl : public scr_03_95_TouchEventCtrl {
 public:
  // Marks the icon booted from a sequence, runs its enable-area entry and registers it
  // with the hub's list; nothing while the icon ignores enable requests.
  void BootFromSeq();
  virtual void EnableArea_Enter() {}
  // Where the character stands to use the icon, or none.
  engine::Node* GetBootCharTrans() const { return BootCharPosition.Get(); }
  engine::Vec3 GetBootCharPos() const;

  engine::Ref<engine::Node> BootCharPosition;
  engine::Ref<engine::Node> EnableArea_Object;
  bool m_bIgnoreReqEnable = false;
  bool m_bBootFromSeq = false;
};

// A quest's action icon.
class scr_03_95_TEC_ActionIconMQCtrl : public scr_03_95_TEC_ActionIconCtrl {
 public:
  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE MainQueType = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NONE;
};

// The stage's exit-door icon.
class scr_03_95_TEC_ActionIconDoorOpenCtrl : public scr_03_95_TEC_ActionIconCtrl {};
