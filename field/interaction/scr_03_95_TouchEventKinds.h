#pragma once
// The touch-event kinds the field core tells apart: balloons (the cursor's target), the
// boot proxy, sound and sequence callers and move-at events (which do not cancel a move
// request), and the HUD's get-item window and treasure-box balloon.
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TEC_BootActIcnCtrl.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"
#include "field/interaction/scr_03_95_TUEC_WindowGetItemCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
