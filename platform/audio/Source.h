#pragma once
// A sound source on a node: music and effects alike. One backend channel while it plays
// or is paused. Play on a disabled source or an inactive node does nothing and warns.
#include <memory>

#include "platform/audio/Clip.h"
#include "platform/audio/MixerGroup.h"
#include "platform/core/Component.h"

namespace engine::audio {

class Source : public Component {
 public:
  Source() = default;
  Source(const Source& o);  // a copy keeps the settings, not the playback
  Source& operator=(const Source&) = delete;

  const std::shared_ptr<Clip>& GetClip() const { return m_clip; }
  void SetClip(std::shared_ptr<Clip> c) { m_clip = std::move(c); }
  bool Loop() const { return m_loop; }
  void SetLoop(bool on) { m_loop = on; }
  float Volume() const { return m_volume; }
  void SetVolume(float v);  // 0..1, applied in the next audio update
  bool PlayOnEnable() const { return m_playOnEnable; }
  void SetPlayOnEnable(bool on) { m_playOnEnable = on; }
  // None: the default output.
  const std::shared_ptr<MixerGroup>& Output() const { return m_output; }
  void SetOutput(std::shared_ptr<MixerGroup> g) { m_output = std::move(g); }
  // 0 = plain stereo, 1 = fully attenuated by distance to the listener.
  float SpatialBlend() const { return m_spatialBlend; }
  void SetSpatialBlend(float b);
  float MinDistance() const { return m_minDistance; }
  void SetMinDistance(float d);
  float MaxDistance() const { return m_maxDistance; }
  void SetMaxDistance(float d);

  void Play();  // from the start, also when already playing
  void Stop();
  void Pause();
  void Resume();
  // True from Play until a non-looping clip has run out; false while paused or stopped.
  bool IsPlaying() const { return m_state == State::Playing; }
  bool IsPaused() const { return m_state == State::Paused; }
  int Channel() const { return m_channel; }
  // Seconds since Play as the output knows it (headless: exact unscaled time).
  float Time() const;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };
  void Ended();  // the output ran out or the source was taken off its channel

  std::shared_ptr<Clip> m_clip;
  std::shared_ptr<MixerGroup> m_output;
  bool m_loop = false;
  bool m_playOnEnable = false;
  float m_volume = 1.0f;
  float m_spatialBlend = 0.0f;
  float m_minDistance = 1.0f;
  float m_maxDistance = 500.0f;

  State m_state = State::Stopped;
  int m_channel = -1;
  float m_applied = -1.0f;  // effective volume last sent to the output
};

// Only the first enabled listener hears; its node's position drives distance roll-off.
class Listener : public Component {};

}  // namespace engine::audio
