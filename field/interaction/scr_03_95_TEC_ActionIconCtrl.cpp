// Action icons: the boot from a sequence and the character's boot position.
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"

void scr_03_95_TEC_ActionIconCtrl::BootFromSeq() {
  if (m_bIgnoreReqEnable) return;
  m_bBootFromSeq = true;
  EnableArea_Enter();
  if (scr_03_91_FieldManagerCtrl* hub = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get()) hub->AddBootInSeqActIcnCtrl(this);
}

engine::Vec3 scr_03_95_TEC_ActionIconCtrl::GetBootCharPos() const {
  if (engine::Node* n = BootCharPosition.Get()) return n->Position();
  if (engine::Node* n = EnableArea_Object.Get()) return n->Position();
  return engine::Vec3(0.0f);
}
