/*
 * Steps a set of panel switches and judges them together once per update. CallUpdate first looks
 * over all of them and returns CORRECT without stepping any when they all match; otherwise it
 * passes one shared at-rest flag to each switch and to the reset switch. A switch's position in
 * ArraySwitchInfos is also its place in the save record, so the array must keep its order between
 * saving and loading.
 */
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"

using P = scr_03_95_PzlAddProc_PlacementPzlCtrl;

void P::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->Init();
  if (ResetSwitch) {
    ResetSwitch->Init();
    ResetSwitch->SetParentCtrl(this);
  }
}

P::eANSWER_STATE P::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  // Empty slots are passed over, so a puzzle with no switches at all answers CORRECT.
  bool correct = true;
  bool rest = !ResetSwitch || ResetSwitch->IsEnableClick();
  for (auto& sw : ArraySwitchInfos) {
    if (!sw) continue;
    correct = correct && sw->IsCorrect();
    rest = rest && sw->IsEnableClick();
  }
  if (correct) return eANSWER_STATE::CORRECT;
  m_bIsEnabelTouch = rest;
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, m_bIsEnabelTouch);
  if (ResetSwitch) ResetSwitch->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, m_bIsEnabelTouch);
  return eANSWER_STATE::BEF;
}

void P::CallLateUpdate() {
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->CallLateUpdate();
}

void P::CallOnResetClick(scr_03_95_PzllAddProc_ResetSwCtrl* /*resetCtrl*/) {
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->ResetPanelIndex();
}

P::SaveDataPtr P::SaveData() {
  SaveDataPtr r = NewSaveData();
  // An empty slot still writes 0 to keep the later values aligned: with slots A, empty, B, the
  // panel of B stays at index 2.
  for (auto& sw : ArraySwitchInfos) r->AddIntVal(sw ? sw->GetNowPanelIndex() : 0);
  return r;
}

void P::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  // A record shorter than the array leaves the remaining switches as they are.
  for (size_t i = 0; i < ArraySwitchInfos.size() && i < in.size(); ++i)
    if (ArraySwitchInfos[i]) ArraySwitchInfos[i]->LoadPanelIndex(in[i]);
}
