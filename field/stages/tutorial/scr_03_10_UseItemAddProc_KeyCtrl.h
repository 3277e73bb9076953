#pragma once
// The hook on the tutorial key's use-item event. Using the key freezes the field's UI;
// its completion ends the tutorial: the opening story event is requested, the first-play
// bit TUTORIAL_PLYAED is set and saved, the character's moves pause, the framework's 2D
// camera comes back, the music and ambience fade out and the clear is reported.
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"

class scr_03_10_UseItemAddProc_KeyCtrl : public scr_03_95_UseItemAddProcBaseCtrl {
 public:
  static constexpr const char* kEventScene = "scn_10_07_00_Event_00";

  void OnUseItem();
  void OnComplete();

 protected:
  void OnCreate() override;
};
