/*
 * Drives an interstitial from load to close and on to the next load. Callbacks reach the handlers
 * through m_Inbox, the handlers set m_eStep or a flag, and Update acts on those and raises the
 * events. Show only records the wish in m_IsShowStart; the ad appears when Update finds LOADEND
 * with that flag set. After a close the next ad is loaded at once.
 */
#include "online/AdMobInterstitial.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

void AdMobInterstitial::DispDebugInfo(const std::string& text) {
  if (m_DebugPrint) m_DebugPrint(text);
}

void AdMobInterstitial::LoadStart() {
  m_Inbox->Run();
  // An ad that is loading or ready is kept, so repeated calls do not throw it away. From the other
  // steps, WAIT included, a new load starts immediately.
  if (m_eStep == eSTEP_LIST::LOADING || m_eStep == eSTEP_LIST::LOADEND) return;
  DispDebugInfo(std::string("RequestInterstatial:") + AdMobBoolText(m_IsGdpr) + ":" + AdMobBoolText(m_IsChild));
  if (m_Interstitial) m_Interstitial->Destroy();
  m_Interstitial = engine::ads::Interstitial::Create(m_AndroidId);
  auto inbox = m_Inbox;
  m_Interstitial->Loaded += [inbox, this] { inbox->Push([this] { HandleAdLoaded(); }); };
  m_Interstitial->LoadFailed += [inbox, this](const std::string& message) {
    inbox->Push([this, message] { HandleFailedToReceiveAd(message); });
  };
  m_Interstitial->Opened += [inbox, this] { inbox->Push([this] { HandleAdOpened(); }); };
  m_Interstitial->Closed += [inbox, this] { inbox->Push([this] { HandleAdClosed(); }); };
  m_Interstitial->Load(AdMobBuildRequest(m_IsGdpr, m_IsChild));
  // Load can report its result only through the inbox, so LOADING is in place before a handler
  // changes the step.
  m_eStep = eSTEP_LIST::LOADING;
  m_IsLoadStart = true;
}

void AdMobInterstitial::Show() {
  m_Inbox->Run();
  engine::Log::Info("AdMobInterstitial show start");
  m_IsShowStart = true;
  if (m_eStep != eSTEP_LIST::LOADING && m_eStep != eSTEP_LIST::LOADEND) LoadStart();
}

void AdMobInterstitial::HandleAdLoaded() {
  DispDebugInfo("HandleAdLoaded event received");
  m_eStep = eSTEP_LIST::LOADEND;
  m_RetryNum = 0;
}

void AdMobInterstitial::HandleFailedToReceiveAd(const std::string& message) {
  DispDebugInfo("HandleFailedToReceiveAd event received with message: " + message);
  // With a Show pending the caller is told of the failure at once instead of after the retries.
  // Clearing the flag keeps a later load from popping up unasked.
  if (m_IsShowStart) {
    m_IsShowStart = false;
    m_eStep = eSTEP_LIST::FAIL;
    return;
  }
  // Five failures in a row each start a 10 s wait; the sixth gives FAIL.
  m_eStep = AdMobScheduleRetry(m_RetryNum, m_RetryTime, kRetryMax, kRetryWait) ? eSTEP_LIST::WAIT : eSTEP_LIST::FAIL;
}

void AdMobInterstitial::HandleAdOpened() {
  DispDebugInfo("HandleAdOpened event received");
  m_IsOpened = true;
}

void AdMobInterstitial::HandleAdClosed() {
  DispDebugInfo("HandleAdClosed event received");
  m_IsClosed = true;
}

void AdMobInterstitial::Update() {
  m_Inbox->Run();
  if (m_IsOpened) {
    m_IsOpened = false;
    if (m_ShowEvent) (*m_ShowEvent)();
  }
  switch (m_eStep) {
    case eSTEP_LIST::LOADEND:
      if (m_IsShowStart) {
        m_IsShowStart = false;
        DispDebugInfo("AdIntLoaded:show");
        m_Interstitial->Show();
        m_eStep = eSTEP_LIST::SHOW;
      }
      break;
    case eSTEP_LIST::WAIT:
      // RELOAD is acted on in the next Update, one frame after the wait has run out.
      if (AdMobRetryDue(m_RetryTime)) m_eStep = eSTEP_LIST::RELOAD;
      break;
    case eSTEP_LIST::RELOAD:
      // The reload is under way: the step stays LOADING, so no failure is reported for
      // it and a Show meanwhile waits for it instead of starting another load.
      LoadStart();
      break;
    case eSTEP_LIST::FAIL:
      // The event goes out once per failure, because the step leaves FAIL right after it.
      if (m_FailEvent) (*m_FailEvent)();
      m_eStep = eSTEP_LIST::NONE;
      break;
    default:
      break;
  }
  // The step is still SHOW after a normal close, so LoadStart passes its guard. If a listener
  // calls Show inside the event, that call starts the load and the LoadStart here finds LOADING
  // and returns.
  if (m_IsClosed) {
    if (m_ClosedEvent) (*m_ClosedEvent)();
    LoadStart();
    m_IsClosed = false;
  }
}
