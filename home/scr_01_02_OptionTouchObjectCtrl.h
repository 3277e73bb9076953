#pragma once
// The touch object over a volume slider of the options and over the seal sheets' pads: a
// pointer-hook touch object with no behaviour of its own, found by its control name.
#include "framework/zorvTouchPushActObject_Kinds.h"

class scr_01_02_OptionTouchObjectCtrl : public zorvTouchPushActObject_EventTriger {};
