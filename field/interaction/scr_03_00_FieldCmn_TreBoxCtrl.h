#pragma once
// The treasure box of a stage scene and the treasure-box manager (scene
// "scn_03_00_TreBox"). The box's sequences and the manager's presentation come with the
// treasure-box issue; the manager's pause pair is here.
#include "field/interaction/FieldAnimatorPause.h"
#include "platform/core/Component.h"

class scr_03_00_FieldCmn_TreBoxCtrl : public engine::Component {};

class scr_03_00_FieldCmn_TreBoxMngCtrl : public engine::Component {
 public:
  // Its animators to speed 0; the release sets them to speed 1.
  virtual void ReqPause();
  virtual void ReqReleasePause();

 protected:
  fieldinteraction::AnimatorList m_lstPauseAnimators;
};
