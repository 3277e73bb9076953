// The start-up machine of the system base and the results of the consent windows.
#include <string>

#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "framework/zorvUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/formats/Numbers.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_MessageWindowGDPRInputAge.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using eMsgWinRESID = Ctl::eMsgWinRESID;
using eCOUNTRY_LIST = Ctl::eCOUNTRY_LIST;

ENGINE_STATICS_RESET([] { Ctl::refacc = nullptr; });

// Null when the service or its camera is missing, so callers test the result.
engine::render::Camera* UtilCamera() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->m_Camera.Get() : nullptr;
}

AdsManager* Ads() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->_GetAdsManager() : nullptr;
}

// Without an ads service the answer is dropped and start-up still goes on.
void SetSetting(bool agree, eCOUNTRY_LIST country, int age) {
  if (AdsManager* ads = Ads()) ads->SetSetting(agree, country, age);
}

// False both when there is no manager yet and when it is still loading; status 19 then simply
// tries again next frame.
bool TextsReady() {
  LangugeResourceManager* lang = LangugeResourceManager::Instance();
  return lang && lang->IsReady();
}

// Without any message table no window can be shown, so waiting would be a black screen
// for good: start-up ends with status 1, naming what is missing.
bool StopWithoutTexts() {
  LangugeResourceManager* lang = LangugeResourceManager::Instance();
  // A manager that does not exist yet is not a failure, so start-up keeps waiting for it.
  if (!lang || !lang->HasFailed()) return false;
  engine::Engine& e = engine::Engine::Current();
  // Status 19 comes here every frame until the engine has stopped; the test keeps the error to one
  // log entry and one quit request.
  if (!e.QuitRequested()) {
    engine::Log::Error("Start-up: no usable language package ({}); the game cannot start", lang->UnusableFile());
    e.Quit(1);
  }
  return true;
}

// Written out at once, so an answer is kept even if the game is closed right after it.
void SaveKey(const char* key) {
  SaveDataManager::SetInt(key, 1);
  SaveDataManager::Save();
}

// The window's age text as a whole number; 0 when empty or not a number.
int AgeOf(scr_10_00_MessageWindowBaseCtrl* win) {
  // A null window or one of another type fails the cast and counts as age 0.
  auto* w = dynamic_cast<scr_10_00_MessageWindowGDPRInputAge*>(win);
  if (!w) return 0;
  auto v = engine::ParseInt(w->m_AGE());
  return v ? static_cast<int>(*v) : 0;
}

// A window handler that does nothing once the system base is gone.
scr_10_00_MessageWindowBaseCtrl::MessageWindowResultHandller Handler(
    Ctl* self, void (Ctl::*fn)(scr_10_00_MessageWindowBaseCtrl*, eMsgWinRESID)) {
  scr_10_00_MessageWindowBaseCtrl::MessageWindowResultHandller h;
  engine::Ref<Ctl> me(self);
  // The member pointer selects the exit handler, so the terms, consent, refusal and warning
  // windows share this one wrapper.
  h += [me, fn](scr_10_00_MessageWindowBaseCtrl* w, eMsgWinRESID r) {
    if (Ctl* c = me.Get()) (c->*fn)(w, r);
  };
  return h;
}

// 0 means no country was given, or that the window has no such field.
int CountryOf(scr_10_00_MessageWindowBaseCtrl* win) {
  auto* w = dynamic_cast<scr_10_00_MessageWindowGDPRInputAge*>(win);
  return w ? w->m_COUNTRY() : 0;
}
}  // namespace

void Ctl::OnCreate() {
  // An instance that ServiceCheck turns down must not touch the shared link below.
  if (!ServiceCheck(refacc)) return;
  // The ads service sits in this scene, the framework service that hands it out in the
  // boot scene; no scene refers across, so the link is made here.
  zorvUtils* u = zorvUtils::refacc.Get();
  // A link that is already set stays as it is.
  if (u && !u->m_RefAdsManager) u->m_RefAdsManager = AdsManager::Instance();
}

void Ctl::OnStart() { engine::input::Touches::SetMulti(false); }

void Ctl::OnFrame() { _StepStartUp(); }

// Runs at most one status per frame. A wait is a break that leaves the number unchanged, so the
// same case is tried again next frame.
void Ctl::_StepStartUp() {
  switch (m_priv_CtrlStatus) {
    // The entry point, and also the way back: a refusal or the terms re-check writes 16 to run the
    // consent decision again.
    case 16:
      if (engine::render::Camera* cam = UtilCamera()) {
        colCameraBackGrd = cam->ClearColor();
        cam->SetClearColor(engine::Color::Black);
      }
      m_priv_CtrlStatus = 17;
      break;
    // 17 and 18 only let frames pass. Starting at 16 in frame 1, the saved answers are read in
    // frame 4.
    case 17:
      m_priv_CtrlStatus = 18;
      break;
    case 18:
      m_priv_CtrlStatus = 19;
      break;
    case 19:
      // Terms come before the consent question, and one window is opened at a time. With both keys
      // saved, the texts are not waited for at all.
      if (SaveDataManager::GetInt(kTermsKey, 0) == 0) {
        // The failure test comes first; otherwise a package that can never become ready would be
        // waited for without end.
        if (StopWithoutTexts() || !TextsReady()) break;
        _OpenTermsWindow();
        m_priv_CtrlStatus = 20;
      } else if (SaveDataManager::GetInt(kGdprKey, 0) == 0) {
        if (StopWithoutTexts() || !TextsReady()) break;
        _CheckGDPRAgree(eGDPR_CHECK::ETC_AGE);
        m_priv_CtrlStatus = 20;
      } else {
        m_priv_CtrlStatus = 0;
      }
      break;
    case 0: {
      scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
      // Missing game data counts as ads being on.
      const bool adsOff = info && info->_order_GetAdsDisable();
      engine::Log::Info("LogoAdsDisable:{}", adsOff);
      // The ads service learns of the setting before the logo is requested.
      if (AdsManager* ads = Ads()) ads->SetRemoveAds(adsOff);
      _RequestToCompanyLogo();
      m_priv_CtrlStatus = 1;
      break;
    }
    // Reached from the end of the logo, while its fade still covers the screen.
    case 128: {
      if (scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get()) info->_order_Load_OptionParam();
      if (AdsManager* ads = Ads()) {
        if (AdMobBanner* banner = ads->GetAdMobBanner()) banner->HideBanner();
      }
      // Started once here, because status 129 polls for the result every frame.
      if (scr_00_00_SystemBaseLinks::StartCheckCache) scr_00_00_SystemBaseLinks::StartCheckCache();
      m_bEnableIntestartialOnAppResume = true;
      m_priv_CtrlStatus = 129;
      break;
    }
    case 129: {
      auto& ready = scr_00_00_SystemBaseLinks::IsCacheReady;
      // Without a readiness link there is nothing to wait for, and the title opens at once.
      if (ready && !ready()) break;
      // The overlay from the logo's end is passed on, so the title appears out of the same fade.
      _RequestToTitle(m_FadeCtrl);
      if (engine::render::Camera* cam = UtilCamera()) cam->SetClearColor(colCameraBackGrd);
      m_priv_CtrlStatus = 130;
      break;
    }
    default:  // 20 and 1 wait for a result; 130 is final
      break;
  }
}

void Ctl::_OpenTermsWindow() {
  scr_10_00_MessageWindowBaseCtrl::_InstantiateMsgWin(
      m_AtachObjectMWTermsOfServicePrf, Handler(this, &Ctl::_CheckTermsOfServiceExitCallBackFunc));
}

void Ctl::_OpenNoUseWindow() {
  scr_10_00_MessageWindowBaseCtrl::_InstantiateMsgWin(
      m_AtachObjectMW_GDPRNoUse, Handler(this, &Ctl::_CheckGDPRAgreeNoUseExitCallBackFunc));
}

void Ctl::_CheckGDPRAgree(eGDPR_CHECK kind) {
  // Set before the window exists, since the shared exit handler depends on it.
  m_eCheckGDPRAgree = kind;
  const engine::TemplateRef& prf =
      kind == eGDPR_CHECK::ETC_AGE ? m_AtachObjectMW_GDPREtcInputAge : m_AtachObjectMW_GDPREtc;
  scr_10_00_MessageWindowBaseCtrl::_InstantiateMsgWin(prf, Handler(this, &Ctl::_CheckGDPRAgreeExitCallBackFunc));
}

// An acceptance is saved and leads straight to the consent window with the status still at 20; if
// that was answered before, start-up goes on at 0. A refusal saves nothing, so closing the warning
// brings the terms up again.
void Ctl::_CheckTermsOfServiceExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl*, eMsgWinRESID result) {
  if (result == eMsgWinRESID::Ok) {
    SaveKey(kTermsKey);
    if (SaveDataManager::GetInt(kGdprKey, 0) == 0) {
      _CheckGDPRAgree(eGDPR_CHECK::ETC_AGE);
    } else {
      m_priv_CtrlStatus = 0;
    }
    return;
  }
  auto* warning = scr_10_00_MessageWindowBaseCtrl::ShowMessageWindow(
      LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST::POPUP_TERM_WARNIG_TEXT),
      scr_10_00_MessageWindowBaseCtrl::eWindowTYPE::OkOnly,
      Handler(this, &Ctl::_TermsWarningExitCallBackFunc), false, false, true);
  // Without a warning window the terms are asked again at once.
  if (!warning) m_priv_CtrlStatus = 16;
}

// The first window ends in one of three ways. No country: saved as OVER16 with age 16. USA: saved
// with the age typed in. Another country: the second window opens, and its Ok saves the country
// and age kept from the first.
void Ctl::_CheckGDPRAgreeExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl* win, eMsgWinRESID result) {
  if (result == eMsgWinRESID::Ok) {
    if (m_eCheckGDPRAgree == eGDPR_CHECK::ETC_AGE) {
      m_Age = AgeOf(win);
      m_eCountryCode = eCOUNTRY_LIST::OVER16;
      const int country = CountryOf(win);
      if (country != 0) {
        m_eCountryCode = static_cast<eCOUNTRY_LIST>(country);
        if (m_eCountryCode != eCOUNTRY_LIST::USA) {
          // Nothing is saved yet: leaving the game between the two windows means both are asked
          // again at the next start.
          _CheckGDPRAgree(eGDPR_CHECK::ETC);
          return;
        }
      }
      SaveKey(kGdprKey);
      if (country == 0) {
        SetSetting(true, eCOUNTRY_LIST::OVER16, 16);
      } else {
        SetSetting(true, eCOUNTRY_LIST::USA, m_Age);
      }
    } else {
      SaveKey(kGdprKey);
      // Uses the values kept in the members, not this window's, because they were entered in the
      // first window.
      SetSetting(true, m_eCountryCode, m_Age);
    }
    m_priv_CtrlStatus = 0;
    return;
  }
  // A refusal in the country-and-age window also settles the ads service's wait, so it
  // never hangs on a consent that will not be asked again.
  SetSetting(false, eCOUNTRY_LIST::OVER16, 0);
  _OpenNoUseWindow();
}

// Every way of closing the warning leads back to the terms.
void Ctl::_TermsWarningExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl*, eMsgWinRESID) { m_priv_CtrlStatus = 16; }

// Ok saves the key although consent was refused: it records that the question was answered, not
// that the player agreed. Another result starts over at 16, where the accepted terms are skipped
// and the consent question comes up directly.
void Ctl::_CheckGDPRAgreeNoUseExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl*, eMsgWinRESID result) {
  if (result == eMsgWinRESID::Ok) {
    SaveKey(kGdprKey);
    m_priv_CtrlStatus = 0;
  } else {
    m_priv_CtrlStatus = 16;
  }
}
