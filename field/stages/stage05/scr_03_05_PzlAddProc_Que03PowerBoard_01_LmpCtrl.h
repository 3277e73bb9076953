#pragma once
// A lamp on the power board's edge: lit exactly while its panel is powered and that
// panel's lines reach its side; its own animator's bool "On" follows.
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo.h"

class scr_03_05_PzlAddProc_Que03PowerBoard_01_LmpCtrl : public engine::Component {
 public:
  using eELECTRIC_LINE = scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo::eELECTRIC_LINE;

  void Init();
  void CallOnUpdate();

  engine::Ref<scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo> TargetPanel;
  eELECTRIC_LINE TargetLine = eELECTRIC_LINE::LEFT;
  bool m_bIsElectricON = false;
  engine::Ref<engine::anim::Animator> m_pAnimator;
};
