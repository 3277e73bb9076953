#pragma once
// The balloon of a candle tree: its sub-step flag follows the tree both ways, set while
// the tree is right and cleared as soon as it goes wrong, in the same frame. Besides the
// puzzle balloon's own polling it steps the tree once more every frame, paused or not,
// so while unsolved the tree is stepped twice a frame. No quest step, sequence or object
// switch of its own.
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"

class scr_03_06_Que02_BlnPzl_CandleTreeCtrl : public scr_03_95_TEC_BalloonPzlCtrl {
 public:
  void ExecCorrect() override;
  void ExecWrong() override;

  eANSWER_STATE m_eBefAnsState = eANSWER_STATE::BEF;

 protected:
  void OnStart() override;
  void OnFrame() override;
};
