// The get-item and get-paint rules' set-up.
#include "field/interaction/scr_03_95_GetItemCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

void scr_03_95_GetItemCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl,
                                 scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE eMainQType) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_pParTchEvCtrl = parCtrl;
  m_eMainQType = eMainQType;
  m_bIsStarted = false;
  if (!pFieldMngCtrl) return;
  scr_03_91_FieldItemMngCtrl* items = pFieldMngCtrl->m_pItemMngCtrl.Get();
  m_eItemCode = items ? items->GetItemCode(GetItemCodeKeyWord) : scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE00_NONE;
}

void scr_03_95_GetPaintCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventBaseCtrl* parCtrl,
                                  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE eMainQType) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_pParTchEvCtrl = parCtrl;
  m_eMainQType = eMainQType;
  m_bIsStarted = false;
}
