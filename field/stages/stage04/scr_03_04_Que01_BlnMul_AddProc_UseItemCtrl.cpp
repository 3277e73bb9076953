/*
 * The base click runs before the list is tested, so an object it shows already counts in the same
 * press.
 */
#include "field/stages/stage04/scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"

using U = scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

void U::CallOnClick() {
  scr_03_95_BlnMul_AddProc_UseItemCtrl::CallOnClick();
  // One empty reference or one object hidden through a parent is enough to hold the quest back.
  for (const auto& n : m_ListActiveGamneObj)
    if (!n || !n->IsActiveInTree()) return;
  if (MainQueType == Q::MAIN_Q_TYPE::NONE || Active_MainQueStep == MAIN_Q_STEP::NONE) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_pQueStepMngCtrl) hub->m_pQueStepMngCtrl->SetMainQueStep(MainQueType, Active_MainQueStep);
}
