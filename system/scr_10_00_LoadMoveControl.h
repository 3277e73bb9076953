#pragma once
// The loading overlay with a native ad that shows, fades and hides with it; asked to
// close itself, it stays black for 2 seconds or until a touch and then clears. The ad
// is laid out on the overlay's own panel while the overlay lives, so it draws in the
// overlay's canvas; the ads manager's panel is handed back after.
#include "platform/core/Enum.h"
#include "system/scr_10_00_LoadBaseControl.h"

class AdmobNativeImage;

class scr_10_00_LoadMoveControl : public scr_10_00_LoadBaseControl {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START = 1, START_WAIT = 2, WAIT = 3, END = 4, MAX = 5)

  static constexpr float kAutoCloseWait = 2.0f;

  engine::Ref<engine::Node> m_AtachObj_DummyCM;
  engine::Ref<AdmobNativeImage> m_AtachNativeImage;  // none: the manager's own panel
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  float m_WaitTime = 0.0f;
  bool m_bIsMovie = false;
  bool m_bIsNeedBannerOnExit = false;

  void ReqMoveCM() { m_bIsMovie = true; }
  void ReqAutoClose() { m_eStep = eSTEP_LIST::START; }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void _FadeEventFunc(zorvFadeControl* fade, eFadeEvent e);

  engine::Ref<AdmobNativeImage> m_priv_ManagersPanel;
  bool m_priv_IsPanelLent = false;
};
