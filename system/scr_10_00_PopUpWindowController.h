#pragma once
// The common frame of the pop-up screens: a focus group named after the pop-up, a
// translucent backdrop, a close button, a slide-in opening and a closing timeline, and
// the open and close reports to the system base control.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Button;
}
class zorvPlayableDirector;
class zorvTouchPushActGroup;
class zorvTouchPushActObject;
class zorvTranslucentBack;

class scr_10_00_PopUpWindowController : public engine::Component {
 public:
  using ePOPUPWINDOWID = scr_00_00_SystemBaseControl::ePOPUPWINDOWID;

  // The menu bar's black board (scr_10_01_MenuIconController.refacc: ReqBlackBoardAlpha and
  // m_fDefBlackBoardAlpha); the menu bar installs both while it lives. None: no board.
  inline static std::function<void(float)> s_ReqBlackBoardAlpha;
  inline static std::function<float()> s_DefBlackBoardAlpha;

  static constexpr float kBackFadeOut = 0.3f;

  engine::Ref<engine::ui::Button> m_AtachBatsuButton;
  ePOPUPWINDOWID m_PopupWindowID = ePOPUPWINDOWID::NONE;
  engine::Ref<engine::timeline::Director> m_AtachPD_IN;
  engine::Ref<engine::timeline::Director> m_AtachPD_OUT;
  engine::Ref<engine::ui::Button> m_AtachCloseButton;
  engine::Ref<zorvTranslucentBack> m_priv_TranslucentBack;
  engine::Event<> m_AtachClosedEvent;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_PopUpMain;
  bool m_IsBlackBoard = true;
  int m_CtrlStatus = 0;
  bool m_IsActionEnable = true;

  void _ReqActionEnable() { m_IsActionEnable = true; }
  void _ReqActionDisenable() { m_IsActionEnable = false; }
  void _BackButton_OnClick();
  void _CloseReadySet();
  virtual void _Close();
  bool _InputUpdateEventFunc_PupUpMainBaseFunc(zorvTouchPushActGroup* group);

 protected:
  void OnStart() override;
  void OnFrame() override;
  virtual void _OpenEndEventFunc(zorvPlayableDirector* ppd);
  virtual void _CloseEndEventFunc(zorvPlayableDirector* ppd);
  virtual void _InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group);

  // Plays a timeline through the wrapper with its end bound to a hook; without a
  // timeline the hook runs at once, so a pop-up never stays half open or half closed.
  void PlayThen(engine::timeline::Director* pd, void (scr_10_00_PopUpWindowController::*hook)(zorvPlayableDirector*));

  // The start's pieces for pop-ups with a start of their own: the group "PopWin_" + id on
  // a new child, and the close button ("CloseButton", the back-button action) in it with
  // the input handler hooked; makeCurrent also makes the group the current one.
  zorvTouchPushActGroup* _CreatePopUpGroup();
  void _SetUpCloseButton(zorvTouchPushActGroup* grp, bool makeCurrent);
  // The backdrop at the sorting order of "Canvas_Main_Pup", under the pop-up.
  void _CreateTranslucentBack();

  engine::Ref<zorvTouchPushActObject> m_priv_CloseActObj;

 private:
  static void BlackBoardAlpha(float alpha);
};
