#pragma once
// One audio source with a linear volume fade. The sound manager hands these out; a
// caller may keep one and act on it directly, sharing it with the manager.
#include <memory>

#include "platform/core/Object.h"

namespace engine::audio {
class Clip;
class MixerGroup;
class Source;
}  // namespace engine::audio

namespace zorvUtil {

class SoundPlayer {
 public:
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;
  using GroupPtr = std::shared_ptr<engine::audio::MixerGroup>;

  // May read as missing once the source's node is destroyed.
  engine::Ref<engine::audio::Source> m_Source;
  float m_FadeTime = 0.0f;      // length of the running fade, seconds
  float m_FadeStartVol = 0.0f;
  float m_NowTime = 0.0f;       // seconds left of the running fade; 0: none runs
  float m_Volume = 1.0f;        // the player's current volume
  float m_FadeTargettVol = 0.0f;
  bool m_IsFadeOutStop = false; // stop the source when a fade ends at or below 0

  void Initialize(engine::audio::Source* source);
  // Puts clip and loop flag on the source, then plays as Play(fadeinTime).
  void Play(const ClipPtr& clip, bool isLoop, float fadeinTime);
  // Restarts the source with its present clip, fading in from 0 when fadeinTime > 0.
  void Play(float fadeinTime);
  // Above 0: fades to 0 and stops at the end. Otherwise stops at once and clears the clip.
  void Stop(float fadeoutTime);
  // Above 0: fades to the volume. Otherwise sets it at once.
  void SetVolume(float vol, float changeTime);
  // A fade from the current volume; 0 seconds or less applies the end at once.
  void MoveVolume(float vol, float time, bool isStop);
  bool IsPlay() const;
  void Pause();
  void Resume();
  void SetAudioMixerGroup(const GroupPtr& group);
  // One fade step over the frame's delta time.
  void StepFade();
  void StepFade(float deltaTime);

 private:
  void ApplyVolume(float vol);
};

}  // namespace zorvUtil
