/*
 * Carries the player from a cleared stage through its story event to the result screen. The static
 * request stores the scene name and packages, fades out and loads the scene; the instance in that
 * scene then takes the fade over from a static reference and plays the timeline. The timeline's
 * end and the skip button meet in one leaving step, whose fade-out unloads the event and loads the
 * result boot. The statics are what connects the two halves, so they must be set before each load.
 */
#include "screens/scr_10_13_ResultEventControl.h"

#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_EventSkipButtonControl.h"

namespace {
using Ctl = scr_10_13_ResultEventControl;
using Links = scr_00_00_SystemBaseLinks;
using eFadeEvent = zorvFadeControl::eFadeEvent;

ENGINE_STATICS_RESET([] {
  Ctl::m_ResultEventScnenName.clear();
  Ctl::m_ResultEventNeedAstBdlNames.clear();
  Ctl::m_ref_AtachFadeCtrl = nullptr;
});

constexpr const char* kResultBoot = "scn_10_12_Result_Boot";
constexpr float kMusicFade = 0.5f;

void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("result event " + text);
}

// The field, the framework camera and the banner as every leaving step of an event
// scene leaves them.
void ShutdownFieldAndCamera() {
  if (Links::ShutdownFieldMain) Links::ShutdownFieldMain(true);
  if (zorvUtils* u = zorvUtils::refacc.Get()) u->_AtachCameraSetActive(true);
}

void NoInterstitialOnReturn() { scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = true; }
}  // namespace

// Index 4 gives scn_10_07_05_Event_01. The fixed 0 before the number fits because the request lets
// through only indexes 0 to 8.
std::string Ctl::EventSceneName(int stage) { return fmt::format("scn_10_07_0{}_Event_01", stage + 1); }

std::vector<std::string> Ctl::EventPackages(int stage) {
  const std::string n = std::to_string(stage + 1);
  // The package spells "event" in lower case while the scene name has "Event", so the one can't
  // stand in for the other.
  const std::string scene = "scn_10_07_0" + n + "_event_01";
  // The cases are indexes, so 5, 7 and 8 mean stages 6, 8 and 9, which need their own music and
  // the event template besides the usual packages.
  switch (stage) {
    case 5:
    case 7:
      return {"snd_10_13_me", "10_07_gallery_spr_0" + n + "_01", "10_13_event_data", "10_07_gallery_spr_img_cmn",
              "snd_10_13_bgm_0" + n + "_01_event", "10_13_event_template", scene};
    case 8:
      return {"snd_10_13_me", "10_07_gallery_spr_09", "10_13_event_data", "10_07_gallery_spr_img_cmn",
              "01_00_bgm_00_home", "snd_10_13_bgm_09_ending", "10_13_event_template", scene};
    default:
      return {"snd_10_13_me", "10_07_gallery_spr_0" + n + "_01", "10_13_event_data", scene};
  }
}

void Ctl::_RequestCallResultEvent(int _StageID) {
  if (_StageID < 0 || _StageID >= kStageCount) {
    engine::Log::Warning("clear event of stage index {} refused: no such stage", _StageID);
    return;
  }
  // Both statics are filled before the fade starts, because the handler below captures nothing and
  // reads them when the fade-out ends.
  m_ResultEventScnenName = EventSceneName(_StageID);
  m_ResultEventNeedAstBdlNames = EventPackages(_StageID);
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (!fade) {
    engine::Log::Error("clear event without a fade");
    return;
  }
  fade->_SetFadeColor(255, 255, 255);
  fade->m_FadeControlEventHandler += [](zorvFadeControl* f, eFadeEvent e) {
    if (e != eFadeEvent::FadeOutEND) return;
    // Runs at the end of the fade-out, so the field disappears behind full white. The fade is then
    // kept for the event scene's OnStart.
    ShutdownFieldAndCamera();
    m_ref_AtachFadeCtrl = f;
    std::string packages;
    for (const auto& p : m_ResultEventNeedAstBdlNames) packages += (packages.empty() ? "" : ", ") + p;
    Trace(fmt::format("load {} with {}", m_ResultEventScnenName, packages));
    if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) {
      m->_Request_LoadScene(m_ResultEventScnenName, m_ResultEventNeedAstBdlNames, nullptr, true, false, true);
    }
  };
  fade->_Kick(1.0f, 0.1f);
}

void Ctl::OnStart() {
  NoInterstitialOnReturn();
  if (Links::_SetMenuMainMode) Links::_SetMenuMainMode(0);
  // Lets the fade that covered the load open again, then drops the reference so that it is used
  // for this scene only.
  if (zorvFadeControl* f = m_ref_AtachFadeCtrl.Get()) f->m_FadeIN_Enable = true;
  m_ref_AtachFadeCtrl = nullptr;
  if (engine::timeline::Director* d = m_AtachPD_Event.Get()) {
    zorvPlayableDirector* w = zorvPlayableDirector::_Create(d, false);
    w->m_PlayEndEventHandler += engine::BindWeak(this, &Ctl::OnEventEnd);
    m_pPpd = w;
  }
  // SaveResultData sets the flag, so the commit has to come before this scene. On a first clear
  // the event can't be skipped.
  if (scr_GameDataInfo::Instance() && !scr_10_12_ResultStageClearControl::m_priv_IsFirstClear) {
    engine::Ref<Ctl> self = this;
    scr_10_00_EventSkipButtonControl::CreateEventSkipBtn(node(), [self] {
      if (Ctl* c = self.Get()) {
        Trace("skip");
        c->_ReqStageClear();
      }
    });
  }
  m_bIsReqStgClear = false;
}

void Ctl::OnEventEnd(zorvPlayableDirector*) {
  // Dropped first, so the fade callback does not release a wrapper whose timeline has already
  // ended. After a skip the reference is still set and the callback releases it.
  m_pPpd = nullptr;
  _ReqStageClear();
}

// The first caller wins: a skip pressed after the end, or an end reached during the skip's fade,
// changes nothing.
void Ctl::_ReqStageClear() {
  if (m_bIsReqStgClear) return;
  m_bIsReqStgClear = true;
  Trace("leave");
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  if (fade) {
    fade->_SetFadeColor(ScnEndFadeColor);
    fade->m_FadeControlEventHandler += engine::BindWeak(this, &Ctl::_FadeCtrlEventCallBackFunc);
    fade->_Kick(0.1f, 0.1f);
  }
  if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) s->StopBGM(kMusicFade, zorvUtil::SoundManager::eBGM_LIST::BGM02);
}

void Ctl::_FadeCtrlEventCallBackFunc(zorvFadeControl* fade, eFadeEvent event) {
  if (event != eFadeEvent::FadeOutEND) return;
  // Released only at full fade-out, so a skipped timeline keeps running under the fade instead of
  // stopping in view.
  if (zorvPlayableDirector* w = m_pPpd.Get()) w->_Release();
  m_pPpd = nullptr;
  ShutdownFieldAndCamera();
  zorvSceneManager* m = zorvSceneManager::refacc.Get();
  if (m) m->_Request_UnloadScene(m_ResultEventScnenName);
  // Handed over before the load is requested, since the result screen's OnStart opens this fade
  // and starts its count when the fade-in ends.
  scr_10_12_ResultStageClearControl::m_ref_AtachFadeCtrl = fade;
  Trace(std::string("load ") + kResultBoot);
  if (m) m->_Request_LoadScene(kResultBoot, std::vector<std::string>{kResultBoot}, nullptr, true, false, true);
}
