// The paint manager: got and drawn paints.
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"

using M = scr_03_91_FieldPaintMngCtrl;

namespace {
// Accepts 0 to 3. NONE (-1) and nMAX (4) are rejected, which also keeps the shifts below in range.
bool IsPaint(int n) { return n >= 0 && n < static_cast<int>(M::PAINT_IDX_CODE::nMAX); }
}  // namespace

int M::GetSelPaintIdx() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_00_FieldCmn_UIExMngCtrl* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr;
  return ui ? ui->GetSelPaintIdx_StoreObject() : -1;
}

void M::GetPaint(int n) {
  if (!IsPaint(n)) return;
  // Paint 2 sets bit value 4; getting it again leaves the mask unchanged. The bit is set before
  // the hub is looked up, so it holds even without one.
  iGetPaintBit |= 1 << n;
  fieldcore::Trace("paint get " + std::to_string(n));
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  // A paint already in the treasure box must not take up a store slot again.
  if ((iDrawPaintBit & (1 << n)) == 0) {
    if (scr_03_00_FieldCmn_UIExMngCtrl* ui = hub->m_pUIMngCtrl.Get()) ui->GetPaint_StoreObject(n);
  }
  if (hub->m_pSaveDataMngCtrl) hub->m_pSaveDataMngCtrl->ReqSaveData();
}

void M::DrawPaint(int n) {
  if (!IsPaint(n)) return;
  iDrawPaintBit |= 1 << n;
  fieldcore::Trace("paint draw " + std::to_string(n));
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  // No index is passed: the store works on its selected slot, so paint n should be the selected
  // one when this is called.
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = hub->m_pUIMngCtrl.Get()) ui->DrawPaint_StoreObject();
  if (hub->m_pSaveDataMngCtrl) hub->m_pSaveDataMngCtrl->ReqSaveData();
}
