#pragma once
// The title screen: lets the handed-over fade in, starts the title music once the splash
// has gone, shows the news the player has not dismissed for good and waits for a tap
// (or pad A). The tap starts the automatic login; its success decides where the game
// begins: the tutorial stage, the opening event, or home.
//
// Status: 0 -> 1 (fade-in allowed) -> 2 (music after the splash) -> 3 (news) -> 4 (waiting).
#include <memory>

#include "framework/zorvFadeControl.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_MessageWindowInfoCtrl.h"

namespace engine::audio {
class Clip;
}
namespace engine::ui {
class Button;
}
class zorvTouchPushActGroup;
class scr_10_00_LoadBase01Control;

class scr_40_00_TitleController : public engine::Component {
 public:
  using eNEWS_LIST = scr_10_00_MessageWindowInfoCtrl::eNEWS_LIST;
  using eRESULT = scr_00_10_BackEndAccessManager::eRESULT;
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;

  // The comment of the check the next screen's fade waits on until the login is through.
  static constexpr const char* kFadeInWaitCheckComment = "BackEnd TitleSTART";
  static constexpr const char* kOptionScene = "scn_10_02_Option";

  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_TitleTop;
  ClipPtr m_Bgm;
  ClipPtr m_AudioClip_Start;
  engine::Ref<engine::ui::Button> m_priv_Button_Option;
  int m_iCtrlStatus = 0;
  bool m_IsShowNews = false;
  bool m_IsEnableOption = false;
  bool m_IsTouchStart = false;
  bool m_bIsBootTutorial = false;
  zorvFadeControl::CheckPtr m_priv_FadeInWaitCheckI =
      std::make_shared<zorvFadeControl::InWaitCHECK_I>(kFadeInWaitCheckComment);

  // The fade that brought the title: the system base's hand-over slot itself.
  inline static engine::Ref<zorvFadeControl>& m_AtachFadeCtrl = scr_00_00_SystemBaseLinks::m_TitleAtachFadeCtrl;

  // Opens the first news window after `_ePrevNews` the player still has to see.
  void ShowNews(eNEWS_LIST _ePrevNews);
  void _NewsWindowResultCallBackFunc(scr_10_00_MessageWindowBaseCtrl* win,
                                     scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID result);
  // The news id a step after `prev` starts looking from.
  static int NewsCandidate(int prev);

  // The tap (and pad A): once, after the news step.
  void _OnClick_Start();
  void _AutoLoginEndEventFunc(eRESULT result);
  void _OnClick_Option();
  void OnClickBrasswick();
  // Brings every news item back and saves.
  void test();
  void _InputUpdateEventFunc(zorvTouchPushActGroup* group);

  // A save whose stage 8 was cleared before the stage-9 appearance existed gets it played.
  static void RepairStage8ClearState();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void AllowStartAndOption();
  // Starts the automatic login; false, with nothing changed, when another access runs.
  bool _StartAutoLogin();
  // The listed packages not yet cached are offered for download first; the player passes
  // the title only once every one of them is in the cache.
  engine::Task _DownloadStepTask();
  engine::Ref<scr_10_00_LoadBase01Control> m_DLProgress;
};
