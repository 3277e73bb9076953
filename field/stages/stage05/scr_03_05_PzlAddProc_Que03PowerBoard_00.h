#pragma once
// The first part of the city's power board: a battery slot and an on/off switch; solved
// once the battery is in and the switch is on. Only the battery selected in the carousel
// goes in (its sequence, then it counts as in); the switch marks sub-step 2 of quest 3
// while on. Saved: 1 with the battery in, else 0; the switch comes back as that sub-step
// says, so its look and the quest agree after a reload.
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_00_FieldAudioClipData;
class scr_03_95_TouchEventCtrl;

class scr_03_05_PzlAddProc_Que03PowerBoard_00 : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  static constexpr int SUB_STEP_USE_BATTERY = 1;
  static constexpr int SUB_STEP_SWITCH_ON = 2;

  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  SaveDataPtr SaveData() override;
  void RefLoadData() override;
  void OnCompletePlayUseBatterySeq() { m_bUseBattery = true; }

  engine::Ref<scr_03_95_TouchEventCtrl> BatteryTouchEvCtrl;
  engine::Ref<scr_03_95_TouchEventCtrl> SwitchTouchEvCtrl;
  engine::Ref<engine::Node> UseBatteryPlaySequenceObject;
  engine::Ref<engine::Node> Switch_ON;
  engine::Ref<engine::Node> Switch_OFF;
  engine::Ref<scr_03_00_FieldAudioClipData> SwitchPushSEData;
  bool m_bUseBattery = false;
  bool m_bSwitch = false;

 private:
  void UseBattery(scr_03_91_FieldManagerCtrl* hub);
  void ToggleSwitch(scr_03_91_FieldManagerCtrl* hub);
};
