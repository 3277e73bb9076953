/*
 * Both clicks drop the touch before calling the hub, so it is already gone while the stage clears;
 * without a hub, nothing is cleared.
 */
#include "content/stages/StandInClearCtrls.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"

namespace content::standin {

void StandInExitCtrl::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  ResetTouch();
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) hub->CallClearStage();
}

void StandInExClearCtrl::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  ResetTouch();
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) hub->CallClearExStage();
}

}  // namespace content::standin
