/*
 * A click runs the base handling first, then asks the hub to load; without a hub, nothing loads.
 */
#include "content/stages/StandInDoorCtrl.h"

namespace content::standin {

void StandInDoorCtrl::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) {
    hub->LoadStageScene(SubStage, Arrival, FadeOutTime, FadeInTime, FadeColor, false, false, NeedInterstatial);
  }
}

}  // namespace content::standin
