/*
 * Binds the item's use and completion to the field hub: use turns the UI controls off, completion
 * asks the hub to clear the extra stage. Both find the hub through one helper and do nothing
 * without it.
 */
#include "field/interaction/scr_03_96_UseItmAddProc_ClearExStage.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"

void scr_03_96_UseItmAddProc_ClearExStage::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get();
  m_fpOnUseItem = [this] { OnUseItem(); };
  m_fpOnComplete = [this] { OnComplete(); };
}

namespace {
// The hub of creation time, or the live one for a procedure made before the field.
scr_03_91_FieldManagerCtrl* Hub(engine::Ref<scr_03_91_FieldManagerCtrl>& kept) {
  // Looks again whenever the kept reference is empty, and stores what it finds for the next call.
  if (!kept) kept = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get();
  return kept.Get();
}
}  // namespace

void scr_03_96_UseItmAddProc_ClearExStage::OnUseItem() {
  if (scr_03_91_FieldManagerCtrl* hub = Hub(m_pFieldMngCtrl)) hub->SetUIEnableCtrl(false);
}

void scr_03_96_UseItmAddProc_ClearExStage::OnComplete() {
  scr_03_91_FieldManagerCtrl* hub = Hub(m_pFieldMngCtrl);
  if (!hub) return;
  fieldcore::Trace("exstage clear");
  hub->CallClearExStage();
}
