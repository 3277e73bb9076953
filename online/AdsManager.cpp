// The ads manager's life: wrappers made at construction, wired and started when it
// starts, driven every frame once the ads service has started.
#include "online/AdsManager.h"
#include "online/AppLovinNative.h"

#include "data/SaveDataManager.h"
#include "online/AdmobNativeImage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "data/LangugeResourceManager.h"

// The four wrappers are made even for kinds not in use, because SetGDPRSetting writes to each of
// them without a null test.
AdsManager::AdsManager()
    : m_AdmobBanner(std::make_shared<AdMobBanner>(this)),
      m_AdmobReward(std::make_shared<AdMobReward>()),
      m_AdMobInterstitial(std::make_shared<AdMobInterstitial>()),
      m_AdMobNative(std::make_shared<AdMobNative>()) {
  // Overwritten by the consent before anything is requested.
  m_AdmobBanner->m_IsGdpr = true;
  m_AdmobReward->m_IsGdpr = true;
  m_AdMobInterstitial->m_IsGdpr = true;
  m_AdMobNative->m_IsGdpr = true;
}

void AdsManager::OnCreate() {
  // The static initialiser runs once per process, so a second manager does not register the reset
  // of s_Live again.
  static bool registered = [] {
    engine::Statics::Register([] { s_Live = nullptr; });
    return true;
  }();
  (void)registered;
  ServiceCheck(s_Live);
}

// The text on screen only grows here, one line per message; without m_Text the message still
// reaches the log.
void AdsManager::DispDebugInfo(const std::string& message) {
  if (m_Text) *m_Text += message + "\n";
  engine::Log::Info("{}", message);
}

// Ids, test devices and events are copied into the wrappers before the step can become START,
// since OnFrame begins loading from that step.
void AdsManager::OnStart() {
  const LangugeResourceManager* lang = LangugeResourceManager::Instance();
  // With the second source off, NativeAdShow stays on AdMob at each call instead of taking turns.
  if (!lang || lang->m_eLang != LangugeResourceManager::eLANG_LIST::JAPANESE) m_IsUseNendNative = false;

  // The wrappers keep this callback, so it holds a Ref and tests it at each call rather than
  // relying on a raw pointer to the manager.
  engine::Ref<AdsManager> self(this);
  auto debug = [self](const std::string& text) {
    if (AdsManager* m = self.Get()) m->DispDebugInfo(text);
  };
  if (m_IsUseBanner) {
    m_AdmobBanner->m_iOSId = m_BannerID_iOS;
    m_AdmobBanner->m_AndroidId = m_BannerID_android;
    m_AdmobBanner->m_TestDeviceList = m_TestDeviceList;
  }
  if (m_IsUseReward) {
    m_AdmobReward->m_iOSId = m_RewardID_iOS;
    m_AdmobReward->m_AndroidId = m_RewardID_android;
    m_AdmobReward->m_TestDeviceList = m_TestDeviceList;
    // The wrapper gets the address of the manager's own delegate, not a copy: listeners added
    // later are heard, but the pointer is valid only while the manager lives.
    m_AdmobReward->m_ShowEndEvent = &m_RewardShowEndEvent;
    m_AdmobReward->m_ClosedEvent = &m_RewardClosedEvent;
    m_AdmobReward->m_FailEvent = &m_RewardFailEvent;
    m_AdmobReward->m_DebugPrint = debug;
  }
  if (m_IsUseInterstitial) {
    m_AdMobInterstitial->m_iOSId = m_InterstitialID_iOS;
    m_AdMobInterstitial->m_AndroidId = m_InterstitialID_android;
    m_AdMobInterstitial->m_TestDeviceList = m_TestDeviceList;
    m_AdMobInterstitial->m_ClosedEvent = &m_InterstitialClosedEvent;
    m_AdMobInterstitial->m_FailEvent = &m_InterstitialFailEvent;
    m_AdMobInterstitial->m_DebugPrint = debug;
  }
  if (m_IsUseNative) {
    m_AdMobNative->m_iOSId = m_NativeID_iOS;
    m_AdMobNative->m_AndroidId = m_NativeID_android;
    m_AdMobNative->m_TestDeviceList = m_TestDeviceList;
    m_AdMobNative->m_DebugPrint = debug;
    m_AdMobNative->SetNativeImage(node()->FindInSubtree<AdmobNativeImage>(true));
  }

  // The source must be waiting for the consent before the stored one is pushed, or the
  // push finds it unstarted and it never asks for an ad.
  if (AppLovinNative* source = GetAppLovinNative()) source->StartOnce();
  // SetSetting always stores bit 1, so 0 can only mean no answer yet. A stored 5 (1 + 4) reads as
  // answered, not agreed, child.
  const int saved = SaveDataManager::GetInt(kAdsGdprKey, 0);
  if (saved != 0) {
    m_IsGdprAgree = (saved & 2) != 0;
    m_IsChild = (saved & 4) != 0;
    // Consent goes to the wrappers and the mediation networks before the service is started.
    SetGDPRSetting();
    StartMobileAds();
    m_eStep = eSTEP_LIST::START;
  } else {
    // SetSetting leaves this step once the player answers, and starts the service itself.
    m_eStep = eSTEP_LIST::AGREE_WAIT;
  }

  m_AdmobReward->RequestRewardAd();
  m_AdMobNative->Init();
  m_eNowNative = eNATIVE_LIST::ADMOB;
}

void AdsManager::StartMobileAds() {
  // The completion may come from any thread: it is handed to the main thread.
  engine::Ref<AdsManager> self(this);
  engine::ads::Sdk::Start([self](const engine::ads::StartStatus& status) {
    // OnMobileAdsInitialized touches m_PendingVolume, which has no lock, so it must run on the
    // main thread. The status is captured by value because the callback's reference need not
    // outlast the callback.
    engine::Engine::Current().Post([self, status] {
      if (AdsManager* m = self.Get()) m->OnMobileAdsInitialized(status);
    });
  });
}

void AdsManager::OnFrame() {
  switch (m_eStep) {
    case eSTEP_LIST::START:
      // START lasts until OnMobileAdsInitialized sets m_IsInit; if the completion never comes, no
      // ad is loaded.
      if (!m_IsInit) break;
      if (m_IsUseBanner) {
        m_AdmobBanner->SetPos(m_eBannerPos);
        m_AdmobBanner->RequestStart();
      }
      if (m_IsUseReward) m_AdmobReward->LoadStart();
      if (m_IsUseInterstitial) m_AdMobInterstitial->LoadStart();
      if (m_IsUseNative) m_AdMobNative->LoadStart();
      // Moving on at once makes the load calls above run a single time; later frames only update.
      m_eStep = eSTEP_LIST::MAIN;
      break;
    case eSTEP_LIST::MAIN:
      if (m_IsUseBanner) m_AdmobBanner->Update();
      if (m_IsUseReward) m_AdmobReward->Update();
      if (m_IsUseInterstitial) m_AdMobInterstitial->Update();
      if (m_IsUseNative) m_AdMobNative->Update();
      break;
    // In NONE and AGREE_WAIT the wrappers are not driven.
    default:
      break;
  }
}

bool AdsManager::CanShowInterstitial() const { return m_IsUseInterstitial && IsStarting(); }
bool AdsManager::CanShowReward() const { return m_IsUseReward && IsStarting(); }
// START counts although m_IsInit may still be false.
bool AdsManager::IsStarting() const { return m_eStep == eSTEP_LIST::START || m_eStep == eSTEP_LIST::MAIN; }
