#pragma once
// Pigment respawn: the stage's placement points refilled with pickups on timers. Owned
// by the hub, stepped while a stage is loaded, paused with the field. Placing comes with
// the items-and-pigments issue; an empty field has no points and places nothing.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Object.h"


class scr_03_91_FieldPigmentReplaceMangerCtrl {
 public:
  virtual ~scr_03_91_FieldPigmentReplaceMangerCtrl() = default;
  void SetFieldMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { m_pFieldMngCtrl = pFieldMngCtrl; }
  virtual void CallUpdate() {}
  virtual void ReqPause() { m_bIsPause = true; }
  virtual void ReqReleasePause() { m_bIsPause = false; }
  // A stage's pigments placed afresh, the common ones taken over, their places reset,
  // and all of them dropped when the stage scene goes.
  virtual void BootStageReplaceObj() {}
  virtual void LoadStageReplaceObj_Cmn() {}
  virtual void ResetPigmentPlace() {}
  virtual void ClearStageReplaceObj() {}

  int m_NormalPigmentNum = 0;
  int m_RarePigmentNum = 0;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  bool m_bIsPause = false;
};
