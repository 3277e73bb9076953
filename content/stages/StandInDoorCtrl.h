#pragma once
// The stand-in stages' door: a stage touch event that, released over, switches to
// another sub-stage of the stage through the hub's LoadStageScene with the sub-stage,
// arrival, fades, colour and interstitial flag set in the scene. Touchable from its
// enable and start. Field interaction's exit objects take its place in authored stages.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/math/Color.h"

namespace content::standin {

class StandInDoorCtrl : public scr_03_95_TouchEventCtrl {
 public:
  void OnClick() override;

  scr_03_91_FieldManagerCtrl::eSUB_STAGE SubStage = scr_03_91_FieldManagerCtrl::eSUB_STAGE::_00;
  int Arrival = 0;  // index into the stage manager's arrival markers
  float FadeOutTime = 0.5f;
  float FadeInTime = 0.5f;
  engine::Color FadeColor = engine::Color::Black;
  bool NeedInterstatial = true;

 protected:
  void OnActivate() override {
    scr_03_95_TouchEventCtrl::OnActivate();
    SetEnableTouch();
  }
  void OnStart() override { SetEnableTouch(); }
};

}  // namespace content::standin
