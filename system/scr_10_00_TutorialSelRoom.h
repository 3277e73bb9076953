#pragma once
// Room-select tutorial: points at the room select, then at the first room, then at the
// room's opening window; started by home, it deactivates its node at the end.
#include "platform/core/Enum.h"
#include "system/scr_10_00_TutorialOverlay.h"

class scr_10_00_TutorialSelRoom : public scr_10_00_TutorialOverlay {
 public:
  ENGINE_NESTED_ENUM(eTUTORIAL_LIST, NONE = 0, ROOM_SELECT = 1, ROOM_SELECT_IN_WAIT = 2, ROOM_SELECT_WAIT = 3,
                     LOAD_ROOM = 4, ROOM = 5, ROOM_IN_WAIT = 6, ROOM_WAIT = 7, LOAD_DIALOG = 8, DIALOG = 9,
                     DIALOG_IN_WAIT = 10, DIALOG_WAIT = 11, END = 12)
  ENGINE_NESTED_ENUM(eTIMELINE_LIST, ROOMSELECT_IN = 0, ROOMSELECT_OUT = 1, ROOM_IN = 2, ROOM_OUT = 3, DIALOG_IN = 4,
                     DIALOG_OUT = 5)

  eTUTORIAL_LIST m_eNowStep = eTUTORIAL_LIST::NONE;

  // Starts the loaded overlay; nothing when none is loaded.
  static void TutorialStart();
  void Play(eTIMELINE_LIST eKind) { PlayIndex(static_cast<int>(eKind), true); }

 protected:
  void OnFrame() override;
  void OnTimelineEnd() override;
};
