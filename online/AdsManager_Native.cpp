// Native-ad routing: with the second source in use the sources take turns, and the
// AdMob native ad is acted on only while it is the current one.
#include "online/AdsManager.h"
#include "online/AppLovinNative.h"
#include "platform/core/Node.h"

AppLovinNative* AdsManager::GetAppLovinNative() const {
  return node() ? node()->FindInSubtree<AppLovinNative>(true) : nullptr;
}

IAdNative* AdsManager::GetAdNative() const {
  return m_eNowNative == eNATIVE_LIST::ADMOB ? m_AdMobNative.get() : nullptr;
}

void AdsManager::ChangeNativeAd() {
  if (m_eNowNative == eNATIVE_LIST::ADMOB) {
    if (m_IsUseNendNative) m_eNowNative = eNATIVE_LIST::NEND;
  } else if (m_IsUseNative) {
    m_eNowNative = eNATIVE_LIST::ADMOB;
  }
}

void AdsManager::NativeAdShow() {
  if (m_eNowNative != eNATIVE_LIST::ADMOB) {
    if (!m_IsUseNative) return;
    m_eNowNative = eNATIVE_LIST::ADMOB;
  } else if (m_IsUseNendNative) {
    m_eNowNative = eNATIVE_LIST::NEND;
    return;
  }
  m_AdMobNative->Show();
}

void AdsManager::NativeAdHide() {
  if (m_eNowNative == eNATIVE_LIST::ADMOB) m_AdMobNative->Hide();
}

void AdsManager::NativeAdSetPos(float x, float y) {
  if (m_eNowNative == eNATIVE_LIST::ADMOB) m_AdMobNative->SetPos({x, y});
}

void AdsManager::NativeAdSetAlpha(float alpha) {
  if (m_eNowNative == eNATIVE_LIST::ADMOB) m_AdMobNative->SetAlpha(alpha);
}
