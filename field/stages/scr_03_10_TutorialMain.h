#pragma once
// The tutorial stage's script, started by the hub at the tutorial's stage start. The
// guided steps come with the tutorial-stage issue.
#include "platform/core/Component.h"

class scr_03_10_TutorialMain : public engine::Component {
 public:
  // isNavi: the guidance is shown (a first play of the tutorial).
  void StartTutorial(bool isNavi) {
    m_bIsStarted = true;
    m_bIsNavi = isNavi;
  }

  bool m_bIsStarted = false;
  bool m_bIsNavi = false;
};
