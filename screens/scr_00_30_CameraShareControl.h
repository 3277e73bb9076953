#pragma once
// The screenshot overlay. So far what the menu bar and the click checks of other screens
// ask of it: whether one is up (refacc), the start request, the bottom bar's save and
// share and the end. The capture steps come with the overlay's own screen; until the
// shutter template carries them a start request opens nothing.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SocialManager;
class scr_10_00_MessageWindowBaseCtrl;

class scr_00_30_CameraShareControl : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The live overlay; none while no overlay is up.
  inline static engine::Ref<scr_00_30_CameraShareControl> refacc;

  Action m_OnStart, m_OnRelease;  // the starting screen's callbacks, may be empty
  bool m_IsBanner = false;        // the banner was visible when the overlay started
  engine::Ref<SocialManager> m_SocialManager;  // on the same node, taken at start

  static void _ShutterON() { _ShutterON(nullptr, nullptr); }
  static void _ShutterON(Action OnStart, Action OnRelease);

  // Ends the overlay: the banner back when it was shown, the menu icons back, the
  // starter's release action, then the overlay goes.
  void _Release();
  // The bottom bar's save (to the album, with a result window) and share (the share
  // count rises when the share sheet opened); both end the overlay.
  void _OnClick_Save();
  void _OnClick_Share();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void _GalleryCallBackFunc(int error);
  static void _GalleryEndCallBackFunc();
};
