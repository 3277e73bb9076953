#pragma once
// The water machine of stage 3's first quest: a lever picks one of two valves, the
// direction switch turns the picked valve; the machine is solved once both valves point
// right-down, which needs the lever in both places. Every move plays its sequence and
// the part flips when it ends; touches while any of them runs are taken and dropped.
// Saved: the lever's state, then the upper and the lower valve's.
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_95_TouchEventCtrl;

enum class scr_03_03_PzlAddProc_Que01MachineCtrl_WaterDirInfoI_STATE : int { LEFT_DOWN = 0, RIGHT_DOWN = 1 };

class scr_03_03_PzlAddProc_Que01MachineCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  class LeverInfoI {
   public:
    enum class STATE : int { UP = 0, DOWN = 1 };
    STATE DefaultState = STATE::UP;
    engine::Ref<scr_03_95_TouchEventCtrl> TouchEvCtrl;
    engine::Ref<engine::Node> ClickSeqObj_AtUP;
    engine::Ref<engine::Node> ClickSeqObj_AtDOWN;
    STATE m_eNowState = STATE::UP;
    bool m_bIsTouch = false;
    bool m_bIsPlaySeq = false;
  };

  class WaterDirInfoSubI {
   public:
    using STATE = scr_03_03_PzlAddProc_Que01MachineCtrl_WaterDirInfoI_STATE;
    STATE DefaultState = STATE::LEFT_DOWN;
    engine::Ref<engine::Node> ClickSeqObj_AtLeftDown;
    engine::Ref<engine::Node> ClickSeqObj_AtRightDOWN;
    STATE m_eNowState = STATE::LEFT_DOWN;
    bool m_bIsPlaySeq = false;
  };

  class WaterDirInfoI {
   public:
    using STATE = scr_03_03_PzlAddProc_Que01MachineCtrl_WaterDirInfoI_STATE;
    engine::Ref<scr_03_95_TouchEventCtrl> TouchEvCtrl;
    WaterDirInfoSubI SubInfo_UP;
    WaterDirInfoSubI SubInfo_DOWN;
    bool m_bIsTouch = false;
  };

  LeverInfoI LeverInfo;
  WaterDirInfoI WaterDirectionInfo;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallLateUpdate() override {}
  SaveDataPtr SaveData() override;
  // At most three values; one that is neither 0 nor 1 leaves its part as it is, with a
  // Warning.
  void RefLoadData() override;

 private:
  bool IsPlaySeq() const;
  void PlayLever(scr_03_91_FieldManagerCtrl* hub);
  void PlayValve(scr_03_91_FieldManagerCtrl* hub, WaterDirInfoSubI& valve);
};
