#pragma once
// The field's animator pause, shared by the stage manager, the HUD and the treasure-box
// manager: every animator on an active object under a node to speed 0 (remembered),
// and back to speed 1 on release, whatever speed it ran at before.
#include <vector>

#include "platform/core/Object.h"

namespace engine {
class Node;
namespace anim {
class Animator;
}
}  // namespace engine

namespace fieldinteraction {

using AnimatorList = std::vector<engine::Ref<engine::anim::Animator>>;

// Appends the paused animators to `paused`.
void PauseAnimators(engine::Node* root, AnimatorList& paused);
void ReleaseAnimators(const AnimatorList& paused);

}  // namespace fieldinteraction
