/*
 * Routes a click on a viewer button to the handler for its m_eTouchID; the button and the viewer
 * are both looked up at click time, so a click after either is gone does nothing.
 */
#include "screens/scr_10_07_01_Gallery_Main_TchObjCtrl.h"

#include "screens/scr_10_07_01_Gallery_MainController.h"

using Touch = scr_10_07_01_Gallery_Main_TchObjCtrl;

void Touch::OnStart() {
  zorvTouchPushActObject_Button::OnStart();
  engine::Ref<Touch> self = this;
  m_AtachOnClickEvent.Connect([self] {
    if (Touch* t = self.Get()) t->_TargetOnPointerClick();
  });
}

void Touch::_TargetOnPointerClick() {
  scr_10_07_01_Gallery_MainController* viewer = m_pParCtrl.Get();
  if (!viewer) return;
  switch (m_eTouchID) {
    case eTOUCH_ID::L: viewer->_OnClickButton_L(); break;
    case eTOUCH_ID::R: viewer->_OnClickButton_R(); break;
    case eTOUCH_ID::IMAGE: viewer->_OnClickButton_Image(); break;
  }
}
