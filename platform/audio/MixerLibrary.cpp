/*
 * Loads SDL2_mixer at run time and hands out one shared table of its functions. Library and table
 * are function statics, so the work is done on the first call only.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace engine::audio {

const MixerLibrary* Mixer(std::string& error) {
  static SharedLibrary lib("libSDL2_mixer-2.0.so.0");
  static const MixerLibrary api = [] {
    MixerLibrary m;
    lib.Resolve(m.OpenAudio, "Mix_OpenAudio");
    lib.Resolve(m.CloseAudio, "Mix_CloseAudio");
    lib.Resolve(m.Init, "Mix_Init");
    lib.Resolve(m.Quit, "Mix_Quit");
    lib.Resolve(m.AllocateChannels, "Mix_AllocateChannels");
    lib.Resolve(m.LoadWAV_RW, "Mix_LoadWAV_RW");
    lib.Resolve(m.FreeChunk, "Mix_FreeChunk");
    lib.Resolve(m.PlayChannelTimed, "Mix_PlayChannelTimed");
    lib.Resolve(m.HaltChannel, "Mix_HaltChannel");
    lib.Resolve(m.Pause, "Mix_Pause");
    lib.Resolve(m.Resume, "Mix_Resume");
    lib.Resolve(m.Volume, "Mix_Volume");
    lib.Resolve(m.Playing, "Mix_Playing");
    lib.Resolve(m.GetChunk, "Mix_GetChunk");
    return m;
  }();
  // Checked on each call, not just the first, so every caller gets the reason in its own error
  // string.
  if (!lib.Ok()) {
    error = lib.Error();
    return nullptr;
  }
  return &api;
}

}  // namespace engine::audio
