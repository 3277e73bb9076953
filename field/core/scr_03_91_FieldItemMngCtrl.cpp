// The item manager as an empty field answers it.
#include "field/core/scr_03_91_FieldItemMngCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/storage/Asset.h"

using M = scr_03_91_FieldItemMngCtrl;

void M::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, std::shared_ptr<engine::TextAsset> itemCodeListFile) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_pItemCodeListFile = std::move(itemCodeListFile);
}

M::ITEM_CODE M::GetItemCode(const std::string&) const { return ITEM_CODE::STAGE00_NONE; }
M::ITEM_CODE M::GetSelItemCode() const { return ITEM_CODE::STAGE00_NONE; }
bool M::IsHaveItem(ITEM_CODE) const { return false; }
void M::CallGetItemIn(scr_03_95_GetItemCtrl*, bool) {}
void M::CallGetItemOut() {}
void M::CallGetPaintIn(scr_03_95_GetPaintCtrl*, bool) {}
void M::CallOnGetItem(ITEM_CODE) {}
int M::CallOnUseItem(ITEM_CODE) { return 0; }

void M::UseItem(ITEM_CODE) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr) ui->UseItem_StoreObject();
}
