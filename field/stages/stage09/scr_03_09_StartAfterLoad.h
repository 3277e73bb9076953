#pragma once
// The "when it starts" step of stage 9's slots and ball window reads what the saved
// placement put back (sprites, positions). The stage's load task replays that placement,
// restores the puzzles and runs its load hook before it reports COMPLETE, so the step
// waits for COMPLETE and then runs once: an object already active while the stage loads
// starts on the first frame after, one opened later on its first frame.
class scr_03_91_FieldManagerCtrl;

class scr_03_09_StartAfterLoad {
 public:
  // True once: on the first call at which the hub's stage has loaded.
  bool Due(const scr_03_91_FieldManagerCtrl* hub);
  bool Done() const { return m_bDone; }

 private:
  bool m_bDone = false;
};
