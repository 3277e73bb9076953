#pragma once
// The options pop-up: music and sound-effect volumes applied at once and written when the
// screen has closed, the support, privacy-policy and social pages, the deletion of all
// user data (back to the terms of service) and the application version.
#include <array>
#include <string_view>

#include "platform/core/Object.h"
#include "system/scr_10_00_PopUpWindowController.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Slider;
}  // namespace engine::ui
class scr_01_02_OptionTouchObjectCtrl;
class scr_10_00_CmnNumImageControl;

class scr_10_02_OptionController : public scr_10_00_PopUpWindowController {
 public:
  using eMsgWinRESID = scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID;

  engine::Ref<engine::ui::Slider> m_AtachSliderBGM;
  engine::Ref<engine::ui::Slider> m_AtachSliderSE;
  engine::Ref<engine::ui::Image> m_AtachImg_BGM;
  engine::Ref<engine::ui::Image> m_AtachImg_SE;
  engine::Ref<scr_01_02_OptionTouchObjectCtrl> m_AtachObj_BGM;
  engine::Ref<scr_01_02_OptionTouchObjectCtrl> m_AtachObj_SE;
  engine::Ref<engine::ui::Button> m_AtachButton_Contact;
  engine::Ref<engine::ui::Button> m_AtachButton_Privacy;
  engine::Ref<engine::ui::Button> m_AtachButton_Twitter;
  engine::Ref<engine::ui::Button> m_AtachButton_DelUserData;
  engine::Ref<engine::ui::Button> m_AtachButton_CacheClear;
  engine::Ref<engine::ui::Button> m_AtachButton_TakeOver;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachCmnNum_Ver00;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachCmnNum_Ver01;
  engine::Ref<scr_10_00_CmnNumImageControl> m_AtachCmnNum_Ver02;
  float m_KeyDeltaVol = 0.1f;
  bool m_bIsArrageVol = false;
  inline static engine::Ref<engine::Node> m_ConnectingObject;

  void _local_SliderBGM_ValueChanged(float _value);
  void _local_SliderSE_ValueChanged(float _value);
  void _OnClick_Contact();
  void _OnClick_PriPolicy();
  void _OnClick_Twitter();
  void _OnClick_DelUserData();
  void _OnClick_UserDataClearExitCallBackFunc(scr_10_00_MessageWindowBaseCtrl* _MsgWinCtrl, eMsgWinRESID _result);
  void RemoveEndCallBack(int eError, const std::string& supportId);
  void _RequestBackToCheckTerms();
  void _RequestBackToCompanyLogo();

  // The decimal digits of a positive number in reverse order (12 gives 21); 0 for 0 or less.
  static int ReverseNumber(int _Num);
  // The three numbers of a version text "a.b.c": a part that is missing or not a whole
  // number counts 0, and so do all three when the first is not one.
  static std::array<int, 3> VersionParts(std::string_view version);

 protected:
  void OnStart() override;
  void _CloseEndEventFunc(zorvPlayableDirector* ppd) override;
  void _InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) override;

 private:
  using Base = scr_10_00_PopUpWindowController;
  void BindGroup(zorvTouchPushActGroup* grp);
  void ShowVersion();
  void HideRows();
  void AdjustVolume(float delta);
  void SetAdjusting(bool on);
  void TraceVolumes(const char* what) const;
};
