#pragma once
// The placement puzzle: solved when every panel switch shows its correct panel. Taps are
// taken only while every piece is at rest, so one busy switch blocks all the others; the
// test runs before the frame's taps, so the solving tap answers in the next frame.
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_95_PzlAddProc_SwitchInfoBaseCtrl;
class scr_03_95_PzllAddProc_ResetSwCtrl;

class scr_03_95_PzlAddProc_PlacementPzlCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallLateUpdate() override;
  void CallOnResetClick(scr_03_95_PzllAddProc_ResetSwCtrl* resetCtrl) override;
  SaveDataPtr SaveData() override;
  // Each saved panel is checked against its switch (a warning and the default panel
  // when it does not fit).
  void RefLoadData() override;

  float ClickWaitSecNoAnimation = 0.2f;
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl>> ArraySwitchInfos;
  engine::Ref<scr_03_95_PzllAddProc_ResetSwCtrl> ResetSwitch;
};
