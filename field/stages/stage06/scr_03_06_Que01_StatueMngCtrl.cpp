/*
 * Keeps one food per statue in m_arySetFood, sized either empty (not set yet) or exactly four.
 * OnStart, RefLoadData and Place each bring it to full size, and whichever comes first wins over
 * the defaults. Changes go through Place, which checks the statue and traces; SetFood and GetFood
 * only choose the food. Item codes and foods are converted by position in ArrayFoodItemCodeList.
 */
#include "field/stages/stage06/scr_03_06_Que01_StatueMngCtrl.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using M = scr_03_06_Que01_StatueMngCtrl;

// The order must match eFOOD_TYPE, because GetFoodItemCode and FoodOf cast between index and food.
const std::array<M::ITEM_CODE, 4> M::ArrayFoodItemCodeList = {
    ITEM_CODE::STAGE06_OBJ_ACORN, ITEM_CODE::STAGE06_OBJ_CARROT, ITEM_CODE::STAGE06_OBJ_BANANA,
    ITEM_CODE::STAGE06_OBJ_SALMON};

namespace {
bool IsStatue(M::eSTATUE_TYPE s) { return static_cast<int>(s) >= 0 && static_cast<int>(s) < M::kStatues; }
}  // namespace

void M::OnStart() {
  // A record restored before the start already filled the plates.
  if (m_arySetFood.size() == static_cast<size_t>(kStatues)) return;
  SetDefaults();
}

// Also repairs a bad default list: entries beyond the fourth are ignored and values outside the
// foods become NONE. A list of ACORN and 7 gives ACORN, NONE, NONE, NONE.
void M::SetDefaults() {
  m_arySetFood.assign(static_cast<size_t>(kStatues), eFOOD_TYPE::NONE);
  for (size_t i = 0; i < m_arySetFood.size() && i < DefaultFoodPlaces.size(); ++i) {
    const int f = static_cast<int>(DefaultFoodPlaces[i]);
    m_arySetFood[i] = f >= 0 && f < static_cast<int>(eFOOD_TYPE::nMAX) ? DefaultFoodPlaces[i] : eFOOD_TYPE::NONE;
  }
}

M::SaveDataPtr M::SaveData() {
  SaveDataPtr r = NewSaveData();
  // Read through GetSetFood, so plates not set yet are saved as four times -1 and the record keeps
  // its length.
  for (int i = 0; i < kStatues; ++i) r->AddIntVal(static_cast<int>(GetSetFood(static_cast<eSTATUE_TYPE>(i))));
  return r;
}

void M::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  // The whole record is checked before a plate changes, so a bad one is never half applied. The
  // values 0, -1, 2, 3 pass as acorn, empty, banana, fish; a 4 among them equals nMAX and fails.
  bool fits = in.size() >= static_cast<size_t>(kStatues);
  for (size_t i = 0; fits && i < static_cast<size_t>(kStatues); ++i)
    fits = in[i] >= static_cast<int>(eFOOD_TYPE::NONE) && in[i] < static_cast<int>(eFOOD_TYPE::nMAX);
  if (!fits) {
    engine::Log::Warning("statue record {}: {} values, not four foods; the plates keep their defaults",
                         m_pLoadData->m_strPath, in.size());
    SetDefaults();
    return;
  }
  // Leaves exactly four entries, which tells a later OnStart to keep them.
  m_arySetFood.clear();
  for (size_t i = 0; i < static_cast<size_t>(kStatues); ++i) m_arySetFood.push_back(static_cast<eFOOD_TYPE>(in[i]));
}

M::eFOOD_TYPE M::GetSetFood(eSTATUE_TYPE statue) const {
  const auto i = static_cast<size_t>(statue);
  return IsStatue(statue) && i < m_arySetFood.size() ? m_arySetFood[i] : eFOOD_TYPE::NONE;
}

M::ITEM_CODE M::GetFoodItemCode(eFOOD_TYPE food) {
  const int i = static_cast<int>(food);
  return i >= 0 && i < static_cast<int>(ArrayFoodItemCodeList.size()) ? ArrayFoodItemCodeList[static_cast<size_t>(i)]
                                                                      : ITEM_CODE::STAGE00_NONE;
}

M::eFOOD_TYPE M::FoodOf(ITEM_CODE itemCode) {
  for (size_t i = 0; i < ArrayFoodItemCodeList.size(); ++i)
    if (ArrayFoodItemCodeList[i] == itemCode) return static_cast<eFOOD_TYPE>(i);
  // An item that is no food ends up here, so SetFood with such an item empties the plate.
  return eFOOD_TYPE::NONE;
}

void M::Place(eSTATUE_TYPE statue, eFOOD_TYPE food) {
  if (!IsStatue(statue)) return;
  // A plate set before the start (a script, a test) starts from the defaults.
  if (m_arySetFood.size() != static_cast<size_t>(kStatues)) SetDefaults();
  m_arySetFood[static_cast<size_t>(statue)] = food;
  fieldcore::Trace(fmt::format("statue {} food {}", static_cast<int>(statue), static_cast<int>(food)));
}

void M::SetFood(eSTATUE_TYPE statue, ITEM_CODE itemCode) { Place(statue, FoodOf(itemCode)); }

void M::GetFood(eSTATUE_TYPE statue) { Place(statue, eFOOD_TYPE::NONE); }
