#pragma once
// The window's puzzle balloon. Unlike the base it keeps stepping the puzzle once solved
// (and also while the field is paused), so it notices the window undone: solved marks
// its sub-steps, undone takes them back the same frame. Neither plays a sequence nor
// raises a step. While unsolved the puzzle is stepped twice a frame, by the base and by
// this balloon, so a slide takes half of its time.
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"

class scr_03_07_Que03_BlnPzl_WinPnlLCtrl : public scr_03_95_TEC_BalloonPzlCtrl {
 public:
  void ExecCorrect() override;
  void ExecWrong() override;

  eANSWER_STATE m_eBefAnsState = eANSWER_STATE::BEF;

 protected:
  void OnStart() override;
  void OnFrame() override;
};
