#pragma once
// The interstitial wrapper: keeps one interstitial loading or ready, shows it once it has
// loaded after a Show, retries failed loads up to five times 10 s apart and reports the
// close and the failure through the events it was given.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/AdMobCommon.h"
#include "platform/ads/Interstitial.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"

class AdMobInterstitial {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, LOADING = 1, LOADEND = 2, SHOW = 3, WAIT = 4, RELOAD = 5, FAIL = 6)
  using Event = engine::Delegate<void()>;

  static constexpr int kRetryMax = 5;
  static constexpr float kRetryWait = 10.0f;

  std::string m_iOSId;
  std::string m_AndroidId;
  std::vector<std::string> m_TestDeviceList;
  // Raised when set: the ad opened (nobody wires it), closed, failed.
  Event* m_ShowEvent = nullptr;
  Event* m_ClosedEvent = nullptr;
  Event* m_FailEvent = nullptr;
  std::function<void(const std::string&)> m_DebugPrint;
  std::shared_ptr<engine::ads::Interstitial> m_Interstitial;
  bool m_IsLoadStart = false;
  bool m_IsGdpr = true;
  bool m_IsChild = false;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  float m_RetryTime = 0.0f;
  bool m_IsShowStart = false;
  int m_RetryNum = 0;
  bool m_IsClosed = false;

  void LoadStart();
  void Show();
  void Update();
  void DispDebugInfo(const std::string& text);

 private:
  void HandleAdLoaded();
  void HandleFailedToReceiveAd(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();

  bool m_IsOpened = false;  // the opening waits for the per-frame step to be raised
  std::shared_ptr<AdCallbackInbox> m_Inbox = std::make_shared<AdCallbackInbox>();
};
