/*
 * Drives a list of choice actions inside one balloon. Creation hands each action the hub and the
 * balloon; after that the frame pass reads the buttons and the after-frame pass clears their taps.
 * The order matters: a tap has to stay set through the first pass for its action to see it, and is
 * cleared in the second whether or not it was used.
 */
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"

using Act = scr_03_95_BlnMul_AddProcBaseCtrl;
using Mul = scr_03_95_TEC_BalloonMultiProcCtrl;

void Act::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_pParBlnCtrl = pParBlnCtrl;
}

void Act::CallUpdate() {
  scr_03_95_TouchEventBaseCtrl* button = TouchObject.Get();
  if (!button) return;
  // Arming comes before the state is read, in every frame, so a button whose tap CallLateUpdate
  // cleared is ready again one frame later.
  button->SetEnableTouch();
  if (button->m_eTouchState != scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH) return;
  if (!SubStepInfo.IsEnable(m_pFieldMngCtrl.Get(), MainQueType)) return;
  if (fieldcore::Tracing()) fieldcore::Trace("choice " + node()->FullPath());
  CallOnClick();
}

void Act::CallLateUpdate() {
  scr_03_95_TouchEventBaseCtrl* button = TouchObject.Get();
  if (button && button->m_eTouchState == scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH) button->ResetTouch();
}

void Mul::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  for (auto& a : ArrayMultiProcList)
    if (a) a->Init(m_pFieldMngCtrl.Get(), this);
}

void Mul::OnFrame() {
  scr_03_95_TEC_BalloonCtrl::OnFrame();
  CallUpdate();
}

void Mul::CallUpdate() {
  for (auto& a : ArrayMultiProcList)
    if (a) a->CallUpdate();
}

void Mul::CallLateUpdate() {
  for (auto& a : ArrayMultiProcList)
    if (a) a->CallLateUpdate();
}
