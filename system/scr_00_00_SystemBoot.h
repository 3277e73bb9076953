#pragma once
// The boot scene's first step: engine settings, the common shaders, the system scene
// pack, analytics. The boot camera goes once the system scene is active.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::render {
class Camera;
}

class scr_00_00_SystemBoot : public engine::Component {
 public:
  engine::Ref<engine::render::Camera> m_Camera;

 protected:
  void OnStart() override;
};
