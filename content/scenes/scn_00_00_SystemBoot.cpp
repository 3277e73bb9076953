// The boot scene: the first scene the application opens.
#include "content/scenes/Scenes.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {

void RegisterBootScene() {
  engine::Content::Scene("scn_00_00_SystemBoot", [](engine::SceneBuilder& b) { b.Root("SystemBoot"); });
  engine::Content::SetBootScene("scn_00_00_SystemBoot");
}

}  // namespace content
