#pragma once
// The rewarded-video wrapper: keeps one rewarded ad loading or ready, shows it in the
// first per-frame step after a Show once it has loaded, retries failed loads up to five
// times 10 s apart, and reports reward, close and failure through the events it was
// given. Callbacks of the ads service are only recorded; the events go out from Update.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/AdMobCommon.h"
#include "platform/ads/Rewarded.h"
#include "platform/core/Delegate.h"
#include "platform/core/Enum.h"

class AdMobReward {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, LOADING = 1, LOADEND = 2, SHOW = 3, WAIT = 4, RELOAD = 5, FAIL = 6)
  using Event = engine::Delegate<void()>;

  static constexpr int kRetryMax = 5;
  static constexpr float kRetryWait = 10.0f;

  // Kept for the record's shape; nothing sets it. Ads-off is the callers' check.
  bool m_IsAdRelease = false;
  std::string m_iOSId;
  std::string m_AndroidId;
  std::vector<std::string> m_TestDeviceList;
  Event* m_ShowEndEvent = nullptr;
  Event* m_ClosedEvent = nullptr;
  Event* m_FailEvent = nullptr;
  std::function<void(const std::string&)> m_DebugPrint;
  std::shared_ptr<engine::ads::Rewarded> m_RewardAd;
  bool m_IsGdpr = true;
  bool m_IsChild = false;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  int m_RetryNum = 0;
  float m_RetryTime = 0.0f;
  bool m_IsShowStart = false;
  bool m_IsClosed = false;
  bool m_IsFail = false;

  void Init() { RequestRewardAd(); }
  void RequestRewardAd();
  void LoadStart();
  bool Show();
  bool IsLoaded() const;
  void Update();
  void DispDebugInfo(const std::string& text);

 private:
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(const engine::ads::Reward& reward);

  int m_RewardsToRaise = 0;  // earned rewards waiting for the per-frame step
  std::shared_ptr<AdCallbackInbox> m_Inbox = std::make_shared<AdCallbackInbox>();
};
