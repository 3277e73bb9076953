#pragma once
// The HUD's get-item window, shown by the get in-sequence. It takes exactly one tap, on it
// or anywhere else (a touch ending outside counts as a tap), which asks the item manager
// for the out-sequence; taps while the stage scene loads do nothing.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"

class scr_03_95_TUEC_WindowGetItemCtrl : public scr_03_95_TouchUIEventCtrl {
 public:
  void OnClick() override;

 protected:
  void OnActivate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  // Touchable with a fresh state.
  void Arm();
};
