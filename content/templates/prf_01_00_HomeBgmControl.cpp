// The home-music holder of the common resources, with its environment loop.
#include "content/scenes/Scenes.h"
#include "home/scr_01_00_HomeBgmControl.h"
#include "platform/audio/Clips.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace content {

inline constexpr const char* kHomeEnvClip = "Sounds/snd_01_00_Env_00_Home";

void RegisterHomeBgmTemplate() {
  engine::Content::Template(kHomeBgmTemplate, [](engine::TemplateBuilder& t) {
    t.Root().Add<scr_01_00_HomeBgmControl>(
        [](scr_01_00_HomeBgmControl& c) { c.m_Env = engine::audio::Clips::Load(kHomeEnvClip); });
  });
}

}  // namespace content
