#pragma once
// A wire piece of the power board: shows its parent (the lit wire) when it comes on and
// hides it when it goes off, only on a change, so it is driven even while hidden.
#include "platform/core/Component.h"

class scr_03_05_PzlAddProc_Que03PowerBoard_01_EleLineCtrl : public engine::Component {
 public:
  void Init() {
    m_bIsElectricON = false;
    m_bBefIsElectricON = false;
  }
  void CallOnUpdate();
  void SetlElectricON() { m_bIsElectricON = true; }
  void SetlElectricOFF() { m_bIsElectricON = false; }

  bool m_bIsElectricON = false;
  bool m_bBefIsElectricON = false;
};
