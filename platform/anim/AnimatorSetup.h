/*
 * Asks the node builder for an Animator and, if it gets one, sets its update mode before loading
 * and assigning the controller; an empty path skips the load.
 */
#pragma once
// Scene-builder shortcut: n.With(anim::AnimatorSetup("Models/Animators/hero")).
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/scene/SceneBuilder.h"

namespace engine::anim {

struct AnimatorSetup {
  std::string controllerPath;
  UpdateMode mode = UpdateMode::Scaled;
  void operator()(NodeBuilder& n) const {
    if (Animator* a = n.Add<Animator>().Get()) {
      a->SetMode(mode);
      if (!controllerPath.empty()) a->SetController(Controllers::Load(controllerPath));
    }
  }
};

}  // namespace engine::anim
