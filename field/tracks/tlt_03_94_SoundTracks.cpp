/*
 * Plays sounds and ramps the music volume from timeline clips, mostly through the field hub's
 * sound control. The effect mixer keeps the hub it finds, while the event mixer looks it up at
 * each firing and uses the general sound manager when there is none. The volume mixer works on
 * every frame, keeping one state per clip and a hub reference shared by its clips.
 */
#include "field/tracks/tlt_03_94_SoundTracks.h"

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/core/Find.h"

namespace tl = engine::timeline;

namespace {
scr_03_91_FieldManagerCtrl* LiveHub() { return engine::FindFirst<scr_03_91_FieldManagerCtrl>(); }
}  // namespace

bool tlt_03_94_ReqPlaySEMixerBehaviour::BeginFrame(const tl::Frame&) {
  // The search repeats on each frame until a hub exists, so a hub that appears late is still
  // picked up.
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = LiveHub();
  return bool(m_pFieldMngCtrl);
}

void tlt_03_94_ReqPlaySEMixerBehaviour::Fire(const tlt_03_94_ReqPlaySEClip&, const Behaviour&, tl::Director&) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->SoundMngCtrl && m_TrackBinding->AudioClipData) hub->SoundMngCtrl->PlaySE(m_TrackBinding, false);
}

void tlt_03_94_ReqPlayEventSoundMixerBehaviour::Process(const tl::Frame& f, engine::Object* bound) {
  // The binding is set here and FireClips runs even when it is null, which lets a clip's own sound
  // play on an unbound track.
  m_TrackBinding = tl::BoundAs<scr_03_00_FieldAudioClipData>(bound);
  FireClips(f);
}

void tlt_03_94_ReqPlayEventSoundMixerBehaviour::Fire(const tlt_03_94_ReqPlayEventSoundClip& clip,
                                                     const Behaviour& beh, tl::Director&) {
  using Type = Behaviour::eTYPE;
  // Bound data takes precedence even when its clip is empty; nothing plays then, and the
  // template's sound is not tried.
  const std::shared_ptr<engine::audio::Clip>& sound = m_TrackBinding ? m_TrackBinding->AudioClipData : beh.m_pAudioClip;
  if (!sound) return;
  if (scr_03_91_FieldManagerCtrl* hub = LiveHub()) {
    // A hub without a sound control means silence, not a switch to the sound manager.
    if (!hub->SoundMngCtrl) return;
    if (beh.m_eType == Type::SE) {
      hub->SoundMngCtrl->PlaySE(sound, false, false);
    } else {
      hub->SoundMngCtrl->PlayBGM(sound);
    }
    return;
  }
  using Sound = zorvUtil::SoundManager;
  Sound* sm = Sound::Instance();
  if (!sm) return;
  if (beh.m_eType == Type::SE) {
    sm->PlaySE(sound, 0.0f, nullptr,
               clip.m_eDuplicatePlayback == tlt_03_94_ReqPlayEventSoundClip::eDUPLICATE::unpossible);
  } else {
    sm->PlayBGM(sound, Sound::eBGM_LIST::BGM02, 0.0f, true, nullptr);
  }
}

void tlt_03_94_ReqSetBGMVolMixerBehaviour::Process(const tl::Frame&, engine::Object*) {
  tl::Director* d = MixDirector();
  if (!d) return;
  const scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  // Without game data the option counts as 1, leaving the clip's percentages unscaled.
  const float option = owner ? owner->_GetParam_LocalOptionSoundBGMValue() : 1.0f;
  const auto& clips = MixClips();
  for (size_t i = 0; i < clips.size(); ++i) {
    if (m_aryStates.size() <= i) m_aryStates.push_back(0);
    const tlt_03_94_ReqSetBGMVolClip& clip = *clips[i];
    const tlt_03_94_ReqSetBGMVolBehaviour& beh = clip.Template();
    const float startVol = static_cast<float>(beh.StartVol) * option;
    const float endVol = static_cast<float>(beh.EndVol) * option;
    const double t = d->Time();
    scr_03_91_FieldManagerCtrl* hub = m_pFieldManageCtrl.Get();
    scr_03_91_FieldSoundMngCtrl* snd = hub ? hub->SoundMngCtrl.get() : nullptr;
    if (clip.ContainsOpen(t)) {
      // The first frame inside the clip only finds the hub and stores the delta; the volume is
      // first set on the next one.
      if (m_aryStates[i] == 0) {
        m_pFieldManageCtrl = LiveHub();
        m_fDeltaVal = endVol - startVol;
        m_aryStates[i] = 1;
      } else if (snd) {
        const auto f = static_cast<float>((t - clip.Start()) / (clip.End() - clip.Start()));
        // For a ramp from 100 to 50 with option 0.8, the ends are 80 and 40 and the delta is -40.
        // Halfway through, 80 - 20 = 60, so 0.6 is set.
        snd->SetBGMVol((startVol + m_fDeltaVal * f) / 100.0f);
      }
    } else if (t >= clip.End() && snd) {
      // This repeats on each processed frame after the end. A later clip in the list overrides it
      // within the same pass.
      snd->SetBGMVol(endVol / 100.0f);
    }
  }
}
