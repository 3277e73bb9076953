#pragma once
// The screenshot overlay, one at a time, on the shutter template's root beside its
// SocialManager. Life: _ShutterON instantiates it (refacc set) -> status 0 hides the
// banner, the menu icons and the starter's buttons -> 1 asks for the capture on the next
// frame -> 2 waits for it -> 16 the capture reported: the bottom bar opens (17) -> the
// bar's back, a save's result window or a share ends it (_Release: refacc cleared, the
// node destroyed). A failed capture ends it at once behind the save-failure window.
#include <memory>

#include "online/SocialManager.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"

namespace engine::ui {
class Button;
}
class scr_10_00_MessageWindowBaseCtrl;

class scr_00_30_CameraShareControl : public engine::Component {
 public:
  // The starter's callbacks: bind them with engine::BindWeak, so a starter unloaded under
  // the overlay is simply not called.
  using Action = engine::Delegate<void()>;
  using eERROR_LIST = SocialManager::eERROR_LIST;

  // The live overlay; none while no overlay is up.
  inline static engine::Ref<scr_00_30_CameraShareControl> refacc;

  int m_CtrlStatus = 0;  // 0 start, 1 capture next, 2 waiting, 16 reported, 17 bar open
  eERROR_LIST m_ResScreenShotError = eERROR_LIST::NONE;
  Action m_OnStart, m_OnRelease;  // the starting screen's callbacks, may be empty
  bool m_IsBanner = false;        // the banner was visible when the overlay started
  engine::Ref<SocialManager> m_SocialManager;  // on the same node, taken at start

  // Start an overlay; the caller checks first that none is up. The button is not used.
  static void _ShutterON() { _ShutterON(nullptr, nullptr); }
  static void _ShutterON(Action OnStart, Action OnRelease);
  static void _ShutterON(engine::ui::Button* _PushButton, Action OnStart, Action OnRelease);

  // Ends the overlay: the banner back when it was shown, the menu icons back, the
  // starter's release action, then the overlay goes.
  void _Release();
  // The bottom bar's save (to the album, with a result window) and share (the share
  // count rises when the share sheet opened); both end the overlay.
  void _OnClick_Save();
  void _OnClick_Share();

  void _ScreenShotCallBackFunc(SocialManager::ImagePtr texture, eERROR_LIST error);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void _GalleryCallBackFunc(eERROR_LIST error);
  static void _GalleryEndCallBackFunc();
  // Window 193, OK only, usable while paused; `done` runs after it closed.
  static void ShowSaveFailed(void (*done)());
  void HideForCapture();
  void CaptureReported();

  bool m_priv_IsReleased = false;
};
