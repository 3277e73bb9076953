#pragma once
// The tutorial stage's script, started by the hub at the tutorial's stage start. The
// guided tutorial comes with the tutorial-stage issue.
#include "platform/core/Component.h"

class scr_03_10_TutorialMain : public engine::Component {
 public:
  void StartTutorial(bool /*isNavi*/) {}
};
