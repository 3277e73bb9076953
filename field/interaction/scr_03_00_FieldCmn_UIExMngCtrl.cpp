// The field HUD's pause pair.
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"

void scr_03_00_FieldCmn_UIExMngCtrl::ReqPause() {
  m_lstPauseAnimators.clear();
  fieldinteraction::PauseAnimators(node(), m_lstPauseAnimators);
  m_bIsUseItemPause = true;
}

void scr_03_00_FieldCmn_UIExMngCtrl::ReqReleasePause() {
  fieldinteraction::ReleaseAnimators(m_lstPauseAnimators);
  m_lstPauseAnimators.clear();
  m_bIsUseItemPause = false;
}
