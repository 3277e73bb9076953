// Consent: the child test, the saved consent bits, what every ad network is told, the
// ads service's start-up and the ads' volume.
#include "data/SaveDataManager.h"
#include "online/AdsManager.h"
#include "online/AppLovinNative.h"
#include "platform/core/Log.h"

bool AdsManager::IsChildAge(eCOUNTRY_LIST eCountry, int age) {
  const int country = static_cast<int>(eCountry);
  if (age <= 12) return true;
  if (age == 13) return country >= static_cast<int>(eCOUNTRY_LIST::OVER13);
  if (age == 14) return country >= static_cast<int>(eCOUNTRY_LIST::OVER14);
  if (age == 15) return country >= static_cast<int>(eCOUNTRY_LIST::OVER15);
  return false;
}

void AdsManager::SetSetting(bool isAgree, eCOUNTRY_LIST eCountry, int age) {
  m_IsGdprAgree = isAgree;
  m_IsChild = IsChildAge(eCountry, age);
  SetGDPRSetting();
  SaveDataManager::SetInt(kAdsGdprKey, 1 | (m_IsGdprAgree ? 2 : 0) | (m_IsChild ? 4 : 0));
  SaveDataManager::Save();
  engine::Log::Info("==========================================SetGDPRSetting{}:{}", AdMobBoolText(m_IsGdprAgree),
                    AdMobBoolText(m_IsChild));
  if (m_eStep == eSTEP_LIST::AGREE_WAIT) {
    m_eStep = eSTEP_LIST::START;
    StartMobileAds();
  } else if (m_IsInit) {
    // A changed answer reaches the service now, not only at the next run.
    ApplyRequestConfiguration();
  }
}

void AdsManager::SetGDPRSetting() {
  m_AdmobBanner->m_IsGdpr = m_IsGdprAgree;
  m_AdmobBanner->m_IsChild = m_IsChild;
  m_AdmobReward->m_IsGdpr = m_IsGdprAgree;
  m_AdmobReward->m_IsChild = m_IsChild;
  m_AdMobInterstitial->m_IsGdpr = m_IsGdprAgree;
  m_AdMobInterstitial->m_IsChild = m_IsChild;
  m_AdMobNative->m_IsGdpr = m_IsGdprAgree;
  m_AdMobNative->m_IsChild = m_IsChild;
  if (AppLovinNative* source = GetAppLovinNative()) source->SetSetting(m_IsGdprAgree, m_IsChild);
  const bool adult = m_IsGdprAgree && !m_IsChild;
  engine::ads::Sdk::SetMediationConsent("tapjoy", "user_consent", adult ? "1" : "0");
  engine::ads::Sdk::SetMediationConsent("applovin", "has_user_consent", m_IsGdprAgree ? "true" : "false");
  engine::ads::Sdk::SetMediationConsent("applovin", "is_age_restricted_user", m_IsChild ? "true" : "false");
  engine::ads::Sdk::SetMediationConsent("engine_maker", "gdpr_consent", adult ? "true" : "false");
}

void AdsManager::ApplyRequestConfiguration() {
  engine::ads::RequestConfiguration c;
  c.childDirected = m_IsChild;
  c.testDeviceIds = m_TestDeviceList;
  engine::ads::Sdk::SetRequestConfiguration(std::move(c));
}

void AdsManager::OnMobileAdsInitialized(const engine::ads::StartStatus&) {
  engine::Log::Info("===========================OnMobileAdsInitialized");
  m_IsInit = true;
  ApplyRequestConfiguration();
  // A music volume set before the start would otherwise be lost until it changes again.
  if (m_PendingVolume) {
    SetVolume(*m_PendingVolume);
    m_PendingVolume.reset();
  }
}

void AdsManager::SetVolume(float vol) {
  if (!m_IsInit) {
    m_PendingVolume = vol;
    return;
  }
  engine::ads::Sdk::SetAppVolume(vol * kVolumeRate);
  engine::Log::Info("SetVolume:{}", vol * kVolumeRate);
}

void AdsManager::SetRemoveAds(bool isRemove) {
  // Only the banner is switched: callers of the other kinds check the saved flag.
  m_AdmobBanner->m_IsAdRelease = isRemove;
  if (isRemove) m_AdmobBanner->HideBanner();
  engine::Log::Info("RemoveAds:{}", AdMobBoolText(m_AdmobBanner->m_IsAdRelease));
}
