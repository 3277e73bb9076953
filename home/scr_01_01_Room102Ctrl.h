#pragma once
// The hub room No102. So far only the record change the menu bar waits for: the record
// player's out and in players and the change flag.
#include "framework/zorvPlayableDirector.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "platform/core/Object.h"

class scr_01_01_Room102Ctrl : public scr_01_01_RoomBaseCtrl {
 public:
  engine::Ref<zorvPlayableDirector> m_PpdOut, m_PpdIn;  // the running players, none when idle
  bool m_b_isRecordChanging = false;

  // A record change runs from the click to the end of the in animation.
  bool IsRecordChanging() const { return (m_PpdOut || m_PpdIn) && m_b_isRecordChanging; }

  void OnCreate() override { scr_01_01_RoomBaseCtrl::OnCreate(); }
  void OnStart() override { scr_01_01_RoomBaseCtrl::OnStart(); }
  void OnFrame() override { scr_01_01_RoomBaseCtrl::OnFrame(); }
};
