#pragma once
// Keeps a sprite facing the main camera, turning about the vertical axis only.
#include "platform/core/Component.h"

class zorvSpriteBillbboard : public engine::Component {
 protected:
  void OnFrame() override;
};
