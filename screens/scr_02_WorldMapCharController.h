#pragma once
// The world map's character only stands: it takes the walking clip's footstep events
// so that they find a receiver, and does nothing with them.
#include <string>

#include "platform/anim/Events.h"
#include "platform/core/Component.h"

class scr_02_WorldMapCharController : public engine::Component {
 public:
  void OnFootStep(const std::string& /*name*/) {}

 protected:
  void OnCreate() override { engine::anim::OnEvent(this, "OnFootStep", &scr_02_WorldMapCharController::OnFootStep); }
};
