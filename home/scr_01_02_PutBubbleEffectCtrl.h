#pragma once
// The bubble of a finished paste (on the template the paste effect places): its node goes
// on the frame its animator's first layer enters "EffectEnd".
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::anim {
class Animator;
}

class scr_01_02_PutBubbleEffectCtrl : public engine::Component {
 public:
  static constexpr const char* kEndState = "EffectEnd";
  engine::Ref<engine::anim::Animator> m_AtachAnimator;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
