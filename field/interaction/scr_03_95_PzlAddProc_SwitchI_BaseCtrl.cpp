/*
 * Polls one touch event per update and turns an accepted tap into a wait plus a press sound.
 * CallUpdate counts the running wait down before it looks at the touch, so a tap can be taken in
 * the same update in which the wait reaches 0. CheckTouch goes through the virtual IsEnableClick
 * and CallOnClick, so a derived switch can change the condition or the action.
 */
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_BaseCtrl.h"

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"

void scr_03_95_PzlAddProc_SwitchI_BaseCtrl::Init() {
  m_fClickWaitNoAnimMAX = 0.0f;
  m_fClickWaitNoAnim = 0.0f;
}

void scr_03_95_PzlAddProc_SwitchI_BaseCtrl::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime,
                                                       float clickWait, bool bIsEnableTch) {
  // Stored before the touch is checked, because CallOnClick starts the wait from it.
  m_fClickWaitNoAnimMAX = clickWait;
  CountPzlWaitDown(m_fClickWaitNoAnim, deltaTime);
  if (TouchEvent_Forward) CheckTouch(pFieldMngCtrl, TouchEvent_Forward.Get(), 0, bIsEnableTch);
}

void scr_03_95_PzlAddProc_SwitchI_BaseCtrl::CheckTouch(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                       scr_03_95_TouchEventCtrl* tchEvCtrl, int /*pnlAdd*/,
                                                       bool bIsEnableTch) {
  PzlSwitchCheckTouch(tchEvCtrl, [&] {
    if (IsEnableClick() && bIsEnableTch) CallOnClick(pFieldMngCtrl, tchEvCtrl);
  });
}

void scr_03_95_PzlAddProc_SwitchI_BaseCtrl::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                        scr_03_95_TouchEventCtrl* /*tchEvCtrl*/) {
  m_fClickWaitNoAnim = m_fClickWaitNoAnimMAX;
  PlayPzlPushSE(pFieldMngCtrl, PushSEData.Get());
}
