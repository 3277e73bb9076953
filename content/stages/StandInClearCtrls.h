#pragma once
// The stand-in stages' ways out: a stage touch event that, tapped, clears the stage
// through the hub (CallClearStage), and the extra stages' clear item (CallClearExStage).
// Touchable from their enable and start; a tap takes their touch away, so a second tap
// during the hand-over cannot clear twice.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

namespace content::standin {

class StandInClearTouchCtrl : public scr_03_95_TouchEventCtrl {
 protected:
  void OnActivate() override {
    scr_03_95_TouchEventCtrl::OnActivate();
    SetEnableTouch();
  }
  void OnStart() override { SetEnableTouch(); }
};

class StandInExitCtrl : public StandInClearTouchCtrl {
 public:
  void OnClick() override;
};

class StandInExClearCtrl : public StandInClearTouchCtrl {
 public:
  void OnClick() override;
};

}  // namespace content::standin
