#pragma once
// One tap marker of the character's pool: played where a move goes, ready again once
// its animator is back in "Idle".
#include "platform/core/Component.h"

namespace engine::anim {
class Animator;
}

class scr_03_92_FieldCharaMoveTargetCtrl : public engine::Component {
 public:
  enum class eSTATE : int { READY = 0, PLAYING = 1 };
  static constexpr int ANIMATOR_BASE_LAYER_IDX = 0;

  // PLAYING, and the animator's trigger "triEnable".
  void ReqPlay();
  void ReqPause();
  void ReqReleasePause();

  eSTATE m_eState = eSTATE::READY;  // PLAYING only through ReqPlay (it wakes the hook)
  engine::anim::Animator* m_pAnimator = nullptr;  // looked up at the first play

 protected:
  // READY on the first frame the animator is in "Idle" outside a transition; paused
  // while READY.
  void OnFrame() override;
};
