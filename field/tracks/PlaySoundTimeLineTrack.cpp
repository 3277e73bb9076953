/*
 * Routes a fired clip's audio to the sound manager by the clip's type; without audio or a manager
 * the clip does nothing.
 */
#include "field/tracks/PlaySoundTimeLineTrack.h"

#include "framework/zorvUtilSoundManager.h"

void PlaySoundTimeLineTrackMixerBehaviour::Fire(const PlaySoundTimeLineTrackClip&, const Behaviour& beh,
                                                engine::timeline::Director&) {
  using Sound = zorvUtil::SoundManager;
  Sound* sound = Sound::Instance();
  if (!beh.m_pAudioClip || !sound) return;
  switch (beh.m_eType) {
    case Behaviour::eTYPE::SE:
      sound->PlaySE(beh.m_pAudioClip, 0.0f, nullptr, false);
      break;
    case Behaviour::eTYPE::BGM_02:
      sound->StopBGM(0.0f, Sound::eBGM_LIST::BGM02);
      sound->PlayBGM(beh.m_pAudioClip, Sound::eBGM_LIST::BGM02, 0.0f, beh.m_bLoop);
      break;
    case Behaviour::eTYPE::BGM_01:
      // Loops whatever m_bLoop says; only the BGM_02 case reads that flag.
      sound->PlayBGM(beh.m_pAudioClip, Sound::eBGM_LIST::BGM01, 0.0f, true);
      break;
  }
}
