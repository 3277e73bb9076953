#pragma once
// Room select over home. So far the room it starts on, stored by the menu bar before it
// loads the screen.
#include "data/HomeEnums.h"
#include "platform/core/Component.h"

class scr_01_03_RoomSelectController : public engine::Component {
 public:
  inline static scr_01_00_HomeBaseControl_eROOMID m_ref_StartRoomID = scr_01_00_HomeBaseControl_eROOMID::No102;
};
