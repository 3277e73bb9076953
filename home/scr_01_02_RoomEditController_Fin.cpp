// The editor's finish: the save with the player-data upload, the finish timeline, the close
// once both have ended, and the play-time measure.
#include <algorithm>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditTimeline.h"
#include "online/AdMobBanner.h"
#include "online/AdsManager.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "system/scr_01_00_HomeLinks.h"

using Editor = scr_01_02_RoomEditController;
using Access = scr_00_10_BackEndAccessManager;

namespace {
// The two bits add up to 3, the one value OnFrame closes on. The saved bit is defined again in the
// question steps' file and must stay the same in both.
constexpr int kSavedBit = 1, kFinBit = 2, kClosed = 255;

void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("roomedit " + text);
}
}  // namespace

void Editor::SaveSealEditData() {
  scr_01_00_HomeBaseControl::_SealEditSave(true);
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_Save_SealHaves();
  RequestUpload();
}

// May run several times for one save: each call sets the saved bit, leaves a pending mark or sends
// the request.
void Editor::RequestUpload() {
  if (!Access::refacc.Get()) {
    // No sequencer would ever answer.
    m_priv_EditFinStatus |= kSavedBit;
    return;
  }
  if (Access::IsExec()) {
    m_IsUploadPending = true;
    return;
  }
  // The answer can arrive after the editor is destroyed, so the callback holds a Ref and checks it
  // instead of using this.
  engine::Ref<Editor> self(this);
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, [self](Access::eRESULT r) {
    Editor* e = self.Get();
    if (e && r == Access::eRESULT::SUCC) e->m_priv_EditFinStatus |= kSavedBit;
  });
}

void Editor::ClickFin() {
  engine::Ref<Editor> self(this);
  const auto end = [self] {
    Editor* e = self.Get();
    if (!e) return;
    e->m_IsClickEnable = true;
    e->m_priv_EditFinStatus |= kFinBit;
    Trace("fin bits " + std::to_string(e->m_priv_EditFinStatus));
    if (e->m_priv_SolvedExitRoom != scr_01_00_HomeBaseControl_eROOMID::NONE) {
      // A question solved for the first time leaves through the world map's paint.
      _RequestSolvedExit(e->m_priv_SolvedExitRoom);
    } else if (scr_01_00_HomeBaseControl* h = scr_01_00_HomeBaseControl::refacc.Get()) {
      h->RoomStart();
    }
  };
  // Without a finish timeline the end runs inside this call, so the finish bit may already be set
  // when ClickFin returns.
  roomedit::Play(m_AtachPD_Fin, end);
}

void Editor::CloseEditor() {
  // Set first: 255 no longer equals 3, so OnFrame can't close the editor a second time while the
  // scene unloads.
  m_priv_EditFinStatus = kClosed;
  scr_01_00_HomeBaseControl::_SetTargetRoomCtrlMode(scr_01_01_RoomBaseCtrl::eRoomCtrlMode::Close);
  ReleaseRoomPresses();
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) sm->_Request_UnloadScene(kSceneName);
  if (scr_01_00_HomeLinks::ReqMenuOpenTop) scr_01_00_HomeLinks::ReqMenuOpenTop();
  StopMeasurePlayTime();
  zorvUtils* u = zorvUtils::refacc.Get();
  AdsManager* ads = u ? u->_GetAdsManager() : nullptr;
  if (AdMobBanner* b = ads ? ads->GetAdMobBanner() : nullptr) b->HideBanner();
  Trace("close");
}

void Editor::OnFrame() {
  // Tested before the question step, so a finish bit set by that step closes the editor on the
  // next frame at the earliest.
  if (m_priv_EditFinStatus == (kSavedBit | kFinBit)) CloseEditor();
  _QuestionStepUpdate();
  if (m_IsUploadPending && !Access::IsExec()) {
    // Cleared before asking again, because RequestUpload may set it anew.
    m_IsUploadPending = false;
    RequestUpload();
  }
  if (m_IsMeasurePlayTime && m_fTotalPlayTime < MEASURE_PLAY_TIME_MAX) {
    // The sum is capped: 35999.99 s plus a 0.02 s frame gives exactly 36000, after which nothing
    // more is added.
    m_fTotalPlayTime = std::min(MEASURE_PLAY_TIME_MAX, m_fTotalPlayTime + engine::Clock::Delta());
  }
}
