/*
 * Runs the switches and the coin slot as one puzzle. Each CallUpdate first judges the answer, then
 * works out whether everything is at rest, and only then steps the parts with that shared result.
 * SaveData and RefLoadData extend the base record with the coin flags and must agree on its
 * layout.
 */
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_WinInputCtrl.h"

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "platform/core/Log.h"

using W = scr_03_06_Que01_PzlAddProc_WinInputCtrl;
using Slot = scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl;

void W::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProc_PlacementPzlCtrl::Init(pFieldMngCtrl);
  // The slot is not in ArraySwitchInfos, so it needs its own Init.
  if (Sw_UseCoin) Sw_UseCoin->Init();
}

W::eANSWER_STATE W::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  bool correct = true;
  for (auto& sw : ArraySwitchInfos) {
    if (!sw) continue;
    if (!sw->IsCorrect()) {
      correct = false;
      break;
    }
  }
  // Once solved, nothing is stepped any more, so neither switches nor slot take taps. A list
  // without switches also counts as solved.
  if (correct) return eANSWER_STATE::CORRECT;
  bool rest = true;
  // No early exit here: the first IsEnableClick call of an input switch notes its rest state, so
  // each one has to be asked.
  for (auto& sw : ArraySwitchInfos)
    if (sw && !sw->IsEnableClick()) rest = false;
  if (Sw_UseCoin && !Sw_UseCoin->IsEnableClick()) rest = false;
  m_bIsEnabelTouch = rest;
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, m_bIsEnabelTouch);
  if (Sw_UseCoin) Sw_UseCoin->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, m_bIsEnabelTouch);
  return eANSWER_STATE::BEF;
}

W::SaveDataPtr W::SaveData() {
  SaveDataPtr r = scr_03_95_PzlAddProc_PlacementPzlCtrl::SaveData();
  // A missing slot still writes four zeros, which keeps the record at the length RefLoadData
  // expects.
  for (int i = 0; i < Slot::kCoins; ++i)
    r->AddIntVal(Sw_UseCoin && Sw_UseCoin->m_aryUseCoin[static_cast<size_t>(i)] ? 1 : 0);
  return r;
}

void W::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  const size_t panels = ArraySwitchInfos.size();
  // With 3 switches the record must hold 7 values: panels at 0 to 2, coin flags at 3 to 6.
  if (in.size() != panels + Slot::kCoins) {
    engine::Log::Warning("input window record {}: {} values for {} switches and {} coins, dropped",
                         m_pLoadData->m_strPath, in.size(), panels, Slot::kCoins);
    return;
  }
  scr_03_95_PzlAddProc_PlacementPzlCtrl::RefLoadData();
  if (!Sw_UseCoin) return;
  for (size_t i = 0; i < static_cast<size_t>(Slot::kCoins); ++i) Sw_UseCoin->m_aryUseCoin[i] = in[panels + i] == 1;
}
