/*
 * Checks and records each channel command, then passes it to the concrete backend's Do method, so
 * those methods get valid channels and clamped volumes. The null backend makes no sound but tracks
 * busy, paused and position per channel, and Advance moves that state on by the time given.
 */
#include "platform/audio/Backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine::audio {

// Dropping the oldest 50000 lines shifts the rest, so an index into Calls() does not stay valid
// over a long run.
void Backend::Record(std::string line) {
  // Bounded: a long headless run must not grow without end.
  if (m_calls.size() >= 100000) m_calls.erase(m_calls.begin(), m_calls.begin() + 50000);
  m_calls.push_back(std::move(line));
}

bool Backend::Play(int channel, const std::shared_ptr<Clip>& clip, bool loop, float volume) {
  if (!ValidChannel(channel) || !clip) return false;
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Recorded before DoPlay, so a play the backend refuses still leaves a line, while a bad channel
  // or null clip leaves none. The clamped volume is written: 1.5 appears as vol=1.
  Record(fmt::format("play {} {} loop={} vol={}", channel, clip->Name(), loop ? 1 : 0, volume));
  return DoPlay(channel, clip, loop, volume);
}

void Backend::Stop(int channel) {
  if (!ValidChannel(channel)) return;
  Record(fmt::format("stop {}", channel));
  DoStop(channel);
}

void Backend::Pause(int channel) {
  if (!ValidChannel(channel)) return;
  Record(fmt::format("pause {}", channel));
  DoPause(channel);
}

void Backend::Resume(int channel) {
  if (!ValidChannel(channel)) return;
  Record(fmt::format("resume {}", channel));
  DoResume(channel);
}

void Backend::SetVolume(int channel, float volume) {
  if (!ValidChannel(channel)) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  Record(fmt::format("volume {} {}", channel, volume));
  DoSetVolume(channel, volume);
}

namespace {
class NullBackend final : public Backend {
 public:
  const char* Name() const override { return "null"; }
  bool IsBusy(int channel) const override { return ValidChannel(channel) && m_ch[size_t(channel)].busy; }
  float Position(int channel) const override { return ValidChannel(channel) ? m_ch[size_t(channel)].pos : 0.0f; }

  void Advance(float dt) override {
    for (auto& c : m_ch) {
      if (!c.busy || c.paused) continue;
      c.pos += dt;
      if (c.pos >= c.length) {
        if (!c.loop) {
          // Resetting the channel clears busy, which is how AudioUpdate learns that the clip
          // ended.
          c = Channel{};
        } else if (c.length > 0.0f) {
          while (c.pos >= c.length) c.pos -= c.length;
        }
      }
    }
  }

 protected:
  bool DoPlay(int channel, const std::shared_ptr<Clip>& clip, bool loop, float) override {
    m_ch[size_t(channel)] = Channel{true, false, loop, 0.0f, clip->Length()};
    return true;
  }
  void DoStop(int channel) override { m_ch[size_t(channel)] = Channel{}; }
  // Pausing a silent channel leaves it unpaused.
  void DoPause(int channel) override { m_ch[size_t(channel)].paused = m_ch[size_t(channel)].busy; }
  void DoResume(int channel) override { m_ch[size_t(channel)].paused = false; }
  void DoSetVolume(int, float) override {}

 private:
  // DoPlay fills these fields by position, so their order must match its initializer.
  struct Channel {
    bool busy = false;
    bool paused = false;
    bool loop = false;
    float pos = 0.0f;
    float length = 0.0f;
  };
  std::array<Channel, kChannels> m_ch{};
};
}  // namespace

std::unique_ptr<Backend> MakeNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace engine::audio
