#pragma once
// Per-engine audio: the output backend, channel ownership, master volume, mixer groups.
// Real time: the time scale never slows or pauses sound.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/Backend.h"
#include "platform/audio/MixerGroup.h"
#include "platform/audio/Source.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace engine::audio {

class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The current engine's system (created on first use); Find gives null without an engine.
  static AudioSystem& Get();
  static AudioSystem* Find();

  Backend& Output() { return *m_backend; }
  // Replaces the output; sources that were sounding are stopped.
  void UseBackend(std::unique_ptr<Backend> backend);
  // SDL2_mixer; keeps the null backend (and warns) when no device opens.
  bool OpenDevice(const char* driver = nullptr);

  // Master volume of the listener, 0..1.
  float ListenerVolume() const { return m_master; }
  void SetListenerVolume(float v);

  // Groups by name; the parent must exist already (none: a top group).
  std::shared_ptr<MixerGroup> DefineGroup(std::string_view name, std::string_view parent = {});
  std::shared_ptr<MixerGroup> FindGroup(std::string_view name) const;

  int BusyChannels() const;
  float EffectiveVolume(const Source& s) const;

  int SystemOrder() const override { return 50; }
  void AudioUpdate(float unscaledDt) override;

 private:
  friend class Source;
  int Acquire(Source* s);
  void Release(int channel);

  std::unique_ptr<Backend> m_backend;
  std::array<Ref<Source>, Backend::kChannels> m_owners{};
  std::vector<std::shared_ptr<MixerGroup>> m_groups;
  float m_master = 1.0f;
};

// Shorthands on the current engine's audio.
struct Audio {
  static void SetListenerVolume(float v) { AudioSystem::Get().SetListenerVolume(v); }
  static float ListenerVolume() { return AudioSystem::Get().ListenerVolume(); }
  static Backend& Output() { return AudioSystem::Get().Output(); }
};

}  // namespace engine::audio
