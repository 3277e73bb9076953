#pragma once
// Room select over home: nine tiles of the house, three floors of three. On opening the
// room the player was in moves into its tile's holder (the other holders keep copies built
// from the save) and the view zooms out; choosing an open room zooms in, makes that room
// the home's attached room and enters it in idle. Status 0: first frame (transparent), 1:
// set up the zoom-out, 2: waiting for a choice.
#include <array>

#include "data/HomeEnums.h"
#include "framework/zorvTouchPushActGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
namespace timeline {
class Director;
}
namespace ui {
class Button;
}
}  // namespace engine
class scr_01_03_RoomSelectRoomTouch;

class scr_01_03_RoomSelectController : public engine::Component {
 public:
  using eROOMID = scr_01_00_HomeBaseControl_eROOMID;
  static constexpr int kRooms = static_cast<int>(eROOMID::_nMAX);
  static constexpr const char* kSceneName = "scn_01_03_RoomSelect";
  template <typename T>
  using PerRoom = std::array<engine::Ref<T>, kRooms>;

  PerRoom<engine::Node> m_ArryRenderTextureRooms;
  PerRoom<scr_01_03_RoomSelectRoomTouch> m_ArrySelectRoomTouchs;
  engine::Ref<engine::ui::Button> m_AtachButton_Close;
  engine::Ref<engine::ui::Button> m_AtachButton_ScreenShot;
  engine::Ref<engine::Node> m_AtachMainCanvas;
  inline static eROOMID m_ref_StartRoomID = eROOMID::No102;
  bool m_IsClickEnable = false;
  int m_CtrlStatus = 0;
  int m_priv_iSelectIdx_X = 0;
  int m_priv_iSelectIdx_Y = 0;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_RoomSelect;
  eROOMID m_priv_TouchSelectRoomID = eROOMID::No102;
  PerRoom<engine::timeline::Director> m_AtachP_IN_List, m_AtachP_OUT_List, m_AtachP_OPEN_List;

  // What a pad push would do: choose a room, or move the focus to column x, floor y.
  struct PadMove {
    enum Kind { None, Choose, Focus } kind = None;
    int room = 0, x = 0, y = 0;
    bool operator==(const PadMove&) const = default;
  };
  static constexpr int kPadA = 1, kPadB = 2, kPadLeft = 4096, kPadUp = 8192, kPadRight = 16384, kPadDown = 32768;
  static PadMove PadStep(int pushed, int x, int y, eROOMID startRoom);
  // The group's input update: the pad's pushes this frame through PadStep.
  void _InputUpdate();
  void _SetRoomFocus();

  void _TouchSelectRoom(eROOMID room);
  scr_01_03_RoomSelectRoomTouch* GetRoomTouch(eROOMID room) const;
  void _OnClickButton_Back();
  void _OnClickButton_ScreenShot();

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SetButtonsVisible(bool on);
  void ZoomInEnded();
};
