// The overlay's start, its steps up to the open bottom bar, and its end.
#include "screens/scr_00_30_CameraShareControl.h"

#include <fmt/format.h>

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_10_01_MenuIconController.h"

using Share = scr_00_30_CameraShareControl;
using screentrace::Trace;

// The query installed by OnCreate only reads refacc, so the two are cleared together. The next
// overlay to be created sets both again.
ENGINE_STATICS_RESET([] {
  Share::refacc = nullptr;
  zorvPlayableDirector::s_ShareOverlayQuery = nullptr;
});

namespace {
// Values of m_CtrlStatus. OnFrame acts on kStart, kCapture and kReported; in kWaitCapture and
// kBarOpen it idles until a callback or the bottom bar moves the overlay on.
enum Step : int { kStart = 0, kCapture = 1, kWaitCapture = 2, kReported = 16, kBarOpen = 17 };

// Looked up anew at each use and null when a link of the chain is missing, so callers test the
// result.
AdMobBanner* Banner() {
  zorvUtils* utils = zorvUtils::refacc.Get();
  AdsManager* ads = utils ? utils->_GetAdsManager() : nullptr;
  return ads ? ads->GetAdMobBanner() : nullptr;
}
}  // namespace

void Share::_ShutterON(engine::ui::Button*, Action OnStart, Action OnRelease) {
  _ShutterON(std::move(OnStart), std::move(OnRelease));
}

void Share::_ShutterON(Action OnStart, Action OnRelease) {
  engine::Log::Info("-------->_ShutterON");
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  engine::Node* n = rsrc ? engine::Spawn(rsrc->m_InstancePrf_ShutterON) : nullptr;
  Share* s = n ? n->Get<Share>() : nullptr;
  if (!s) {
    // Nothing opened: no overlay may be left that holds every screen's clicks.
    engine::Log::Error("scr_00_30_CameraShareControl: the shutter template gives no overlay");
    if (n) engine::Destroy(n);
    return;
  }
  // Storing the callbacks after the spawn is early enough, because m_OnStart is first called from
  // OnFrame's kStart step.
  s->m_OnStart = std::move(OnStart);
  s->m_OnRelease = std::move(OnRelease);
  Trace("share start");
}

void Share::OnCreate() {
  refacc = this;
  // Captures no overlay: it reads refacc at each call, so it stays valid and answers false after
  // this one has gone.
  zorvPlayableDirector::s_ShareOverlayQuery = [] { return refacc.Get() != nullptr; };
}

void Share::OnDestroyed() {
  // _Release clears refacc before it destroys the node, so another overlay may have registered by
  // now; its entry must stay.
  if (refacc.Get() == this) refacc = nullptr;
}

void Share::OnFrame() {
  switch (m_CtrlStatus) {
    case kStart:
      HideForCapture();
      m_CtrlStatus = kCapture;
      break;
    case kCapture:
      // Set before the request: the callback moves the status to kReported and may run inside this
      // call, as it does in the branch without a manager. Set afterwards, kWaitCapture would
      // overwrite the report and the overlay would wait for good.
      m_CtrlStatus = kWaitCapture;
      if (SocialManager* social = m_SocialManager.Get()) {
        social->StartScreenShot(engine::BindWeak(this, &Share::_ScreenShotCallBackFunc).fn);
      } else {
        _ScreenShotCallBackFunc(nullptr, eERROR_LIST::SCREENSHOT);
      }
      break;
    case kReported:
      CaptureReported();
      break;
    default:  // waiting for the capture or for the bar
      break;
  }
}

void Share::HideForCapture() {
  if (AdMobBanner* banner = Banner()) {
    // Read before hiding, so that _Release brings back only a banner that was showing.
    m_IsBanner = banner->m_IsVisible;
    banner->HideBanner();
  }
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) bar->_BottomBar_ShutterON_IconViewOFF();
  if (m_OnStart) m_OnStart();
}

// Only records the result. The bar or the release follows from OnFrame, outside the capture's call
// stack.
void Share::_ScreenShotCallBackFunc(SocialManager::ImagePtr, eERROR_LIST error) {
  m_CtrlStatus = kReported;
  m_ResScreenShotError = error;
  Trace(fmt::format("share capture {}", engine::EnumName(error)));
}

// A failed capture has no bottom bar to leave by: the overlay ends at once, behind the
// save-failure window, so no screen is left waiting on refacc.
void Share::CaptureReported() {
  if (m_ResScreenShotError == eERROR_LIST::NONE) {
    m_CtrlStatus = kBarOpen;
    if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) {
      bar->_BottomBar_ReqOpen(this);
      Trace("share bar open");
    }
    return;
  }
  // Leaves kReported first, so a further frame cannot handle the same report twice.
  m_CtrlStatus = kBarOpen;
  _Release();
  ShowSaveFailed(nullptr);
}

void Share::_Release() {
  if (m_priv_IsReleased) return;  // the bar's back after an end from elsewhere
  m_priv_IsReleased = true;
  if (m_IsBanner) {
    if (AdMobBanner* banner = Banner()) banner->ShowBanner();
  }
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) bar->_BottomBar_ShutterON_IconViewON();
  // Moved to a local so the members are already empty while the action runs. refacc still names
  // this overlay during the call; it is compared again afterwards, because the action may have put
  // another overlay there.
  Action release = std::move(m_OnRelease);
  m_OnStart = nullptr;
  m_OnRelease = nullptr;
  Trace("share release");
  if (release) release();
  if (refacc.Get() == this) refacc = nullptr;
  engine::Destroy(node());
}
