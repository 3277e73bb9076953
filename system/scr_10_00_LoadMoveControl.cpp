/*
 * Ties a native ad to the life and fade of a loading overlay. OnStart puts the ad on the overlay's
 * panel, OnFrame copies the fade value to its alpha, and OnDestroyed hides it and returns the
 * panel. With auto-close, the steps go from START through the fade-out and a timed wait to the
 * fade-in, and a visible banner is hidden meanwhile.
 */
#include "system/scr_10_00_LoadMoveControl.h"

#include "framework/zorvUtils.h"
#include "online/AdMobNative.h"
#include "online/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/core/BindWeak.h"

namespace {
AdsManager* Ads() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->_GetAdsManager() : nullptr;
}
}  // namespace

void scr_10_00_LoadMoveControl::OnStart() {
  if (engine::Node* dummy = m_AtachObj_DummyCM.Get()) dummy->Activate(false);
  if (AdsManager* ads = Ads()) {
    AdMobNative* native = ads->GetAdMobNative();
    if (native && m_AtachNativeImage) {
      // The manager's panel must be saved before SetNativeImage replaces it.
      m_priv_ManagersPanel = native->m_AdmobNativeImage;
      native->SetNativeImage(m_AtachNativeImage.Get());
      m_priv_IsPanelLent = true;
    }
    ads->NativeAdShow();
    ads->NativeAdSetPos(0.0f, m_bIsMovie ? 40.0f : 50.0f);
    ads->NativeAdSetAlpha(0.0f);
  }
  m_bIsNeedBannerOnExit = false;
}

void scr_10_00_LoadMoveControl::OnFrame() {
  scr_10_00_LoadBaseControl::OnFrame();
  AdsManager* ads = Ads();
  if (ads) ads->NativeAdSetAlpha(m_FadeValu);
  switch (m_eStep) {
    case eSTEP_LIST::START: {
      // Subscribed before the kick, because the fade-out event is what moves START_WAIT on to
      // WAIT.
      m_FadeControlEventHandler += engine::BindWeak(this, &scr_10_00_LoadMoveControl::_FadeEventFunc);
      _Kick(0.1f, 0.1f);
      m_eStep = eSTEP_LIST::START_WAIT;
      AdMobBanner* banner = ads ? ads->GetAdMobBanner() : nullptr;
      // Remembers whether the banner was visible, so one that was already hidden is not shown at
      // the end.
      m_bIsNeedBannerOnExit = banner && banner->m_IsVisible;
      if (m_bIsNeedBannerOnExit) banner->HideBanner();
      break;
    }
    case eSTEP_LIST::WAIT:
      m_WaitTime -= engine::Engine::Current().Time().delta;
      // A touch makes the time negative, so the test below ends the wait in the same frame.
      if (engine::input::Touches::PointerDown()) m_WaitTime = -1.0f;
      if (m_WaitTime < 0.0f) {
        m_FadeIN_Enable = true;
        m_eStep = eSTEP_LIST::END;
      }
      break;
    default:
      break;
  }
}

void scr_10_00_LoadMoveControl::_FadeEventFunc(zorvFadeControl*, eFadeEvent e) {
  if (e == eFadeEvent::FadeOutEND) {
    m_eStep = eSTEP_LIST::WAIT;
    m_WaitTime = kAutoCloseWait;
  } else if (e == eFadeEvent::FadeInEND && m_bIsNeedBannerOnExit) {
    if (AdsManager* ads = Ads()) {
      if (AdMobBanner* banner = ads->GetAdMobBanner()) banner->ShowBanner();
    }
  }
}

void scr_10_00_LoadMoveControl::OnDestroyed() {
  AdsManager* ads = Ads();
  if (!ads) return;
  ads->NativeAdHide();
  // The flag is needed because the saved panel can itself be null, which does not tell whether one
  // was lent.
  if (AdMobNative* native = ads->GetAdMobNative(); native && m_priv_IsPanelLent) {
    native->SetNativeImage(m_priv_ManagersPanel.Get());
  }
}
