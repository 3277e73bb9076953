#pragma once
// The sound output: numbered channels, one per playing source. Every call is recorded
// in the same words whatever the backend, so a headless run can be compared with a
// device run. The null backend runs the channel state machine in unscaled time.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Clip.h"

namespace engine::audio {

class Backend {
 public:
  static constexpr int kChannels = 128;

  virtual ~Backend() = default;
  virtual const char* Name() const = 0;
  int ChannelCount() const { return kChannels; }

  // Starts the clip from its beginning on the channel; false when it cannot sound.
  bool Play(int channel, const std::shared_ptr<Clip>& clip, bool loop, float volume);
  void Stop(int channel);
  void Pause(int channel);
  void Resume(int channel);
  void SetVolume(int channel, float volume);  // 0..1
  // Playing or paused, not yet run out or stopped.
  virtual bool IsBusy(int channel) const = 0;
  // Channel time in seconds since its play (null backend; the device reports 0).
  virtual float Position(int /*channel*/) const { return 0.0f; }
  // Real time passes (phase 12).
  virtual void Advance(float /*unscaledDt*/) {}

  // "play 3 Sounds/bgm loop=1 vol=0.5", "volume 3 0.25", "pause 3", "resume 3", "stop 3".
  const std::vector<std::string>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }

 protected:
  virtual bool DoPlay(int channel, const std::shared_ptr<Clip>& clip, bool loop, float volume) = 0;
  virtual void DoStop(int channel) = 0;
  virtual void DoPause(int channel) = 0;
  virtual void DoResume(int channel) = 0;
  virtual void DoSetVolume(int channel, float volume) = 0;
  static bool ValidChannel(int channel) { return channel >= 0 && channel < kChannels; }

 private:
  void Record(std::string line);
  std::vector<std::string> m_calls;
};

std::unique_ptr<Backend> MakeNullBackend();
// SDL2_mixer on the given SDL audio driver (null: SDL's choice); null when the device
// cannot be opened.
std::unique_ptr<Backend> OpenDeviceBackend(const char* driver = nullptr);

}  // namespace engine::audio
