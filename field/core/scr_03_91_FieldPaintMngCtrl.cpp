// The paint manager's read side.
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"

int scr_03_91_FieldPaintMngCtrl::GetSelPaintIdx() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_00_FieldCmn_UIExMngCtrl* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr;
  return ui ? ui->GetSelPaintIdx_StoreObject() : -1;
}
