#pragma once
// The stage-7 pot manager (a moving pot makes the field busy) and the two stage-7
// gimmicks timeline tracks call. Their puzzles come with the stage-7 issue.
#include "platform/core/Component.h"

class scr_03_07_Que01_PotMng : public engine::Component {
 public:
  enum class ePOT : int { L = 0, R = 1, nMAX = 2 };
  enum class ePUT_GOODS : int { GROUND_L = 0, IVY_R = 1, KEY = 2, SMALL_ICE = 3, BIG_ICE = 4 };
  bool m_bMovePot = false;

 protected:
  // Stores itself in the hub's m_pStg07_potMng.
  void OnStart() override;
};

class scr_03_07_Que02_GimickCtrl : public engine::Component {
 public:
  virtual void CallOnLeverDirChanged() {}
};

class scr_03_07_Que03_GimickCtrl : public engine::Component {
 public:
  enum class eBUTTON_EV_TYPE : int { PUSH = 0, PRESS = 1, RELEASE = 2 };
  enum class eBUTTON_TYPE : int { R_RED = 0, L_BLUE = 1 };
  virtual void CallOnButtonEv(eBUTTON_EV_TYPE /*ev*/, eBUTTON_TYPE /*btn*/) {}
};
