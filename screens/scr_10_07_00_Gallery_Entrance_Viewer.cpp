// The entrance's way into the viewer: a loading fade whose fade-out end swaps the two
// gallery scenes. The handler runs after the entrance's own scene was unloaded, so it
// reads and writes statics only.
#include "framework/zorvSceneManager.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "screens/scr_10_07_00_Gallery_EntranceController.h"
#include "system/scr_10_00_LoadBaseControl.h"

using Ctl = scr_10_07_00_Gallery_EntranceController;

namespace {
ENGINE_STATICS_RESET([] {
  Ctl::m_ref_FadeCtrl = nullptr;
  Ctl::m_eGalleryMainRefObjID = Ctl::eGALLERY_OBJ_ID::OPENING;
});
}  // namespace

void Ctl::_RequestToGalleryHome(eGALLERY_OBJ_ID objID) {
  const Ctl* entrance = engine::FindFirst<Ctl>();
  if (entrance && !entrance->IsClickEnable()) return;
  using Overlay = scr_10_00_LoadBaseControl;
  Overlay* o = Overlay::_Instantiate(Overlay::eNATIVE_CM_TYPE::NONE, false);
  if (!o) {
    engine::Log::Error("gallery viewer request without a loading overlay");
    return;
  }
  o->m_FadeControlEventHandler += &Ctl::_FadeCtrlEventCallBackFunc;
  o->_Kick(0.1f, 0.1f);
  m_eGalleryMainRefObjID = objID;
}

void Ctl::_FadeCtrlEventCallBackFunc(zorvFadeControl* fade, zorvFadeControl::eFadeEvent event) {
  if (event != zorvFadeControl::eFadeEvent::FadeOutEND) return;
  if (zorvSceneManager* scenes = zorvSceneManager::refacc.Get()) {
    scenes->_Request_UnloadScene(kSceneName);
    scenes->_Request_LoadScene(kViewerSceneName, std::nullopt, nullptr, true, false, true);
  }
  m_ref_FadeCtrl = fade;
}
