// Animators under a node to speed 0 and back to 1.
#include "field/interaction/FieldAnimatorPause.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

namespace fieldinteraction {

void PauseAnimators(engine::Node* root, AnimatorList& paused) {
  if (!root) return;
  for (engine::anim::Animator* a : root->FindAllInSubtree<engine::anim::Animator>()) {
    paused.emplace_back(a);
    a->SetSpeed(0.0f);
  }
}

void ReleaseAnimators(const AnimatorList& paused) {
  for (const auto& a : paused) {
    if (engine::anim::Animator* an = a.Get()) an->SetSpeed(1.0f);
  }
}

}  // namespace fieldinteraction
