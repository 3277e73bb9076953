/*
 * Loads and shows rewarded ads and passes their outcome on. Service callbacks queue in m_Inbox;
 * when it runs, the handlers set m_eStep, the close and failure flags and the count of earned
 * rewards. Update then raises rewards first, advances the step, and finally reports close and
 * failure. Show only sets m_IsShowStart and makes sure a load is under way, leaving the showing to
 * Update.
 */
#include "online/AdMobReward.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"

void AdMobReward::DispDebugInfo(const std::string& text) {
  if (m_DebugPrint) m_DebugPrint(text);
}

void AdMobReward::RequestRewardAd() {
  // A new ad object is made for every request, so all handlers have to be attached again, before
  // Load is called on it.
  m_RewardAd = engine::ads::Rewarded::Create(m_AndroidId);
  auto inbox = m_Inbox;
  m_RewardAd->Loaded += [inbox, this] { inbox->Push([this] { HandleRewardedAdLoaded(); }); };
  m_RewardAd->LoadFailed += [inbox, this](const std::string& message) {
    inbox->Push([this, message] { HandleRewardedAdFailedToLoad(message); });
  };
  m_RewardAd->Opened += [inbox, this] { inbox->Push([this] { DispDebugInfo("AdStarted"); }); };
  m_RewardAd->ShowFailed += [inbox, this](const std::string& message) {
    inbox->Push([this, message] { HandleRewardedAdFailedToShow(message); });
  };
  m_RewardAd->RewardEarned += [inbox, this](const engine::ads::Reward& reward) {
    inbox->Push([this, reward] { HandleUserEarnedReward(reward); });
  };
  m_RewardAd->Closed += [inbox, this] {
    inbox->Push([this] {
      DispDebugInfo("AdClosed");
      m_IsClosed = true;
    });
  };
}

void AdMobReward::LoadStart() {
  m_Inbox->Run();
  // Keeps an ad that is loading or ready; replacing it would lose the load already made.
  if (m_eStep == eSTEP_LIST::LOADING || m_eStep == eSTEP_LIST::LOADEND) return;
  RequestRewardAd();
  DispDebugInfo(std::string("RequestReward:") + AdMobBoolText(m_IsGdpr) + ":" + AdMobBoolText(m_IsChild));
  engine::ads::Request request = AdMobBuildRequest(m_IsGdpr, m_IsChild);
  DispDebugInfo("LoadStart");
  m_RewardAd->Load(request);
  m_eStep = eSTEP_LIST::LOADING;
}

// The result is true in every case and does not tell whether an ad is ready; a failure comes later
// through m_FailEvent.
bool AdMobReward::Show() {
  m_Inbox->Run();
  m_IsShowStart = true;
  if (m_eStep != eSTEP_LIST::LOADING && m_eStep != eSTEP_LIST::LOADEND) LoadStart();
  return true;
}

bool AdMobReward::IsLoaded() const { return m_RewardAd && m_RewardAd->IsLoaded(); }

void AdMobReward::HandleRewardedAdLoaded() {
  DispDebugInfo("AdLoaded");
  m_eStep = eSTEP_LIST::LOADEND;
  m_RetryNum = 0;
}

void AdMobReward::HandleRewardedAdFailedToLoad(const std::string& message) {
  DispDebugInfo("AdLoadFailed:" + message);
  // A waiting Show gets its failure at once, without retries, and its flag is cleared so that a
  // later load does not start a video by itself.
  if (m_IsShowStart) {
    m_IsShowStart = false;
    // The flag makes Update raise the event once, while the step stays FAIL until another
    // LoadStart.
    m_IsFail = true;
    m_eStep = eSTEP_LIST::FAIL;
    return;
  }
  if (AdMobScheduleRetry(m_RetryNum, m_RetryTime, kRetryMax, kRetryWait)) {
    m_eStep = eSTEP_LIST::WAIT;
  } else {
    m_IsFail = true;
    m_eStep = eSTEP_LIST::FAIL;
  }
}

// A failed showing is not retried: the next Show finds FAIL and loads a new ad.
void AdMobReward::HandleRewardedAdFailedToShow(const std::string& message) {
  DispDebugInfo("AdFailedToShow:" + message);
  m_IsFail = true;
  m_eStep = eSTEP_LIST::FAIL;
}

void AdMobReward::HandleUserEarnedReward(const engine::ads::Reward& reward) {
  DispDebugInfo("AdRewarded!!!");
  DispDebugInfo("AdRewardedRewardType[" + reward.type + "]");
  DispDebugInfo(fmt::format("AdRewardedRewardAmount[{}]", reward.amount));
  // A count rather than a flag, so two rewards arriving before one Update raise the event twice.
  ++m_RewardsToRaise;
}

void AdMobReward::Update() {
  m_Inbox->Run();
  // The reward goes out first: listeners read it when the close follows.
  for (; m_RewardsToRaise > 0; --m_RewardsToRaise) {
    if (m_ShowEndEvent) (*m_ShowEndEvent)();
  }
  switch (m_eStep) {
    case eSTEP_LIST::RELOAD:
      // The reload is under way: LOADING, so a Show meanwhile waits for it.
      LoadStart();
      break;
    case eSTEP_LIST::WAIT:
      if (AdMobRetryDue(m_RetryTime)) m_eStep = eSTEP_LIST::RELOAD;
      break;
    case eSTEP_LIST::LOADEND:
      // A loaded ad stays in LOADEND until a Show sets the flag, which is used up here so that one
      // Show gives one showing.
      if (m_IsShowStart) {
        m_IsShowStart = false;
        DispDebugInfo("AdLoaded:show");
        m_RewardAd->Show();
        m_eStep = eSTEP_LIST::SHOW;
      }
      break;
    default:
      break;
  }
  if (m_IsClosed) {
    if (m_ClosedEvent) (*m_ClosedEvent)();
    // The step is normally SHOW here, which lets LoadStart prepare the next ad.
    LoadStart();
    m_IsClosed = false;
  }
  if (m_IsFail) {
    if (m_FailEvent) (*m_FailEvent)();
    m_IsFail = false;
  }
}
