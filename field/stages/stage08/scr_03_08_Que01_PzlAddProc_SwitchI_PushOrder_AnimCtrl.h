#pragma once
// Quest 1's press-order switch with two rest states: a tap is taken only while its
// animator rests in "Base Layer.Idle" or "Base Layer.ReIdle" (not in a transition), turns
// root motion on for the press and flips "IsIdle", which picks the rest state the press
// ends in. Root motion goes off when the switch is disabled.
#include <cstdint>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"

class scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl : public scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl {
 public:
  // The base's, keeping the two rest hashes, which do not depend on the animator's state.
  void Init() override;
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  bool IsEnableClick() override;
  // The two rest hashes, and "IsIdle" true; not the base's capture of the current state.
  void CaptureIdleState() override;

  int32_t m_iReDefAnimNameHash = 0;
  bool m_isIdle = false;

 protected:
  void OnDeactivate() override;

 private:
  void SetRestHashes();
};
