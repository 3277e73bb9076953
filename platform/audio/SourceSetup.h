/*
 * Adds a Source to a node under construction and fills in its clip and playback settings from one
 * small value.
 */
#pragma once
// Scene-builder shortcut: n.With(audio::SourceSetup{"Sounds/snd_bgm", true, 0.8f}).
#include <string>

#include "platform/audio/Clips.h"
#include "platform/audio/Source.h"
#include "platform/scene/SceneBuilder.h"

namespace engine::audio {

struct SourceSetup {
  std::string clipPath;  // empty: no clip yet
  bool loop = false;
  float volume = 1.0f;
  bool playOnEnable = false;
  void operator()(NodeBuilder& n) const {
    if (Source* s = n.Add<Source>().Get()) {
      if (!clipPath.empty()) s->SetClip(Clips::Load(clipPath));
      s->SetLoop(loop);
      // SetVolume clamps, so 1.5 here is stored as 1.0.
      s->SetVolume(volume);
      s->SetPlayOnEnable(playOnEnable);
    }
  }
};

}  // namespace engine::audio
