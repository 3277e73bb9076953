// The window-key switch and its puzzle.
#include "field/stages/stage04/scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProv_WinKeyCtrl.h"
#include "platform/core/Node.h"

using Key = scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl;

// No flag is stored: the key counts as in while its rotate target is active in the tree, so a
// missing target or a hidden parent means not in.
bool Key::IsKeyIn() const { return RotateTargetObject && RotateTargetObject->IsActiveInTree(); }

void Key::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd) {
  // The branches exclude each other, so the tap that puts the key in does not also turn it.
  if (IsKeyIn()) {
    scr_03_95_PzlAddProc_SwitchInfoAnimRotateCtrl::CallOnClick(pFieldMngCtrl, tchEvCtrl, pnlAdd);
  } else if (Proc_UseItem) {
    Proc_UseItem->CallOnClick();
  }
}

// Without the first test a key still missing would pass whenever its resting index equals
// CorrectPanelIndex.
bool Key::IsCorrect() { return IsKeyIn() && m_iNowPnlIdx == CorrectPanelIndex; }

void Key::ProcInit(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  if (Proc_UseItem) Proc_UseItem->Init(pFieldMngCtrl, nullptr);
}

void scr_03_04_Que01_PzlAddProv_WinKeyCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProc_PlacementPzlCtrl::Init(pFieldMngCtrl);
  for (auto& sw : ArraySwitchInfos)
    if (auto* key = dynamic_cast<Key*>(sw.Get())) key->ProcInit(pFieldMngCtrl);
}
