/*
 * Runs the download screen as a state machine that moves on from OnFrame. Step polls the download
 * manager's state and opens message windows, whose answers come back through OnWindowClosed as
 * flags that a later Step reads. The first cache check must be started elsewhere, since this
 * screen only waits for its result and starts a new one itself after a refusal. Each way out ends
 * in BootTitle, which passes the current fade on to the title.
 */
#include "online/scr_00_40_AssetBundleDLScnCtrl.h"

#include "data/LangugeResourceManager.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvSceneManager.h"
#include "online/scr_00_40_AssetBundleDLManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {
using Ctl = scr_00_40_AssetBundleDLScnCtrl;
using DL = scr_00_40_AssetBundleDLManager;
using Msg = LanguageCommonData::eMSG_LIST;
ENGINE_STATICS_RESET([] { Ctl::m_AtachFadeCtrl = nullptr; });

constexpr float kWinRetrySeconds = 1.0f;

void Trace(const std::string& text) { engine::Engine::Current().TraceEvent("download screen " + text); }

void Hide(const engine::Ref<engine::ui::Button>& b) {
  if (engine::ui::Button* button = b.Get()) button->node()->Activate(false);
}
void Write(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (engine::ui::Text* text = t.Get()) text->SetText(s);
}
}  // namespace

// The screen's component comes with the scene, so the fade is left in a static for OnStart to pick
// up and must be set before the load is requested.
bool Ctl::Open(engine::Ref<zorvFadeControl> fade) {
  zorvSceneManager* scenes = zorvSceneManager::refacc.Get();
  if (!scenes) return false;
  m_AtachFadeCtrl = fade;
  scenes->_Request_LoadScene(kSceneName, std::nullopt, nullptr, true, false, true);
  return true;
}

void Ctl::OnStart() {
  m_FadeCtrl = m_AtachFadeCtrl;
  // Emptied so that a later opening cannot pick up this fade.
  m_AtachFadeCtrl = nullptr;
  Trace("start");
}

void Ctl::OnDestroyed() { RemoveConnecting(); }

void Ctl::SetState(eSTATE s) {
  m_eState = s;
  Trace(std::string(engine::EnumName(s)));
}

void Ctl::OnFrame() {
  // Step comes first so the texts below already match a state changed in this frame.
  Step();
  Write(TextIsEnableDL, "");
  const bool downloading = m_eState == eSTATE::DOWNLOAD;
  Write(TextCout, downloading ? m_strCount : std::string());
  Write(TextSize, downloading ? m_strSize : std::string());
  Hide(Btn_DLOK);
  Hide(Btn_DLCancel);
  Hide(Btn_Retry);
  Hide(Btn_CacheClr);
}

// On null the caller leaves its state as it is, so the same case tries again after the wait. On
// success the old answer flag is dropped, or the next wait state would take it for the new
// window's answer.
bool Ctl::Opened(Win* w) {
  if (!w) {
    m_fWinRetryWait = kWinRetrySeconds;
    return false;
  }
  m_IsWinOpen = true;
  m_IsWinClosed = false;
  return true;
}

void Ctl::OnWindowClosed(Win::eMsgWinRESID r) {
  m_IsWinOpen = false;
  m_IsWinClosed = true;
  m_eWinResult = r;
}

void Ctl::Step() {
  DL* dl = DL::refacc.Get();
  // The wait holds back every state. At 0.25 seconds a frame, four frames use it up and the fifth
  // runs the switch again.
  if (m_fWinRetryWait > 0.0f) {
    m_fWinRetryWait -= engine::Engine::Current().Time().delta;
    return;
  }
  engine::Ref<Ctl> self = this;
  const auto answer = [self](Win*, Win::eMsgWinRESID r) {
    if (Ctl* c = self.Get()) c->OnWindowClosed(r);
  };
  switch (m_eState) {
    case eSTATE::CACHE_CHECK:
      // Without the manager there is nothing to fetch.
      if (!dl) {
        BootTitle();
        break;
      }
      if (dl->m_eState != DL::eSTATE::CACHE_CHECKED) break;
      // This call also sets m_iDLSizeMax, which the question in the next state shows.
      if (!dl->IsNeedDownload()) {
        BootTitle();
        break;
      }
      // The fade is let in only when there is a question to show; with nothing to fetch it goes to
      // the title as it is.
      if (zorvFadeControl* f = m_FadeCtrl.Get()) f->m_FadeIN_Enable = true;
      SetState(eSTATE::CHECK_IS_ENABLE_DL);
      break;
    case eSTATE::CHECK_IS_ENABLE_DL: {
      const std::string title = "DL Size : " + std::to_string(dl ? dl->m_iDLSizeMax : 0) + "Byte";
      if (!Opened(Win::ShowMessageWindow_IsDownLoadData(title, answer))) break;
      Trace("question " + title);
      SetState(eSTATE::CHECK_IS_ENABLE_DL_WAIT);
      break;
    }
    // Serves both the first question and the retry window. An answer other than Ok leads to the
    // refusal notice.
    case eSTATE::CHECK_IS_ENABLE_DL_WAIT:
      if (!m_IsWinClosed) break;
      m_IsWinClosed = false;
      if (m_eWinResult == Win::eMsgWinRESID::Ok && dl) {
        StartDownload();
        SetState(eSTATE::DOWNLOAD);
      } else {
        SetState(eSTATE::DISABLE_DL);
      }
      break;
    case eSTATE::DISABLE_DL:
      if (!Opened(Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_DATADL_DISABLE_TEXT),
                                         Win::eWindowTYPE::OkOnly, answer))) {
        break;
      }
      SetState(eSTATE::DISABLE_DL_WAIT);
      break;
    case eSTATE::DISABLE_DL_WAIT:
      if (!m_IsWinClosed) break;
      m_IsWinClosed = false;
      // After a declined retry the manager still stands at DOWNLOADED, and CACHE_CHECK moves on
      // only at CACHE_CHECKED, so without a new check the screen would wait forever.
      if (dl) dl->StartCheckCache();
      SetState(eSTATE::CACHE_CHECK);
      break;
    case eSTATE::DOWNLOAD: {
      if (!dl) {
        RemoveConnecting();
        BootTitle();
        break;
      }
      if (dl->m_eState == DL::eSTATE::DOWNLOAING) {
        const std::string count = std::to_string(dl->m_iDLCnt) + " / " + std::to_string(dl->m_iDLCntMax);
        const std::string size = std::to_string(dl->m_iDLSize) + " / " + std::to_string(dl->m_iDLSizeMax);
        // Traces only when a figure changes, not once per frame.
        if (count != m_strCount || size != m_strSize) Trace("count " + count + " size " + size);
        m_strCount = count;
        m_strSize = size;
        break;
      }
      if (dl->m_eState != DL::eSTATE::DOWNLOADED) break;
      RemoveConnecting();
      // The run is over but may have left failed packages. The call cuts the maxima down to those,
      // and Ok in the retry window fetches just them.
      if (dl->IsNeedDownload()) {
        if (!Opened(Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_DATADL_RETRY_TEXT),
                                           Win::eWindowTYPE::OkCancel, answer, true))) {
          break;
        }
        Trace("retry " + std::to_string(dl->m_iDLCntMax) + " packages");
        SetState(eSTATE::CHECK_IS_ENABLE_DL_WAIT);
      } else {
        StartFadeOut();
      }
      break;
    }
    case eSTATE::BOOT_TITLE_WAIT:  // the fade's FadeOutEND boots the title
    case eSTATE::BOOT_TITLE:
      break;
  }
}

void Ctl::StartDownload() {
  DL* dl = DL::refacc.Get();
  if (!dl) return;
  // Cleared so a retry does not show the last run's figures for a frame.
  m_strCount.clear();
  m_strSize.clear();
  dl->ReqDownloadAssetBundles();
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  if (!m_ConnectingObject && rsrc) m_ConnectingObject = engine::Spawn(rsrc->m_InstancePrf_Nikukyu);
}

void Ctl::RemoveConnecting() {
  if (engine::Node* n = m_ConnectingObject.Get()) engine::Destroy(n);
  m_ConnectingObject = nullptr;
}

void Ctl::StartFadeOut() {
  zorvFadeControl* fade = zorvFadeControl::_Instantiate();
  // The FadeOutEND handler boots the title only in this state, so it is set before the fade is
  // kicked; once BootTitle has changed it, a repeated event does nothing.
  SetState(eSTATE::BOOT_TITLE_WAIT);
  if (!fade) {
    // Nothing to fade with: the title comes at once.
    BootTitle();
    return;
  }
  m_FadeCtrl = fade;
  engine::Ref<Ctl> self = this;
  fade->m_FadeControlEventHandler += [self](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
    Ctl* c = self.Get();
    if (c && e == zorvFadeControl::eFadeEvent::FadeOutEND && c->m_eState == eSTATE::BOOT_TITLE_WAIT) c->BootTitle();
  };
  fade->_SetFadeColor(35, 31, 32);
  fade->_Kick(0.025f, 0.025f);
}

void Ctl::BootTitle() {
  // Step does nothing in this state, so the title is requested once even if frames still run
  // before the scene is unloaded.
  SetState(eSTATE::BOOT_TITLE);
  scr_00_00_SystemBaseControl::_RequestToTitle(m_FadeCtrl);
  // The title takes over the screen under the fade; this one goes with its scene.
  if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_UnloadScene(kSceneName);
}
