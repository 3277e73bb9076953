#pragma once
// The menu bar that stays over every screen: the top bar (tab, field icons and a top set
// of up to three screen icons), the right menu that slides in from the tab, and the
// dimming board behind it in field stages. Each screen tells it its mode; the mode
// table decides what shows, what is greyed and which top set is laid out.
#include <array>
#include <cstdint>
#include <vector>

#include "online/AnalyticsSharedEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace engine::audio {
class Source;
}
namespace engine {
class AsyncOperation;
}
class scr_00_30_CameraShareControl;
class zorvPlayableDirector;
class zorvTouchPushActGroup;
class zorvTouchPushActObject;
class zorvTouchPushActObject_Button;

class scr_10_01_MenuIconController : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eMenuIcon, None = 0, MenuTab, RoomSelect, RoomEdit, ScreenShot, Home, Option, ScreenShotFieldMenu,
                     Shop, Trophy, PigList, Home2, RoomEditQue, ScreenShotField, Hint, _nMAX)
  using eMenuMainMode = scr_10_01_MenuIconController_eMenuMainMode;
  ENGINE_NESTED_ENUM(eOPCLStatus, OpenNow = 0, OpenEnd, CloseNow, CloseEnd)
  ENGINE_NESTED_ENUM(eAnimMode, Ani = 0, Imm)

  static constexpr int kIconCount = static_cast<int>(eMenuIcon::_nMAX);  // 15 slots
  // The Imm jump: every menu timeline is shorter than this.
  static constexpr double kImmTime = 10.0;

  // One row of the mode table.
  enum class TopSet : uint8_t { None, Room, RoomEdit, WorldMap };
  struct ModeRow {
    bool tabShown;
    TopSet topSet;
    uint16_t mask;  // bit n: icon n hidden (slots 6-11, 13, 14) or greyed (the others)
    bool clicks;
  };
  static const std::array<ModeRow, 8> kModeTable;
  // The top set a mode lays out now, in anchor order (the room mode asks home).
  static std::vector<eMenuIcon> TopSetIcons(eMenuMainMode mode);

  inline static engine::Ref<scr_10_01_MenuIconController> refacc;

  engine::TemplateRef m_InstancePrf_10_01_Icn_T_RoomSelect;
  engine::TemplateRef m_InstancePrf_10_01_Icn_T_MakeSeal;
  engine::TemplateRef m_InstancePrf_10_01_Icn_T_MakeSealQue;
  engine::TemplateRef m_InstancePrf_10_01_Icn_T_ScreenShot;
  engine::TemplateRef m_InstancePrf_10_01_Icn_T_Home;
  engine::Ref<engine::timeline::Director> m_tl_RMenu_Open, m_tl_RMenu_Close, m_tl_Top_Open, m_tl_Top_Close;
  std::array<engine::Ref<engine::Node>, 3> m_ArryTopIconsPosObject;
  std::vector<engine::Ref<engine::Node>> m_ArryRightIconsPosObject;  // Option, ScreenShotFieldMenu, Shop, Trophy, PigList
  std::vector<float> m_RightIconsPosYList;
  std::array<engine::Ref<engine::ui::Button>, kIconCount> m_ArryButtons;
  std::array<engine::Ref<zorvTouchPushActObject_Button>, kIconCount> m_ArryTochPushActObject;
  engine::Ref<engine::ui::Button> m_ATachButton_TabMenu;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_MenuTop;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_MenuRight;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_MenuTopSubGrp;
  std::vector<engine::Ref<engine::ui::Button>> m_ArryTopSetBtns;
  std::vector<engine::Ref<engine::Node>> m_NewIconList;
  engine::Ref<engine::Node> m_BlackBoard;
  float m_fDefBlackBoardAlpha = 1.0f;
  bool m_IsClickEnable = true;
  std::string m_SE_Itm_Select;
  eMenuMainMode m_priv_NowMenuMeinMode = eMenuMainMode::None;
  eOPCLStatus m_priv_opcl_Right = eOPCLStatus::CloseEnd;
  engine::Ref<zorvPlayableDirector> zorvPlayableDirector_;  // the right menu's close-end reporter
  engine::Ref<engine::timeline::Director> m_AtachPD_BottomOP, m_AtachPD_BottomCL, m_AtachPD_Flush;
  engine::Ref<scr_00_30_CameraShareControl> m_AtachCameraShareCtrl;  // the overlay the bottom bar serves

  // --- called by other screens ---
  void _SetMenuMainMode(eMenuMainMode _mode);
  void ReqBlackBoardAlpha(float alpha);
  void ReqBlackBoardAlphaDefault() { ReqBlackBoardAlpha(m_fDefBlackBoardAlpha); }
  bool IsClickEnable() const;
  void SetVisibleNewIconExternal(bool isVisible) { SetVisibleNewIcon(isVisible); }
  void SetEnableHome(bool isEnable) { SetEnable(eMenuIcon::Home2, isEnable); }
  void SetEnableOption(bool isEnable) { SetEnable(eMenuIcon::Option, isEnable); }
  void _ReqOpen_Top() { _ReqOpen_Top(eAnimMode::Ani); }
  void _ReqOpen_Top(eAnimMode m);
  void _ReqClose_Top() { _ReqClose_Top(eAnimMode::Ani); }
  void _ReqClose_Top(eAnimMode m);
  void _ReqOpen_Right() { _ReqOpen_Right(eAnimMode::Ani); }
  void _ReqOpen_Right(eAnimMode m);
  void _ReqClose_Right() { _ReqClose_Right(eAnimMode::Ani); }
  void _ReqClose_Right(eAnimMode m);
  bool _IsCheckOpen_Right() const {
    return m_priv_opcl_Right == eOPCLStatus::OpenNow || m_priv_opcl_Right == eOPCLStatus::OpenEnd;
  }
  bool IsOpenMenu() const { return m_priv_opcl_Right == eOPCLStatus::OpenNow; }
  void _ReqMenuTopSetSubGroup(zorvTouchPushActGroup* _SubGrp, bool IsMenuTopFocusClr);
  void _ReqMenuTopClrSubGroup() { m_AtachTouchPushActGrp_MenuTopSubGrp = nullptr; }
  bool _ReqMenuTopFocus(bool _ReqType);
  eMenuMainMode NowMode() const { return m_priv_NowMenuMeinMode; }
  bool IsFieldMode() const { return IsFieldMode(m_priv_NowMenuMeinMode); }
  static bool IsFieldMode(eMenuMainMode m) { return m == eMenuMainMode::Field || m == eMenuMainMode::Field_EX; }

  // --- click handlers ---
  void _OnClick_TabMenu();
  void _OnClick_ButtonR(eMenuIcon _MenuIcon);
  void _OnClick_Option() { _OnClick_ButtonR(eMenuIcon::Option); }
  void _OnClick_Shop() { _OnClick_ButtonR(eMenuIcon::Shop); }
  void _OnClick_Trophy() { _OnClick_ButtonR(eMenuIcon::Trophy); }
  void _OnClick_PigList() { _OnClick_ButtonR(eMenuIcon::PigList); }
  void _OnClick_HomeR() { _OnClick_ButtonR(eMenuIcon::Home2); }
  void _OnClick_Hint() { _OnClick_ButtonR(eMenuIcon::Hint); }
  void _WindowClosedActionFunc();
  void _WindowClosedActionFunc_BannerDispOn();
  void _WindowClosedActionFunc_Hint();
  void _GotoHomeDialogCallBackFunc(scr_10_00_MessageWindowBaseCtrl* _MsgWinCtrl,
                                   scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID _result);

  // --- top-set icons ---
  void _OnClick_HomeT();
  void _OnClick_RoomSelect();
  void _OnClick_RoomEdit();
  void _OnClick_RoomEditQue();
  void _OnClick_RoomEditCommonQue();
  void RoomEditLoadSceneEnd(engine::AsyncOperation& op);
  void _OnClick_ScreenShot();
  void _OnRelaseScreenShot();

  // --- bottom bar of the screenshot overlay ---
  void _BottomBar_ReqOpen(scr_00_30_CameraShareControl* _AtachCameraShareCtrl);
  void _BottomBar_ReqClose();
  void _BottomBar_onClick_Back();
  void _BottomBar_onClick_Save();
  void _BottomBar_onClick_Share();
  void _BottomBar_ShutterON_IconViewOFF() { SetIconAreasVisible(false); }
  void _BottomBar_ShutterON_IconViewON();

  // --- pad, run each frame while the group is active ---
  void _InputUpdate_MenuRight(zorvTouchPushActGroup* grp);
  void _InputUpdate_MenuTop(zorvTouchPushActGroup* grp);

  // Algorithm of the badges: all shown or hidden together, all hidden when any badge's
  // button is missing, greyed or hidden.
  void SetVisibleNewIcon(bool isVisible);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void SetEnable(eMenuIcon icon, bool isEnable);
  void LayTopSet(const std::vector<eMenuIcon>& icons);
  void ApplyMask(uint16_t mask);
  void RebuildGroups();
  void PackRight(uint16_t mask);
  void UpdateRoomSelectNew();
  void OnRightCloseEnd();
  void Play(engine::timeline::Director* pd, eAnimMode m);
  void SetGroupsEnabled(bool on);
  void SetBanner(bool show);
  void SetIconAreasVisible(bool on);
  std::vector<engine::Ref<engine::timeline::Director>> m_priv_HeldForCapture;
  int FirstFocusableFrom1() const;
  int LastFocusable() const;
  void ClickIcon(eMenuIcon i);
  void PlaySelect();
  zorvTouchPushActObject* ActObj(eMenuIcon i) const;
  engine::ui::Button* Btn(eMenuIcon i) const;
  void InstallLinks();
  void CreateTopSet();
};
