/*
 * Plays a clip through a channel borrowed from the AudioSystem. Play acquires the channel and
 * starts the output, Pause and Resume keep it, and Stop gives it back. Ended is the common reset
 * to the stopped state, in which m_channel is -1. Deactivation and destruction both go through
 * Stop, so a source does not keep its channel past either.
 */
#include "platform/audio/Source.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace engine::audio {

// State, channel and applied volume are left to their default initialisers, so two sources never
// claim one channel. Clip and mixer group are shared with the original.
Source::Source(const Source& o)
    : Component(o),
      m_clip(o.m_clip),
      m_output(o.m_output),
      m_loop(o.m_loop),
      m_playOnEnable(o.m_playOnEnable),
      m_volume(o.m_volume),
      m_spatialBlend(o.m_spatialBlend),
      m_minDistance(o.m_minDistance),
      m_maxDistance(o.m_maxDistance) {}

void Source::SetVolume(float v) { m_volume = std::clamp(v, 0.0f, 1.0f); }
void Source::SetSpatialBlend(float b) { m_spatialBlend = std::clamp(b, 0.0f, 1.0f); }
void Source::SetMinDistance(float d) { m_minDistance = std::max(0.0f, d); }
void Source::SetMaxDistance(float d) { m_maxDistance = std::max(0.0f, d); }

void Source::Play() {
  if (!IsEnabledInTree()) {
    Log::Warning("Audio: Play on the source of '{}' does nothing: it is disabled or its node is inactive",
                 node() ? node()->Name() : std::string("(destroyed)"));
    return;
  }
  if (!m_clip) return;
  AudioSystem* sys = AudioSystem::Find();
  if (!sys) return;
  // A source that is playing or paused restarts on the channel it already holds.
  if (m_channel < 0) m_channel = sys->Acquire(this);
  if (m_channel < 0) {
    Log::Warning("Audio: every channel is busy; '{}' is not played", m_clip->Name());
    return;
  }
  m_applied = sys->EffectiveVolume(*this);
  if (!sys->Output().Play(m_channel, m_clip, m_loop, m_applied)) {
    // The channel number must be handed back before Ended overwrites it with -1.
    sys->Release(m_channel);
    Ended();
    return;
  }
  m_state = State::Playing;
}

void Source::Stop() {
  if (m_channel >= 0) {
    if (AudioSystem* sys = AudioSystem::Find()) {
      // Silenced before it is released, so the next owner does not get a channel that still
      // sounds. With no channel held, Stop only resets the state.
      sys->Output().Stop(m_channel);
      sys->Release(m_channel);
    }
  }
  Ended();
}

void Source::Pause() {
  if (m_state != State::Playing) return;
  if (AudioSystem* sys = AudioSystem::Find()) sys->Output().Pause(m_channel);
  m_state = State::Paused;
}

void Source::Resume() {
  if (m_state != State::Paused) return;
  if (AudioSystem* sys = AudioSystem::Find()) sys->Output().Resume(m_channel);
  m_state = State::Playing;
}

float Source::Time() const {
  if (m_channel < 0) return 0.0f;
  AudioSystem* sys = AudioSystem::Find();
  return sys ? sys->Output().Position(m_channel) : 0.0f;
}

void Source::Ended() {
  m_state = State::Stopped;
  m_channel = -1;
  m_applied = -1.0f;
}

void Source::OnActivate() {
  if (m_playOnEnable) Play();
}

void Source::OnDeactivate() { Stop(); }
void Source::OnDestroyed() { Stop(); }

}  // namespace engine::audio
