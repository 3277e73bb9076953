#pragma once
// An ordinary room: the room model as it stands.
#include "home/scr_01_01_RoomBaseCtrl.h"

class scr_01_01_RoomCmnCtrl : public scr_01_01_RoomBaseCtrl {
 public:
  void OnCreate() override { scr_01_01_RoomBaseCtrl::OnCreate(); }
  void OnStart() override { scr_01_01_RoomBaseCtrl::OnStart(); }
  void OnFrame() override { scr_01_01_RoomBaseCtrl::OnFrame(); }
};
