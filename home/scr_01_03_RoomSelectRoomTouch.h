#pragma once
// One tile of room select: its cover while the room is closed, the current-room icon and
// the NEW icon; a click chooses its room.
#include "data/HomeEnums.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_01_03_RoomSelectController;

class scr_01_03_RoomSelectRoomTouch : public zorvTouchPushActObject_RenderSprite {
 public:
  engine::Ref<scr_01_03_RoomSelectController> m_ParentController;
  scr_01_00_HomeBaseControl_eROOMID m_AtachRoomID = scr_01_00_HomeBaseControl_eROOMID::No101;
  engine::Ref<engine::Node> m_OpenObj;  // the cover
  engine::Ref<engine::Node> m_IconNow;
  engine::Ref<engine::Node> m_NewIcon;
  bool m_IsOpen = false;

  // With a cover: shown while closed unless the opening animation removes it.
  void SetOpen(bool isVisible, bool isAnim);
  void SetNewIcon(bool isVisible);
  void SetNowIcon(bool isVisible);
  bool IsOpen() const { return m_IsOpen; }

 protected:
  void OnStart() override;
};
