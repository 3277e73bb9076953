/*
 * Funnels both kinds of touch into OnClick: the hub's dispatch calls it for a tap on the window,
 * the frame hook for a touch that ended elsewhere. Arm prepares the window for each showing.
 */
#include "field/interaction/scr_03_95_TUEC_WindowGetItemCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

using W = scr_03_95_TUEC_WindowGetItemCtrl;

void W::Arm() {
  // Clears m_bIsEnableTouch too, so it must come before SetEnableTouch.
  ResetTouch();
  SetEnableTouch();
}

void W::OnActivate() {
  scr_03_95_TouchUIEventCtrl::OnActivate();
  Arm();
}

void W::OnStart() { Arm(); }

void W::OnFrame() {
  if (m_bIsEnableTouch && bIsNotTouch()) m_eTouchState = eTOUCH_STATE::TOUCH_OUTSIDE;
  // OnClick sets the state to TOUCH, so one outside touch is handled once even if loading makes it
  // return early.
  if (m_eTouchState == eTOUCH_STATE::TOUCH_OUTSIDE) OnClick();
}

void W::OnClick() {
  scr_03_95_TouchUIEventCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (stage && stage->m_eLoadProcState == scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::LOADING) return;
  fieldcore::Trace("get window tap");
  if (hub && hub->m_pItemMngCtrl) hub->m_pItemMngCtrl->CallGetItemOut();
  // A tap dropped during loading never gets here, so the window stays touchable for another.
  m_bIsEnableTouch = false;
}
