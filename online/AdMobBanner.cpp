/*
 * Runs a banner through request, load, show, hide and retry. Callbacks from the ads service only
 * push work into m_Inbox; the public steps that touch the view run that inbox first, so they act
 * on the newest load result. A failed load moves m_eStep to WAIT, and Update counts the wait down
 * to RELOAD and calls RequestStart again. Once the retries are used up the step rests at FAIL
 * until ShowBanner asks for a new request. m_IsVisible carries the screen's wish across loads,
 * because a view may finish loading after it was hidden.
 */
#include "online/AdMobBanner.h"

#include "online/AdsManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"

AdMobBanner::AdMobBanner(AdsManager* manager) : m_Manager(manager) {}

// The flags go into the next request; a view already loading or loaded keeps those it was
// requested with.
void AdMobBanner::SetSetting(bool isGdprAgree, bool isChild) {
  m_IsGdpr = isGdprAgree;
  m_IsChild = isChild;
}

void AdMobBanner::Debug(const std::string& text) {
  if (AdsManager* m = m_Manager.Get()) m->DispDebugInfo(text);
}

engine::Node* AdMobBanner::BackPanel() const {
  AdsManager* m = m_Manager.Get();
  return m ? m->m_BannerBackBg.Get() : nullptr;
}

// Resetting the pointer matters as much as the destroy: the other methods take a null m_Bannerview
// to mean there is nothing to show, hide or move.
void AdMobBanner::DropBannerView() {
  if (!m_Bannerview) return;
  m_Bannerview->Hide();
  m_Bannerview->Destroy();
  m_Bannerview.reset();
}

void AdMobBanner::RequestStart() {
  m_Inbox->Run();
  Debug(std::string("RequestBanner:") + AdMobBoolText(m_IsGdpr) + ":" + AdMobBoolText(m_IsChild));
  if (m_IsAdRelease) {
    m_eStep = eSTEP_LIST::FAIL;
    return;
  }
  // A view left from an earlier request would stay on screen with nobody owning it.
  DropBannerView();
  m_Bannerview = engine::ads::Banner::Create(m_AndroidId, engine::ads::AdSize::Standard(), m_AdPosition);
  // Each callback shares ownership of the inbox, so it can still push after the wrapper is gone.
  // That work then never runs, since only the wrapper calls Run.
  auto inbox = m_Inbox;
  m_Bannerview->Loaded += [inbox, this] { inbox->Push([this] { HandleAdLoaded(); }); };
  m_Bannerview->LoadFailed += [inbox, this](const std::string& message) {
    inbox->Push([this, message] { HandleFailedToReceiveAd(message); });
  };
  m_Bannerview->Opened += [inbox, this] { inbox->Push([this] { Debug("HandleAdOpened event received"); }); };
  m_Bannerview->Closed += [inbox, this] { inbox->Push([this] { Debug("HandleAdClosed event received"); }); };
  m_Bannerview->Load(AdMobBuildRequest(m_IsGdpr, m_IsChild));
  Debug("start");
}

void AdMobBanner::HandleAdLoaded() {
  Debug("HandleAdLoaded event received");
  m_IsInit = true;
  // The load may end after HideBanner or after ads were turned off, so the fresh view has to be
  // hidden here.
  if (m_Bannerview && (m_IsAdRelease || !m_IsVisible)) m_Bannerview->Hide();
  m_RetryNum = 0;
}

void AdMobBanner::HandleFailedToReceiveAd(const std::string& message) {
  Debug("HandleFailedToReceiveAd event received with message: " + message);
  DropBannerView();
  m_IsInit = false;
  if (!m_IsAdRelease) {
    // Failures one to three each start a 10 s wait; the fourth makes the count 4, above kRetryMax,
    // and ends in FAIL. Only a successful load sets the count back to 0.
    if (AdMobScheduleRetry(m_RetryNum, m_RetryTime, kRetryMax, kRetryWait)) {
      m_eStep = eSTEP_LIST::WAIT;
      return;
    }
  }
  m_eStep = eSTEP_LIST::FAIL;
}

void AdMobBanner::Update() {
  m_Inbox->Run();
  switch (m_eStep) {
    case eSTEP_LIST::RELOAD:
      RequestStart();
      m_RetryTime = kRetryWait;
      m_eStep = eSTEP_LIST::NONE;
      break;
    case eSTEP_LIST::WAIT:
      // A RequestStart from outside may have loaded a banner during the wait; m_IsInit is then
      // true and the reload is dropped.
      if (AdMobRetryDue(m_RetryTime)) m_eStep = m_IsInit ? eSTEP_LIST::NONE : eSTEP_LIST::RELOAD;
      break;
    default:
      break;
  }
}

void AdMobBanner::ShowBanner() {
  m_Inbox->Run();
  if (m_IsAdRelease) {
    HideBanner();
    return;
  }
  m_IsVisible = true;
  Debug("show:" + std::string(engine::EnumName(m_eStep)));
  if (m_Bannerview) m_Bannerview->Show();
  // The backing panel comes back with the banner; otherwise the first hide loses it.
  if (engine::Node* panel = BackPanel()) panel->Activate(true);
  // After used-up retries m_RetryNum is still above kRetryMax, so this request gets a single try:
  // another failure goes straight back to FAIL. Its result arrives through the inbox, so setting
  // NONE afterwards cannot overwrite it.
  if (m_eStep == eSTEP_LIST::FAIL) {
    RequestStart();
    m_eStep = eSTEP_LIST::NONE;
  }
}

void AdMobBanner::HideBanner() {
  m_Inbox->Run();
  m_IsVisible = false;
  Debug("hide");
  if (m_Bannerview) m_Bannerview->Hide();
  if (engine::Node* panel = BackPanel()) panel->Activate(false);
}

void AdMobBanner::SetPos(ePOS_LIST position) {
  m_Inbox->Run();
  // The position is stored even without a view, and the next RequestStart creates the view there.
  const int code = static_cast<int>(position);
  if (code >= 0 && code <= 6) m_AdPosition = code;
  if (m_Bannerview) m_Bannerview->SetPosition(m_AdPosition);
  engine::Node* panel = BackPanel();
  if (!panel) return;
  engine::ui::Canvas* canvas = panel->Parent() ? panel->Parent()->Get<engine::ui::Canvas>() : nullptr;
  // Center moves the view only; the backing panel keeps its place, height and sorting order.
  if (position == ePOS_LIST::Center || code > 5) return;
  auto* rect = panel->Get<engine::ui::RectLayout>();
  if (!rect) return;
  const float screenHeight = engine::ui::UiSystem::Current().ScreenSize().y;
  // The panel takes 160/1080 of the screen height: 320 on a 2160 high screen, which puts a top
  // panel at y = 2160 - 320 = 1840. The height must be set before it is read back below.
  rect->SetHeight(screenHeight * 160.0f / 1080.0f);
  const float x = rect->AnchoredPosition().x;
  if (position == ePOS_LIST::Top || position == ePOS_LIST::TopLeft || position == ePOS_LIST::TopRight) {
    rect->SetAnchoredPosition({x, screenHeight - rect->Height()});
    if (canvas) canvas->SetSortingOrder(900);
  } else if (position == ePOS_LIST::Bottom || position == ePOS_LIST::BottomLeft || position == ePOS_LIST::BottomRight) {
    rect->SetAnchoredPosition({x, 0.0f});
    if (canvas) canvas->SetSortingOrder(32000);
  }
}

AdMobBanner::ePOS_LIST AdMobBanner::GetPos() const {
  if (m_AdPosition >= 1 && m_AdPosition <= 6) return static_cast<ePOS_LIST>(m_AdPosition);
  return ePOS_LIST::Top;
}
