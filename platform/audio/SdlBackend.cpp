// SDL2_mixer output: one mixer channel per playing source, chunks decoded once per clip.
#include <SDL2/SDL.h>

#include <dlfcn.h>

#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/audio/Backend.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

namespace engine::audio {
namespace {

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const MixerLibrary& mix) : m_mix(mix) {}
  ~SdlBackend() override {
    m_mix.HaltChannel(-1);
    for (auto& [id, e] : m_chunks) m_mix.FreeChunk(e.chunk);
    m_mix.CloseAudio();
    m_mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* Name() const override { return "sdl"; }
  bool IsBusy(int channel) const override { return ValidChannel(channel) && m_mix.Playing(channel) != 0; }

  void Advance(float) override {
    // Chunks of clips nobody holds any more are freed once no channel plays them.
    for (auto it = m_chunks.begin(); it != m_chunks.end();) {
      if (it->second.clip.expired() && !InUse(it->second.chunk)) {
        m_mix.FreeChunk(it->second.chunk);
        it = m_chunks.erase(it);
      } else {
        ++it;
      }
    }
  }

 protected:
  bool DoPlay(int channel, const std::shared_ptr<Clip>& clip, bool loop, float volume) override {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return false;
    m_mix.HaltChannel(channel);
    m_mix.Volume(channel, ToMixer(volume));
    if (m_mix.PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
      Log::Warning("Audio: cannot play {}: {}", clip->Name(), Mix_GetError());
      return false;
    }
    return true;
  }
  void DoStop(int channel) override { m_mix.HaltChannel(channel); }
  void DoPause(int channel) override { m_mix.Pause(channel); }
  void DoResume(int channel) override { m_mix.Resume(channel); }
  void DoSetVolume(int channel, float volume) override { m_mix.Volume(channel, ToMixer(volume)); }

 private:
  struct Entry {
    std::weak_ptr<Clip> clip;
    Mix_Chunk* chunk;
  };
  static int ToMixer(float v) { return int(std::lround(v * float(MIX_MAX_VOLUME))); }

  bool InUse(Mix_Chunk* chunk) const {
    for (int c = 0; c < kChannels; ++c) {
      if (m_mix.Playing(c) && m_mix.GetChunk(c) == chunk) return true;
    }
    return false;
  }

  Mix_Chunk* ChunkOf(const std::shared_ptr<Clip>& clip) {
    if (auto it = m_chunks.find(clip->Id()); it != m_chunks.end() && !it->second.clip.expired()) {
      return it->second.chunk;
    }
    const auto& bytes = clip->Encoded();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? m_mix.LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      Log::Warning("Audio: cannot decode {}: {}", clip->Name(), Mix_GetError());
      return nullptr;
    }
    if (auto it = m_chunks.find(clip->Id()); it != m_chunks.end()) {
      if (!InUse(it->second.chunk)) m_mix.FreeChunk(it->second.chunk);
      m_chunks.erase(it);
    }
    m_chunks.emplace(clip->Id(), Entry{clip, chunk});
    return chunk;
  }

  const MixerLibrary& m_mix;
  std::unordered_map<uint64_t, Entry> m_chunks;
};

}  // namespace

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib prints its own error lines to stderr while SDL probes for a card; the one
// warning below says all a player needs. SDL loads the library itself, so it is reached
// through the loader (the same instance SDL gets), and left alone where it is absent.
void QuietAlsa() {
  static const bool done = [] {
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set) set(&IgnoreAlsaMessage);
    return true;  // the library stays loaded, so the handler stays valid
  }();
  (void)done;
}

std::unique_ptr<Backend> NoDevice(const std::string& reason) {
  Log::Warning("Audio: no sound device ({}); the game goes on without sound", reason);
  return nullptr;
}

}  // namespace

std::unique_ptr<Backend> OpenDeviceBackend(const char* driver) {
  std::string missing;
  const MixerLibrary* mix = Mixer(missing);
  if (!mix) {
    Log::Error("Audio: {}; the game goes on without sound", missing);
    return nullptr;
  }
  if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return NoDevice(SDL_GetError());
  if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return NoDevice(reason);
  }
  mix->Init(MIX_INIT_OGG);
  mix->AllocateChannels(Backend::kChannels);
  return std::make_unique<SdlBackend>(*mix);
}

}  // namespace engine::audio
