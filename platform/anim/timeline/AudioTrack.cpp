/*
 * Plays at most one clip of the track at a time through a single audio source. Process picks the
 * clip under the time, finds the source again when the binding changed, and touches playback only
 * when the clip changes or the time runs backwards. The index in m_playing ties the hooks
 * together: pause, resume and teardown act only while it names a clip.
 */
#include "platform/anim/timeline/AudioTrack.h"

#include "platform/anim/timeline/Director.h"
#include "platform/audio/Clips.h"

namespace engine::timeline {

const std::shared_ptr<audio::Clip>& AudioClipAsset::Sound() {
  if (!m_Audio && !m_Path.empty()) m_Audio = audio::Clips::Load(m_Path);
  return m_Audio;
}

audio::Source* AudioMixer::SourceFor(Object* bound, Node* boundNode) {
  // The bound source, a source on the bound node (added when it has none), or one on the
  // director's own node when unbound.
  const Handle key = bound ? bound->GetHandle() : Handle{};
  Node* n = boundNode;
  audio::Source* s = bound ? dynamic_cast<audio::Source*>(bound) : nullptr;
  if (!s && !bound) {
    Director* d = MixDirector();
    n = d ? d->node() : nullptr;
  }
  if (!s && n) {
    s = n->Get<audio::Source>();
    if (!s) s = n->Add<audio::Source>().Get();
  }
  m_source = Ref<audio::Source>(s);
  m_sourceFor = key;
  return s;
}

void AudioMixer::Process(const Frame& f, Object* bound) {
  int inside = -1;
  for (size_t i = 0; i < MixClips().size(); ++i) {
    // With overlapping clips the later one in the list wins.
    if (MixClips()[i]->ContainsOpen(f.time)) inside = int(i);
  }
  // Found again only when the binding changed (or the source went).
  audio::Source* src = m_source.Get();
  if (!src || (bound ? bound->GetHandle() : Handle{}) != m_sourceFor) src = SourceFor(bound, f.boundNode);
  // A loop from 4.9 back to 0.1 can land in the same clip, which the index alone would not show.
  const bool jumpedBack = f.time < m_lastTime;
  m_lastTime = f.time;
  if (!src) return;
  if (inside < 0) {
    if (m_playing >= 0) src->Stop();
    m_playing = -1;
    return;
  }
  if (inside == m_playing && !jumpedBack) return;
  AudioClipAsset* c = MixClips()[size_t(inside)];
  src->SetClip(c->Sound());
  src->SetLoop(c->m_Loop);
  src->SetVolume(c->m_Volume);
  src->Play();
  m_playing = inside;
}

void AudioMixer::OnPause(Director&) {
  // m_playing stays set, so OnPlay knows there is a sound to resume.
  if (audio::Source* s = m_source.Get(); s && m_playing >= 0) s->Pause();
}

void AudioMixer::OnPlay(Director&) {
  if (audio::Source* s = m_source.Get(); s && m_playing >= 0) s->Resume();
}

void AudioMixer::OnTeardown(Director&) {
  if (audio::Source* s = m_source.Get(); s && m_playing >= 0) s->Stop();
  m_playing = -1;
}

}  // namespace engine::timeline
