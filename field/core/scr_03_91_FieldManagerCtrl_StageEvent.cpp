// The story event in front of a sub-stage: its scene loads after the fade-out and the
// tear-down, the sub-stage loads behind it, and when it ends a white fade replaces it
// with the started sub-stage.
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtils.h"
#include "online/AdMobBanner.h"
#include "online/AdsManager.h"
#include "platform/core/Find.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Hub = scr_03_91_FieldManagerCtrl;
using Links = scr_00_00_SystemBaseLinks;

namespace {
AdMobBanner* Banner() {
  zorvUtils* u = zorvUtils::refacc.Get();
  AdsManager* ads = u ? u->_GetAdsManager() : nullptr;
  return ads ? ads->GetAdMobBanner() : nullptr;
}
}  // namespace

engine::Task Hub::LoadStageScene_LoadStgEvScn(std::shared_ptr<scr_03_91_FieldStageEventInfo> ev,
                                              st_03_91_FieldStageScnInfo row, engine::Color fadeCol,
                                              bool bIsEnvFadeOut) {
  // 1. A boot has no fade of its own and passes through.
  co_await LoadStageScene_FadeOut(fadeCol, &Hub::LoadStageEventScene_FadeCtrlCB, bIsEnvFadeOut);
  // 2. No ad before a story event.
  m_pLoadScnFadeWaitCheckI_Interstartial->_CheckOK();
  if (Links::_SetMenuMainMode) Links::_SetMenuMainMode(0);
  co_await LoadStageScene_UnloadBefStgScn();
  // 3.
  fieldcore::Trace("event " + ev->m_strStageScnName);
  scr_03_91_FieldLoadScnMngCtrl* loader = m_pLoadScnMngCtrl.Get();
  if (!loader) co_return;
  loader->ReqLoadScns(ev->m_strStageScnName);
  using S = scr_03_91_FieldLoadScnMngCtrl::eSTATE;
  while (m_pLoadScnMngCtrl && m_pLoadScnMngCtrl->m_eState == S::LOADING) co_await engine::NextFrame{};
  // 4.
  m_pStgEvMngCtrl = engine::FindFirst<scr_03_96_StageEventCtrl>();
  if (AdMobBanner* banner = Banner()) banner->HideBanner();
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true;
  if (HasOwnFade()) {
    m_pLoadScnFadeWaitCheckI->_CheckOK();
  } else {
    ReleaseBootFade();
  }
  // 5. Per-frame speeds of the fade that ends the event: out in one frame, in over ten.
  m_fFadeOutTime = 1.0f;
  m_fFadeInTime = 0.1f;
  StartTask(LoadStageScene_SubStage(row, fadeCol, bIsEnvFadeOut));
}

void Hub::LoadStageEventScene_FadeCtrlCB(zorvFadeControl*, eFadeEvent e) {
  if (e == eFadeEvent::FadeOutEND) m_bIsFadeOutComp = true;
}

void Hub::LoadStageScene_StageEventCompCB() {
  // 6. Once per event: the controller may report both a completion and a skip.
  if (!m_bIsPlayStagEventScn || !m_pPlayStageEvent) return;
  m_bIsPlayStagEventScn = false;
  zorvFadeControl* fade = MakeSwitchFade(m_pPlayStageEvent->m_colFadeOut, &Hub::LoadStageScene_StageEventCompFadeCtrlCB);
  LoadStageScene_ReqCallInterstatial();
  if (fade) fade->_Kick(m_fFadeOutTime, m_fFadeInTime);
  scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = false;
  if (AdMobBanner* banner = Banner()) {
    banner->SetPos(AdMobBanner::ePOS_LIST::TopLeft);
    banner->ShowBanner();
  }
}

void Hub::LoadStageScene_StageEventCompFadeCtrlCB(zorvFadeControl* fade, eFadeEvent e) {
  // Music at FadeInST and the started stage at FadeInEND, as after any switch.
  if (e != eFadeEvent::FadeOutEND) {
    LoadStageScene_FadeCtrlCB(fade, e);
    return;
  }
  // 7.
  if (scr_03_96_StageEventCtrl* ctrl = m_pStgEvMngCtrl.Get()) ctrl->CallOnEndEvent();
  m_pStgEvMngCtrl = nullptr;
  if (m_pPlayStageEvent) {
    const std::string& scene = m_pPlayStageEvent->m_strStageScnName;
    if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) mgr->_Request_UnloadScene(scene);
    fieldcore::Trace("event end " + scene);
    m_pPlayStageEvent = nullptr;
  }
  CallOnStageStart();
}
