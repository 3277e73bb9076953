/*
 * Asks the entrance controller to open the gallery on this button's object, then plays the click
 * sound if one is set.
 */
#include "screens/scr_10_07_GalleryEnt_TouchObjectCtrl.h"

#include "framework/zorvUtilSoundManager.h"
#include "screens/scr_10_07_00_Gallery_EntranceController.h"

using Touch = scr_10_07_GalleryEnt_TouchObjectCtrl;

void Touch::OnStart() {
  zorvTouchPushActObject_Button::OnStart();
  engine::Ref<Touch> self = this;
  m_AtachOnClickEvent.Connect([self] {
    if (Touch* t = self.Get()) t->_TargetOnPointerClick();
  });
}

void Touch::_TargetOnPointerClick() {
  const int id = static_cast<int>(m_ObjID);
  // Valid ids run from 0 to kObjCount - 1; with another id neither the request nor the sound
  // happens.
  if (id < 0 || id >= scr_10_07_00_Gallery_EntranceController::kObjCount) return;
  scr_10_07_00_Gallery_EntranceController::_RequestToGalleryHome(m_ObjID);
  if (!SE_ClickItem) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(SE_ClickItem, false);
}
