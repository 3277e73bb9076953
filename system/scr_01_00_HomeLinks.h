#pragma once
// Where the home screen and the room editor reach the menu bar and the mini games, which are built above
// it. The content fills the entries; an empty entry does nothing (focus: false).
#include <functional>

class zorvTouchPushActGroup;

struct scr_01_00_HomeLinks {
  // scr_10_01_MenuIconController._ReqMenuTopFocus, _ReqMenuTopSetSubGroup, _OnClick_RoomSelect.
  inline static std::function<bool(bool)> ReqMenuTopFocus;
  inline static std::function<void(zorvTouchPushActGroup*, bool)> ReqMenuTopSetSubGroup;
  inline static std::function<void()> OnClickRoomSelect;
  // scr_10_01_MenuIconController._IsCheckOpen_Right (the hub's pad waits while it is open).
  inline static std::function<bool()> IsMenuRightOpen;
  // scr_10_01_MenuIconController._ReqOpen_Top (the room editor closes).
  inline static std::function<void()> ReqMenuOpenTop;
  // MgCommon.StartMiniGame(bonus stage): the hand-over, the last played id, the boot pack.
  inline static std::function<void(int)> StartMiniGame;
  // scr_10_07_00_Gallery_EntranceController.IsExistNewRelease, for the hub's treasure box.
  inline static std::function<bool()> IsGalleryNewRelease;
  // Room select: the menu bar's item-select sound (m_SE_Itm_Select, when it has one) and
  // the screenshot overlay (scr_00_30_CameraShareControl._ShutterON(onStart, onRelease)).
  inline static std::function<void()> PlayMenuSelectSound;
  inline static std::function<void(std::function<void()>, std::function<void()>)> ShutterON;
};
