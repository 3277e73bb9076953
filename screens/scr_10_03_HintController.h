#pragma once
// The hint pop-up. Only where it was opened from so far; the hint screen completes it.
#include "platform/core/Enum.h"

class scr_10_03_HintController {
 public:
  ENGINE_NESTED_ENUM(eCallPOINT, HomeMenu = 0, FieldMenu = 1)
  // Set by the opener before the pop-up is requested.
  inline static eCallPOINT m_CallPoint = eCallPOINT::HomeMenu;
  // The question the pop-up shows; a stage load starts it again from the first.
  inline static int NowQuestion_Number = 0;
  static void NowQuestion_Number_Init() { NowQuestion_Number = 0; }
};
