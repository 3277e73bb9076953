// The touch-event base: the touch state on a click and the cancel registration.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"

void scr_03_95_TouchEventBaseCtrl::OnClick() {
  m_eTouchState = eTOUCH_STATE::TOUCH;
  m_bIsTouched = true;
}

void scr_03_95_TouchEventBaseCtrl::PostCacelTouchEvInSeq(engine::Node* seqObj) {
  if (scr_03_91_FieldManagerCtrl* hub = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get()) {
    hub->ReqPostCancelTchEvInSeq(this, seqObj);
  }
}
