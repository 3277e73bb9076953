// The item catalogue, the held items and their uses.
#include "field/core/scr_03_91_FieldItemMngCtrl.h"

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/formats/Lines.h"
#include "platform/storage/Asset.h"

using M = scr_03_91_FieldItemMngCtrl;

namespace {
// A missing key or a value that is not a string gives an empty string, so one bad field does not
// cost the whole row.
std::string Text(const engine::json::Value& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

scr_03_00_FieldCmn_UIExMngCtrl* Ui(const engine::Ref<scr_03_91_FieldManagerCtrl>& hub) {
  return hub ? hub->m_pUIMngCtrl.Get() : nullptr;
}
}  // namespace

// The index of a row is its item code, so the result has one entry for each line read. A null
// asset gives an empty list, and InRange then rejects every code.
std::vector<scr_03_91_FieldItemI> M::LoadFromResources(const engine::TextAsset* asset) {
  std::vector<scr_03_91_FieldItemI> rows;
  if (!asset) return rows;
  const std::vector<std::string> lines = engine::ReadLines(asset->text());
  for (size_t i = 0; i < lines.size(); ++i) {
    std::optional<engine::json::Value> row = engine::json::Parse(lines[i]);
    // A broken line still takes its place, so the codes after it stay where they are.
    scr_03_91_FieldItemI item;
    if (!row || !row->is_object()) {
      engine::Log::Warning("item list line {} is no item row", i);
    } else {
      item.m_strStageCode = Text(*row, "m_strStageCode");
      item.m_strExStageCode = Text(*row, "m_strExStageCode");
      item.m_strCode = Text(*row, "m_strCode");
      item.m_strName = Text(*row, "m_strName");
      std::int64_t uses = 0;
      auto it = row->find("m_iUseCnt");
      // A missing or unreadable count leaves the row's default of 1.
      if (it != row->end() && engine::json::ReadInt64(*it, uses)) item.m_iUseCnt = static_cast<int>(uses);
    }
    rows.push_back(std::move(item));
  }
  return rows;
}

// Starts over with nothing held and full use counts. The flag and count arrays must keep the
// length of m_lstItems, because InRange checks only that list before they are indexed.
void M::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, std::shared_ptr<engine::TextAsset> itemCodeListFile) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  ClearGetPending();
  m_pItemCodeListFile = std::move(itemCodeListFile);
  m_lstItems = LoadFromResources(m_pItemCodeListFile.get());
  m_aryHaveItemFLAG.assign(m_lstItems.size(), false);
  m_aryEnableUseCnt.clear();
  for (const auto& row : m_lstItems) m_aryEnableUseCnt.push_back(row.m_iUseCnt);
}

// The limit is the number of loaded rows, not nMAX: with 40 rows, codes 0 to 39 pass. Code 0
// counts as in range.
bool M::InRange(ITEM_CODE itemCode) const {
  const int i = static_cast<int>(itemCode);
  return i >= 0 && i < static_cast<int>(m_lstItems.size());
}

// Asks for a save after an item is got or used; without a hub or save component nothing is
// requested.
void M::ReqSnapshot() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_pSaveDataMngCtrl) hub->m_pSaveDataMngCtrl->ReqSaveData();
}

// The keyword is stage code, underscore, item code, so "STAGE02_COIN" finds the row with "STAGE02"
// and "COIN". A row may also answer to its extra stage code. The first match wins, and
// STAGE00_NONE means no match.
M::ITEM_CODE M::GetItemCode(const std::string& keyWord) const {
  for (size_t i = 0; i < m_lstItems.size(); ++i) {
    const scr_03_91_FieldItemI& row = m_lstItems[i];
    if (keyWord == row.m_strStageCode + "_" + row.m_strCode ||
        (!row.m_strExStageCode.empty() && keyWord == row.m_strExStageCode + "_" + row.m_strCode)) {
      return static_cast<ITEM_CODE>(i);
    }
  }
  return ITEM_CODE::STAGE00_NONE;
}

// The selection lives in the UI's carousel, not here; without a UI nothing counts as selected.
M::ITEM_CODE M::GetSelItemCode() const {
  const scr_03_00_FieldCmn_UIExMngCtrl* ui = Ui(m_pFieldMngCtrl);
  return ui ? static_cast<ITEM_CODE>(ui->GetSelItemCode_StoreObject()) : ITEM_CODE::STAGE00_NONE;
}

bool M::IsHaveItem(ITEM_CODE itemCode) const {
  return InRange(itemCode) && m_aryHaveItemFLAG[static_cast<size_t>(itemCode)];
}

int M::GetEnableUseCnt(ITEM_CODE itemCode) const {
  return InRange(itemCode) ? m_aryEnableUseCnt[static_cast<size_t>(itemCode)] : 0;
}

// Changes the count alone: the held flag stays as it is and no save is requested.
void M::SetEnableUseCnt(ITEM_CODE itemCode, int count) {
  if (InRange(itemCode)) m_aryEnableUseCnt[static_cast<size_t>(itemCode)] = count;
}

void M::CallOnGetItem(ITEM_CODE itemCode) {
  if (!InRange(itemCode)) {
    engine::Log::Warning("item code {} is not in the item list", static_cast<int>(itemCode));
    return;
  }
  const size_t i = static_cast<size_t>(itemCode);
  // An item got again after its uses ran out starts over from its catalogue count; a restore
  // sets the saved count right after this.
  if (!m_aryHaveItemFLAG[i] && m_aryEnableUseCnt[i] <= 0) m_aryEnableUseCnt[i] = std::max(1, m_lstItems[i].m_iUseCnt);
  m_aryHaveItemFLAG[i] = true;
  fieldcore::Trace("item get " + std::to_string(static_cast<int>(itemCode)) + " " +
                   std::string(engine::EnumName(itemCode)));
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = Ui(m_pFieldMngCtrl)) ui->AddItem_StoreObject(static_cast<int>(itemCode));
  // Requested last, so the new flag and count are already in place.
  ReqSnapshot();
}

// Does the bookkeeping only; the carousel slot is emptied separately by UseItem. From a count of
// 2, the first use keeps the item and returns 1, the second clears the held flag and returns 0. A
// code outside the list also returns 0.
int M::CallOnUseItem(ITEM_CODE itemCode) {
  if (!InRange(itemCode)) return 0;
  const size_t i = static_cast<size_t>(itemCode);
  // Tested before the decrement, so a count of 1 means this is the last use.
  if (m_aryEnableUseCnt[i] <= 1) m_aryHaveItemFLAG[i] = false;
  --m_aryEnableUseCnt[i];
  fieldcore::Trace("item use " + std::to_string(static_cast<int>(itemCode)) + " left " +
                   std::to_string(m_aryEnableUseCnt[i]));
  ReqSnapshot();
  return m_aryEnableUseCnt[i];
}

// Touches neither the held flag nor the use count; CallOnUseItem does that.
void M::UseItem(ITEM_CODE) {
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = Ui(m_pFieldMngCtrl)) ui->UseItem_StoreObject();
}

// Passes the code straight to the carousel, without checking the list or whether the item is held.
void M::SelectItemCode(ITEM_CODE itemCode) {
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = Ui(m_pFieldMngCtrl)) ui->SelectItemCode_StoreObject(static_cast<int>(itemCode));
}

void M::SelectItemCode_EX(ITEM_CODE itemCode) {
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = Ui(m_pFieldMngCtrl)) ui->SelectItemCodeEX_StoreObject(static_cast<int>(itemCode));
}
