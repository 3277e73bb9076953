/*
 * Derives one quest sub-step from a list of others, reading and writing the flags in the step
 * manager of the field hub.
 */
#include "field/interaction/scr_03_95_SubStepCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Find.h"

using S = scr_03_95_SubStepCtrl;

scr_03_91_FieldManagerCtrl* S::Hub() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  return m_pFieldMngCtrl.Get();
}

// A missing hub or step manager gives false, unlike an empty list; SetSubStep relies on this when
// it uses the manager without a check of its own.
bool S::AllListedSet() {
  scr_03_91_FieldManagerCtrl* hub = Hub();
  const scr_03_91_FieldQueStepMngCtrl* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!q) return false;
  for (int n : MainQueSubSte) {
    if (!q->IsSetSubStepFlagON(MainQueType, n)) return false;
  }
  return true;
}

void S::SetSubStep() {
  if (MainQueType == MAIN_Q_TYPE::NONE || archive_MainQueSubStep < 0 || !AllListedSet()) return;
  Hub()->m_pQueStepMngCtrl->SetSubStepFlagON(MainQueType, archive_MainQueSubStep);
}

bool S::GetEndSubStepFlag() {
  scr_03_91_FieldManagerCtrl* hub = Hub();
  if (!hub || !hub->m_pQueStepMngCtrl || archive_MainQueSubStep < 0 || MainQueType == MAIN_Q_TYPE::NONE) return false;
  return hub->m_pQueStepMngCtrl->IsSetSubStepFlagON(MainQueType, archive_MainQueSubStep);
}

bool S::IsDisable() {
  // An empty list counts as disabled here, although AllListedSet returns true for it.
  if (MainQueSubSte.empty() || MainQueType == MAIN_Q_TYPE::NONE) return true;
  return !AllListedSet();
}
