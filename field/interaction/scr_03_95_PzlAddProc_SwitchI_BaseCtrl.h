#pragma once
// Plain switches of the puzzles: a tap does the switch's one action (the base only waits
// and plays its sound); no panels.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventCtrl;
class scr_03_00_FieldAudioClipData;

class scr_03_95_PzlAddProc_SwitchI_BaseCtrl : public engine::Component {
 public:
  virtual void Init();
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                          bool bIsEnableTch);
  virtual void CallLateUpdate() {}
  virtual bool IsEnableClick() { return m_fClickWaitNoAnim == 0.0f; }
  virtual void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl);
  virtual bool IsCorrect() { return false; }

  void CheckTouch(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd,
                  bool bIsEnableTch);

  engine::Ref<scr_03_95_TouchEventCtrl> TouchEvent_Forward;
  engine::Ref<scr_03_00_FieldAudioClipData> PushSEData;
  float m_fClickWaitNoAnimMAX = 0.0f;
  float m_fClickWaitNoAnim = 0.0f;
};
