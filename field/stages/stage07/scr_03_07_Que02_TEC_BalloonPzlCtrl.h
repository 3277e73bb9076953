#pragma once
// The machine room's puzzle balloon: on the correct answer it raises its quest, marks
// sub-step 4 when the 1F-right lever was already pulled down (sub-step 9), else sub-step
// 11 (the puzzle came first), and plays its correct sequence.
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"

class scr_03_07_Que02_TEC_BalloonPzlCtrl : public scr_03_95_TEC_BalloonPzlCtrl {
 public:
  void ExecCorrect() override;
};
