#pragma once
// The lever balloons of the machine. A tap (with the core gear where the lever needs it)
// flips the direction unless the core gear sits at DOWN_R, shows the lever's up or down
// pictures and plays the lever's sequence with the gears held; its end plays the
// machine's change of direction. The 1F-left lever raises its quest once up; the
// 1F-right lever marks up (8) and down (9, and 4 once the window puzzle is solved too).
#include <vector>

#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "platform/core/Object.h"

class scr_03_07_Que02_CharRideElevatorCtrl;

class scr_03_07_Que02_BlnReqChageLeverCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  using Seat = scr_03_07_Que02_GimickCtrl::eCORE_GEAR_SET_POS;

  void OnClick() override;
  void ReqBootTouchEvent(bool bFLAG) override;
  // The lever's sequence ended: the gears go on and the machine plays the change.
  virtual void EndSeq();
  void SetLeverSprite();

  Seat CoreGearSetPos = Seat::NONE;
  std::vector<engine::Ref<engine::Node>> m_UpDispList;
  std::vector<engine::Ref<engine::Node>> m_DownDispList;
  engine::Ref<engine::Node> m_LeverMovSeq;
  engine::Ref<scr_03_07_Que02_CharRideElevatorCtrl> m_CharRideElevatorCtrl;
  engine::Ref<scr_03_07_Que02_GimickCtrl> m_pGimickCtrl;
  bool m_isRideOn = false;

 protected:
  // The base step, the machine, the lever's pictures.
  void OnActivate() override;
  // The lever click; whether the seat lets this lever act.
  bool LeverClick();
};

class scr_03_07_Que02_BlnReqChageLever1FLCtrl : public scr_03_07_Que02_BlnReqChageLeverCtrl {
 public:
  void OnClick() override;

  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
};

class scr_03_07_Que02_BlnReqChageLever1FRCtrl : public scr_03_07_Que02_BlnReqChageLeverCtrl {
 public:
  // Sub-steps of the balloon's quest it reads and sets.
  static constexpr int kSubReady = 1, kSubBoth = 4, kSubUp = 8, kSubDown = 9, kSubPuzzle = 11;

  void OnClick() override;
};
