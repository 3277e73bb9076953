/*
 * Layers a second, opposite touch over the single-touch switch base and gates both by animation.
 * CallUpdate polls for touches, CallOnClick moves the panel through the base and fires the trigger
 * of the touch that was hit, and CallLateUpdate redraws the pictures from the resulting panel
 * index. IsEnableClick holds taps back until both animations are done.
 */
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl.h"

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

using Sw = scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl;

bool Sw::AnimInfoI::IsEnableClick() {
  const engine::anim::Animator* a = ClickAnimator.Get();
  // Zero means no rest state is noted yet, so only the first call after Init writes here.
  if (m_iDefAnimNameHash == 0) m_iDefAnimNameHash = a ? a->Current(CHECK_ANIMATOR_LAYER).shortHash : -1;
  if (!a) return true;
  if (a->InTransition(CHECK_ANIMATOR_LAYER)) return false;
  return a->Current(CHECK_ANIMATOR_LAYER).shortHash == m_iDefAnimNameHash;
}

void Sw::AnimInfoI::Fire() {
  if (ClickAnimator) ClickAnimator->Fire(AnimatorParamKeyWord);
}

void Sw::Init() {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::Init();
  AnimInfo_Forward.m_iDefAnimNameHash = 0;
  AnimInfo_Reverse.m_iDefAnimNameHash = 0;
}

void Sw::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait, bool bIsEnableTch) {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallUpdate(pFieldMngCtrl, deltaTime, clickWait, bIsEnableTch);
  // The -1 is the panel step of this touch; the base update knows nothing of TouchEvent_Reverse.
  if (TouchEvent_Reverse) CheckTouch(pFieldMngCtrl, TouchEvent_Reverse.Get(), -1, bIsEnableTch);
}

void Sw::CallLateUpdate() {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallLateUpdate();
  fieldinteraction::ApplyReplaceList(nullptr, ArrayReplaceList, m_iNowPnlIdx, false, false);
}

bool Sw::IsEnableClick() {
  // Both asked, so each notes its rest state on the first call.
  const bool forward = AnimInfo_Forward.IsEnableClick();
  const bool reverse = AnimInfo_Reverse.IsEnableClick();
  return forward && reverse;
}

void Sw::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl, int pnlAdd) {
  const bool covered = CoverObject && CoverObject->IsOwnActive();
  // A step of 0 keeps the panel while the rest of the base click still runs.
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallOnClick(pFieldMngCtrl, tchEvCtrl, covered ? 0 : pnlAdd);
  // The null test matters: a null touch would otherwise equal an unassigned TouchEvent_Forward and
  // fire its trigger.
  if (tchEvCtrl && tchEvCtrl == TouchEvent_Forward.Get())
    AnimInfo_Forward.Fire();
  else if (tchEvCtrl && tchEvCtrl == TouchEvent_Reverse.Get())
    AnimInfo_Reverse.Fire();
}
