// The treasure-box manager's pause pair.
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"

void scr_03_00_FieldCmn_TreBoxMngCtrl::ReqPause() {
  m_lstPauseAnimators.clear();
  fieldinteraction::PauseAnimators(node(), m_lstPauseAnimators);
}

void scr_03_00_FieldCmn_TreBoxMngCtrl::ReqReleasePause() {
  fieldinteraction::ReleaseAnimators(m_lstPauseAnimators);
  m_lstPauseAnimators.clear();
}
