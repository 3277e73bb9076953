#pragma once
// The field's audio-clip cache ("mng_AudioClip" beside the hub), the audio-clip loaders
// of stage scenes and the sound descriptions of stage objects. Loading clips from the
// field's packages comes with the audio-cache issue.
#include <memory>

#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/core/Component.h"

namespace engine::audio {
class Clip;
}

class scr_03_00_FieldAudioClipManager : public scr_03_00_FieldAssetManager {};

// A stage object's loader; stepped by its stage manager each frame.
class scr_03_00_FieldAudioClipLoader : public engine::Component {
 public:
  virtual void CallUpdate() {}
};

// One field sound of a stage object.
class scr_03_00_FieldAudioClipData : public engine::Component {
 public:
  std::shared_ptr<engine::audio::Clip> AudioClipData;
  bool UseAudioMixer = true;
};
