/*
 * Gives stage 8's balloons null-tolerant access to quest sub-step flags and the selected item. A
 * missing hub or manager reads as a flag that is off or as item 0, and a write is then dropped, so
 * callers need no checks of their own.
 */
#include "field/stages/stage08/BalloonQuestFlags.h"

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"

namespace stage08 {

bool IsFlag(const scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type, int n) {
  return hub && hub->m_pQueStepMngCtrl && hub->m_pQueStepMngCtrl->IsSetSubStepFlagON(type, n);
}

void SetFlag(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type, int n, bool on) {
  if (!hub || !hub->m_pQueStepMngCtrl) return;
  if (on)
    hub->m_pQueStepMngCtrl->SetSubStepFlagON(type, n);
  else
    hub->m_pQueStepMngCtrl->SetSubStepFlagOFF(type, n);
}

int SelectedItem(const scr_03_91_FieldManagerCtrl* hub) {
  return hub && hub->m_pItemMngCtrl ? static_cast<int>(hub->m_pItemMngCtrl->GetSelItemCode()) : 0;
}

}  // namespace stage08
