#pragma once
// The viewer's left, right and picture buttons: a click calls the viewer's handler for
// its id. The viewer sets itself as the controller when it starts.
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Enum.h"

class scr_10_07_01_Gallery_MainController;

class scr_10_07_01_Gallery_Main_TchObjCtrl : public zorvTouchPushActObject_Button {
 public:
  ENGINE_NESTED_ENUM(eTOUCH_ID, L = 0, R = 1, IMAGE = 2)

  eTOUCH_ID m_eTouchID = eTOUCH_ID::L;  // set in the scene
  engine::Ref<scr_10_07_01_Gallery_MainController> m_pParCtrl;

  void _TargetOnPointerClick();

 protected:
  void OnStart() override;
};
