#pragma once
// Audio track: a clip sounds through a source on the bound node (the director's own node
// when unbound, given a source if it has none) while the time is inside it ([s, e)); it
// stops when the time leaves, pauses with the director and restarts when the time jumps
// back into it.
#include <memory>
#include <string>

#include "platform/anim/timeline/Track.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Source.h"

namespace engine::timeline {

class AudioClipAsset : public ClipAsset {
 public:
  std::string m_Path;                  // loaded on first use
  std::shared_ptr<audio::Clip> m_Audio;
  float m_Volume = 1.0f;
  bool m_Loop = false;
  const std::shared_ptr<audio::Clip>& Sound();
};

class AudioMixer : public Mixer<AudioClipAsset> {
 public:
  void Process(const Frame& f, Object* bound) override;
  void OnPause(Director& d) override;
  void OnPlay(Director& d) override;
  void OnTeardown(Director& d) override;

 private:
  audio::Source* SourceFor(Object* bound, Node* boundNode);
  Ref<audio::Source> m_source;
  Handle m_sourceFor;  // the bound object m_source was found for
  int m_playing = -1;
  double m_lastTime = 0.0;
};

class AudioTrack : public TrackBase<AudioClipAsset, AudioMixer> {};

}  // namespace engine::timeline
