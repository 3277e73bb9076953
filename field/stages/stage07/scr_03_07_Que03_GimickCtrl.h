#pragma once
// The tilting floor's gimmick that the button-event timeline track calls with the button
// and what happened to it.
#include "platform/core/Component.h"

class scr_03_07_Que03_GimickCtrl : public engine::Component {
 public:
  enum class eBUTTON_EV_TYPE : int { PUSH = 0, PRESS = 1, RELEASE = 2 };
  enum class eBUTTON_TYPE : int { R_RED = 0, L_BLUE = 1 };
  virtual void CallOnButtonEv(eBUTTON_EV_TYPE /*ev*/, eBUTTON_TYPE /*btn*/) {}
};
