#pragma once
// The button of one gallery object in the entrance: a click opens the viewer on its
// object and plays its click sound. It takes clicks only once the entrance has put it
// into its group (after the release sequences).
#include <memory>

#include "framework/zorvTouchPushActObject_Kinds.h"
#include "online/AnalyticsSharedEnums.h"

namespace engine::audio {
class Clip;
}

class scr_10_07_GalleryEnt_TouchObjectCtrl : public zorvTouchPushActObject_Button {
 public:
  using eGALLERY_OBJ_ID = scr_10_07_00_Gallery_EntranceController_eGALLERY_OBJ_ID;

  // Set in the scene.
  eGALLERY_OBJ_ID m_ObjID = eGALLERY_OBJ_ID::OPENING;
  std::shared_ptr<engine::audio::Clip> SE_ClickItem;

  void _TargetOnPointerClick();

 protected:
  void OnStart() override;
};
