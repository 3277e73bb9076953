// The bottom bar of the screenshot overlay (back, save, share) and the hiding of the
// bar's icon areas for the capture.
#include "framework/zorvPlayableDirector.h"
#include "online/AnalyticsController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_05_RecordController.h"

using Ctl = scr_10_01_MenuIconController;
using AC = AnalyticsController;

namespace {
// Restarts the timeline from its start; at its end the bar takes clicks again. The
// opening plays on while the overlay pauses every other timeline.
void PlayThenClicksOn(Ctl* bar, engine::timeline::Director* pd, bool whilePaused) {
  if (!pd) {
    bar->m_IsClickEnable = true;
    return;
  }
  pd->Stop();
  pd->SetTime(0.0);
  engine::Ref<Ctl> self = bar;
  zorvPlayableDirector* ppd = zorvPlayableDirector::_Create(pd, false);
  ppd->m_IsPauseDisable = whilePaused;
  ppd->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
    if (Ctl* c = self.Get()) c->m_IsClickEnable = true;
  };
}
}  // namespace

// Open and close drive the same node: the other one is stopped so its held end does not
// win over the new play.
void Ctl::_BottomBar_ReqOpen(scr_00_30_CameraShareControl* _AtachCameraShareCtrl) {
  m_AtachCameraShareCtrl = _AtachCameraShareCtrl;
  if (auto* close = m_AtachPD_BottomCL.Get()) close->Stop();
  PlayThenClicksOn(this, m_AtachPD_BottomOP.Get(), true);
  if (engine::timeline::Director* flash = m_AtachPD_Flush.Get()) {
    flash->Stop();
    flash->SetTime(0.0);
    flash->Play();
  }
}

void Ctl::_BottomBar_ReqClose() {
  if (auto* open = m_AtachPD_BottomOP.Get()) open->Stop();
  PlayThenClicksOn(this, m_AtachPD_BottomCL.Get(), false);
}

void Ctl::_BottomBar_onClick_Back() {
  if (!m_IsClickEnable) return;
  m_IsClickEnable = false;
  if (scr_00_30_CameraShareControl* share = m_AtachCameraShareCtrl.Get()) share->_Release();
  _BottomBar_ReqClose();
  AC::CheckCamera(AC::eCHK_CAMERA_LIST::BACK, m_priv_NowMenuMeinMode);
}

void Ctl::_BottomBar_onClick_Save() {
  if (!m_IsClickEnable) return;
  if (scr_00_30_CameraShareControl* share = m_AtachCameraShareCtrl.Get()) share->_OnClick_Save();
  m_IsClickEnable = false;
  AC::CheckCamera(AC::eCHK_CAMERA_LIST::SAVE, m_priv_NowMenuMeinMode);
}

void Ctl::_BottomBar_onClick_Share() {
  if (!m_IsClickEnable) return;
  AC::CheckCamera(AC::eCHK_CAMERA_LIST::SHARE, m_priv_NowMenuMeinMode);
  if (scr_00_30_CameraShareControl* share = m_AtachCameraShareCtrl.Get()) share->_OnClick_Share();
  m_IsClickEnable = false;
}

// The top bar's open or close timeline holds its end on UI_Base and would show the area
// again each frame: it waits, paused, until the areas come back.
void Ctl::SetIconAreasVisible(bool on) {
  if (!on) {
    for (engine::timeline::Director* d : {m_tl_Top_Open.Get(), m_tl_Top_Close.Get()}) {
      if (d && d->IsPlaying()) {
        d->Pause();
        m_priv_HeldForCapture.push_back(d);
      }
    }
  }
  for (const char* path : {"Canvas_UI/RectMask/UI_Base", "Canvas_UI/RectMask/UI_Right"}) {
    if (engine::Node* n = node()->FindPath(path)) n->Activate(on);
  }
  if (!on) return;
  for (const auto& ref : m_priv_HeldForCapture) {
    if (engine::timeline::Director* d = ref.Get(); d && d->State() == engine::timeline::PlayState::Paused) d->Play();
  }
  m_priv_HeldForCapture.clear();
}

void Ctl::_BottomBar_ShutterON_IconViewON() {
  SetIconAreasVisible(true);
  if (scr_10_05_RecordController::IsNewArrival(false)) SetVisibleNewIcon(true);
}
