/*
 * Plays one audio source and moves its volume along a countdown fade. Play, Stop and SetVolume act
 * at once or start a fade through MoveVolume; StepFade must then be called each frame to move the
 * volume and, after a fade-out, stop the source. A new fade replaces the running one and starts
 * from m_Volume, the level they all share.
 */
#include "framework/zorvUtilSoundPlayer.h"

#include "platform/audio/Source.h"
#include "platform/core/Engine.h"

namespace zorvUtil {

void SoundPlayer::Initialize(engine::audio::Source* source) {
  m_Source = source;
  m_Volume = 1.0f;
}

void SoundPlayer::ApplyVolume(float vol) {
  if (engine::audio::Source* s = m_Source.Get()) s->SetVolume(vol);
  // Kept even when the source is gone, so a fade still runs to its end.
  m_Volume = vol;
}

void SoundPlayer::Play(const ClipPtr& clip, bool isLoop, float fadeinTime) {
  engine::audio::Source* s = m_Source.Get();
  if (!s) return;
  s->SetClip(clip);
  s->SetLoop(isLoop);
  Play(fadeinTime);
}

void SoundPlayer::Play(float fadeinTime) {
  engine::audio::Source* s = m_Source.Get();
  if (!s) return;
  // Ends a fade still running; a leftover fade-out would otherwise stop the sound just restarted.
  m_NowTime = 0.0f;
  s->Stop();
  if (fadeinTime > 0.0f) {
    // The target is saved first because ApplyVolume(0) overwrites m_Volume, from which MoveVolume
    // then starts the fade.
    const float vol = m_Volume;
    ApplyVolume(0.0f);
    MoveVolume(vol, fadeinTime, false);
  } else {
    s->SetVolume(m_Volume);
  }
  s->Play();
}

void SoundPlayer::Stop(float fadeoutTime) {
  if (fadeoutTime > 0.0f) {
    MoveVolume(0.0f, fadeoutTime, true);
    return;
  }
  if (engine::audio::Source* s = m_Source.Get()) {
    s->Stop();
    s->SetClip(nullptr);
  }
}

void SoundPlayer::SetVolume(float vol, float changeTime) {
  if (changeTime > 0.0f) {
    MoveVolume(vol, changeTime, false);
  } else {
    ApplyVolume(vol);
  }
}

void SoundPlayer::MoveVolume(float vol, float time, bool isStop) {
  m_FadeStartVol = m_Volume;
  m_FadeTargettVol = vol;
  m_FadeTime = time;
  m_IsFadeOutStop = isStop;
  if (time > 0.0f) {
    m_NowTime = time;
    return;
  }
  m_NowTime = 0.0f;
  ApplyVolume(vol);
  if (vol <= 0.0f && isStop) Stop(0.0f);
}

bool SoundPlayer::IsPlay() const {
  const engine::audio::Source* s = m_Source.Get();
  return s && s->IsPlaying();
}

void SoundPlayer::Pause() {
  if (engine::audio::Source* s = m_Source.Get()) s->Pause();
}

void SoundPlayer::Resume() {
  if (engine::audio::Source* s = m_Source.Get()) s->Resume();
}

void SoundPlayer::SetAudioMixerGroup(const GroupPtr& group) {
  if (engine::audio::Source* s = m_Source.Get()) s->SetOutput(group);
}

void SoundPlayer::StepFade() {
  // Without a current engine the step is 0 seconds, and a running fade holds its level.
  StepFade(engine::Engine::HasCurrent() ? engine::Engine::Current().Time().delta : 0.0f);
}

void SoundPlayer::StepFade(float deltaTime) {
  if (m_NowTime <= 0.0f) return;
  m_NowTime -= deltaTime;
  // A fade that lands exactly on 0 has ended too; otherwise a fade-out would never stop.
  if (m_NowTime <= 0.0f || m_FadeTime <= 0.0f) {
    m_NowTime = 0.0f;
    m_Volume = m_FadeTargettVol;
    if (m_FadeTargettVol <= 0.0f && m_IsFadeOutStop) Stop(0.0f);
  }
  // start + (target - start) can miss the target by a rounding step: the end is exact.
  if (m_NowTime <= 0.0f) {
    ApplyVolume(m_FadeTargettVol);
    return;
  }
  // Fading from 0 to 1 over 2 s with 0.5 s left gives 1 - 0.5 / 2 = 0.75.
  ApplyVolume(m_FadeStartVol + (m_FadeTargettVol - m_FadeStartVol) * (1.0f - m_NowTime / m_FadeTime));
}

}  // namespace zorvUtil
