#pragma once
// The game's single ads service: holds the player's consent, starts the ads service once
// the consent is known, owns one wrapper per kind of ad and drives them every frame,
// routes native-ad calls to the current native source, applies the ads-off state to the
// banner and ties the ads' volume to the music volume. The values set on its scene
// object (ad unit ids, test devices, kinds in use, banner position, panels) are content.
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SingletonComponent.h"
#include "online/AdMobBanner.h"
#include "online/AdMobInterstitial.h"
#include "online/AdMobNative.h"
#include "online/AdMobReward.h"
#include "platform/ads/Sdk.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"

class IAdNative;
class AppLovinNative;

class AdsManager : public SingletonComponent<AdsManager> {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, AGREE_WAIT = 1, START = 2, MAIN = 3)
  ENGINE_NESTED_ENUM(eNATIVE_LIST, NONE = 0, ADMOB = 1, NEND = 2)
  ENGINE_NESTED_ENUM(eCOUNTRY_LIST, ETC = 0, USA = 1, USA_CA = 2, BELGIUM = 3, DENMARK, ESTONIA, FINLAND, IRELAND,
                     LATVIA, POLAND, PORTUAL, SPAIN, SWEDEN, UK, ICELAND, NORWAY, OVER13 = 16, AUSTRIA = 16,
                     BULGARIA, CYPRUS, ITALY, OVER14 = 20, CZECH = 20, GREECE, SLOVENIA, OVER15 = 23,
                     CROATIA = 23, GERMANY, HUNGARY, LITHUANIA, FRANCE, LUXEMBOURG, NETHERLANDS, MALTA, ROMANIA,
                     SLOVAKIA, LIECHTENSTEIN, OVER16 = 34)
  using Event = engine::Delegate<void()>;

  // The preference key of the consent bits: 1 answered, 2 agreed, 4 child.
  static constexpr const char* kAdsGdprKey = "AdsGDPR";
  static constexpr float kVolumeRate = 0.4f;

  AdsManager();
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  std::vector<std::string> m_TestDeviceList;
  bool m_IsUseBanner = true;
  std::string m_BannerID_iOS;
  std::string m_BannerID_android;
  AdMobBanner::ePOS_LIST m_eBannerPos = AdMobBanner::ePOS_LIST::Bottom;
  bool m_IsUseReward = true;
  std::string m_RewardID_iOS;
  std::string m_RewardID_android;
  Event m_RewardShowEndEvent;
  Event m_RewardClosedEvent;
  Event m_RewardFailEvent;
  bool m_IsUseInterstitial = true;
  std::string m_InterstitialID_iOS;
  std::string m_InterstitialID_android;
  Event m_InterstitialClosedEvent;
  Event m_InterstitialFailEvent;
  std::string m_InterstitialMovID_iOS;
  std::string m_InterstitialMovID_android;
  Event m_InterstitialMovClosedEvent;
  Event m_InterstitialMovFailEvent;
  bool m_IsUseNative = true;
  std::string m_NativeID_iOS;
  std::string m_NativeID_android;
  bool m_IsUseNendNative = true;
  std::string m_NendNativeID_iOS;
  std::string m_NendNativeID_android;
  // The panel behind the banner; the banner wrapper shows, hides and places it.
  engine::Ref<engine::Node> m_BannerBackBg;
  // The on-screen debug text, when there is one.
  std::optional<std::string> m_Text;
  std::shared_ptr<AdMobBanner> m_AdmobBanner;
  std::shared_ptr<AdMobReward> m_AdmobReward;
  std::shared_ptr<AdMobInterstitial> m_AdMobInterstitial;
  std::shared_ptr<AdMobNative> m_AdMobNative;
  eNATIVE_LIST m_eNowNative = eNATIVE_LIST::NONE;
  std::atomic<bool> m_IsInit{false};
  bool m_IsGdprAgree = false;
  bool m_IsChild = false;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;

  // The child test: below the age of digital consent of the country's group.
  static bool IsChildAge(eCOUNTRY_LIST eCountry, int age);

  void SetSetting(bool isAgree, eCOUNTRY_LIST eCountry, int age);
  void SetGDPRSetting();
  void OnMobileAdsInitialized(const engine::ads::StartStatus& status);
  void SetVolume(float vol);
  void SetRemoveAds(bool isRemove);
  // Whether a Show of that kind will be answered by its closed or fail event: the kind is
  // in use and the ads service has started or is starting. Before the player's consent
  // answer (AGREE_WAIT) nothing would ever answer.
  bool CanShowInterstitial() const;
  bool CanShowReward() const;

  AdMobBanner* GetAdMobBanner() const { return m_AdmobBanner.get(); }
  AdMobReward* GetAdMobReward() const { return m_AdmobReward.get(); }
  AdMobInterstitial* GetAdMobInterstitial() const { return m_AdMobInterstitial.get(); }
  AdMobNative* GetAdMobNative() const { return m_AdMobNative.get(); }
  // There is no video-interstitial wrapper.
  std::nullptr_t GetAdMobInterstitialMov() const { return nullptr; }
  IAdNative* GetAdNative() const;
  // The ad network's own native source on this object, when there is one.
  AppLovinNative* GetAppLovinNative() const;

  void ChangeNativeAd();
  void NativeAdShow();
  void NativeAdHide();
  void NativeAdSetPos(float x, float y);
  void NativeAdSetAlpha(float alpha);
  void DispDebugInfo(const std::string& message);

  // Runs before the screens' per-frame calls, so they see this frame's ad results.
  int ExecutionPriority() const override { return -1000; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void StartMobileAds();
  bool IsStarting() const;
  void ApplyRequestConfiguration();

  // The music volume asked for before the ads service had started.
  std::optional<float> m_PendingVolume;
  inline static engine::Ref<AdsManager> s_Live;
};
