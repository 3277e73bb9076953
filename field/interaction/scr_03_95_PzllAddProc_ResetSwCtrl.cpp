/*
 * Runs the plain switch's click, with its wait and sound, and then hands the switch to its puzzle
 * if one is set.
 */
#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"

void scr_03_95_PzllAddProc_ResetSwCtrl::Init() {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::Init();
  // Init drops the link, so SetParentCtrl has to be called after it.
  m_pParCtrl = nullptr;
}

void scr_03_95_PzllAddProc_ResetSwCtrl::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                     scr_03_95_TouchEventCtrl* tchEvCtrl) {
  scr_03_95_PzlAddProc_SwitchI_BaseCtrl::CallOnClick(pFieldMngCtrl, tchEvCtrl);
  if (m_pParCtrl) m_pParCtrl->CallOnResetClick(this);
}

void scr_03_95_PzllAddProc_ResetSwCtrl::SetParentCtrl(scr_03_95_PzlAddProcBaseCtrl* parCtrl) { m_pParCtrl = parCtrl; }
