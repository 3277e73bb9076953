#pragma once
// A download screen of its own with the title's steps: ask about the download, fetch
// with a connecting indicator and the count and size texts, offer a retry after a failed
// package, then fade out and boot the title. Nothing in the game opens it.
#include <string>

#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class scr_00_40_AssetBundleDLScnCtrl : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTATE, CACHE_CHECK = 0, CHECK_IS_ENABLE_DL = 1, CHECK_IS_ENABLE_DL_WAIT = 2, DISABLE_DL = 3,
                     DISABLE_DL_WAIT = 4, DOWNLOAD = 5, BOOT_TITLE_WAIT = 6, BOOT_TITLE = 7)
  using Win = scr_10_00_MessageWindowBaseCtrl;

  static constexpr const char* kSceneName = "scn_00_40_AssetBundleDL";
  // The fade that covers the screen when it is opened; taken at start.
  inline static engine::Ref<zorvFadeControl> m_AtachFadeCtrl;
  // Loads the screen's scene under `fade`; false without a scene manager.
  static bool Open(engine::Ref<zorvFadeControl> fade);

  engine::Ref<engine::ui::Text> TextIsEnableDL;
  engine::Ref<engine::ui::Text> TextCout;
  engine::Ref<engine::ui::Text> TextSize;
  engine::Ref<engine::ui::Button> Btn_DLOK;
  engine::Ref<engine::ui::Button> Btn_DLCancel;
  engine::Ref<engine::ui::Button> Btn_Retry;
  engine::Ref<engine::ui::Button> Btn_CacheClr;

  eSTATE m_eState = eSTATE::CACHE_CHECK;
  engine::Ref<zorvFadeControl> m_FadeCtrl;
  engine::Ref<engine::Node> m_ConnectingObject;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SetState(eSTATE s);
  void Step();
  // Opens a window and waits for its answer; false when no window could open.
  bool Opened(Win* w);
  void OnWindowClosed(Win::eMsgWinRESID r);
  void StartDownload();
  void RemoveConnecting();
  void BootTitle();
  void StartFadeOut();

  bool m_IsWinOpen = false;
  bool m_IsWinClosed = false;
  Win::eMsgWinRESID m_eWinResult = Win::eMsgWinRESID::Back;
  // A window that could not open is tried again after this long.
  float m_fWinRetryWait = 0.0f;
  std::string m_strCount;
  std::string m_strSize;
};
