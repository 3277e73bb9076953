/*
 * Gives a one-time start signal once the hub's stage has loaded; a call before that returns false
 * and leaves the signal unspent.
 */
#include "field/stages/stage09/scr_03_09_StartAfterLoad.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

bool scr_03_09_StartAfterLoad::Due(const scr_03_91_FieldManagerCtrl* hub) {
  if (m_bDone || !hub) return false;
  const scr_03_96_StageManagerCtrl* stage = hub->m_pStageMngCtrl.Get();
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return false;
  m_bDone = true;
  return true;
}
