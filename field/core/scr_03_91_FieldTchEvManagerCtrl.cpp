// The touch-event dispatch's lists and its per-frame clearing.
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

void scr_03_91_FieldTchEvManagerCtrl::TchEvListI::Clear() {
  m_aryObjList.clear();
  m_aryTchEvBaseCtrlList.clear();
  m_aryTchEvCtrlList.clear();
  m_aryTchEvUICtrlList.clear();
  m_aryNotTchEvObjList.clear();
}

void scr_03_91_FieldTchEvManagerCtrl::TchEvListI::CopyFrom(const TchEvListI& src) {
  if (&src == this) return;
  *this = src;
}

void scr_03_91_FieldTchEvManagerCtrl::CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/) {
  m_pTchEvList.Clear();
  m_pBootTchEvBaseCtrl = nullptr;
}

bool scr_03_91_FieldTchEvManagerCtrl::IsNotTouch_TouchEvent(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl) const {
  if (m_pTchEvList.m_aryObjList.empty()) return true;
  for (const auto& e : m_pTchEvList.m_aryTchEvBaseCtrlList) {
    if (e.Get() && e.Get() == tchEvCtrl) return false;
  }
  return true;
}
