#include "screens/scr_00_30_CameraShareControl.h"

#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "screens/scr_10_01_MenuIconController.h"

using Share = scr_00_30_CameraShareControl;

ENGINE_STATICS_RESET([] {
  Share::refacc = nullptr;
  zorvPlayableDirector::s_ShareOverlayQuery = nullptr;
});

// The shutter template holds no overlay steps yet: nothing to open.
void Share::_ShutterON(Action, Action) {}

void Share::OnCreate() {
  refacc = this;
  zorvPlayableDirector::s_ShareOverlayQuery = [] { return refacc.Get() != nullptr; };
}

void Share::OnDestroyed() {
  if (refacc.Get() == this) refacc = nullptr;
}

void Share::_Release() {
  if (m_IsBanner) {
    zorvUtils* utils = zorvUtils::refacc.Get();
    AdsManager* ads = utils ? utils->_GetAdsManager() : nullptr;
    if (AdMobBanner* banner = ads ? ads->GetAdMobBanner() : nullptr) banner->ShowBanner();
  }
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) bar->_BottomBar_ShutterON_IconViewON();
  Action release = std::move(m_OnRelease);
  m_OnStart = nullptr;
  m_OnRelease = nullptr;
  if (release) release();
  if (refacc.Get() == this) refacc = nullptr;
  engine::Destroy(node());
}
