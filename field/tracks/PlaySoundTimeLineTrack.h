#pragma once
// Plays music or an effect through the sound manager when the time enters a clip.
// BGM_02 restarts its channel; BGM_01 leaves music already playing there alone.
#include <memory>

#include "field/tracks/tlt_TrackKindBase.h"

namespace engine::audio {
class Clip;
}

class PlaySoundTimeLineTrackBehaviour : public engine::timeline::BehaviourBase {
 public:
  enum class eTYPE : int { BGM_01 = 0, BGM_02 = 1, SE = 2 };
  std::shared_ptr<engine::audio::Clip> m_pAudioClip;
  eTYPE m_eType = eTYPE::SE;
  bool m_bLoop = false;
};
class PlaySoundTimeLineTrackClip : public tlt_ClipBase<PlaySoundTimeLineTrackBehaviour> {};
class PlaySoundTimeLineTrackMixerBehaviour
    : public tlt_FireMixerBase<PlaySoundTimeLineTrackClip, tltrack::NoBinding, tltrack::Window::Closed> {
 protected:
  void Fire(const PlaySoundTimeLineTrackClip&, const Behaviour&, engine::timeline::Director&) override;
};
class PlaySoundTimeLineTrackTrack
    : public tlt_TrackBase<PlaySoundTimeLineTrackClip, PlaySoundTimeLineTrackMixerBehaviour> {};
