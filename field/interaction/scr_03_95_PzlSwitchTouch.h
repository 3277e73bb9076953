#pragma once
// How every puzzle switch reads its touch event: keep it touchable; on a tap run the
// switch's reaction (which itself decides whether the switch may act), then reset and
// re-enable the event, so a tap the switch could not take is dropped, never queued.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

template <typename OnTap>
void PzlSwitchCheckTouch(scr_03_95_TouchEventCtrl* tchEvCtrl, OnTap&& onTap) {
  if (!tchEvCtrl) return;
  tchEvCtrl->SetEnableTouch();
  if (tchEvCtrl->m_eTouchState != scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH) return;
  onTap();
  tchEvCtrl->ResetTouch();
  tchEvCtrl->SetEnableTouch();
}
