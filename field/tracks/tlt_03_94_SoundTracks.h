#pragma once
// The field's sound track kinds: a scene object's effect through the field sound, an
// event sound as music or effect (through the hub, or the sound manager without one),
// and a ramp of the stage music's volume scaled by the player's music option.
#include <memory>
#include <vector>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/tracks/tlt_TrackKindBase.h"

namespace engine::audio {
class Clip;
}
class scr_03_91_FieldManagerCtrl;

// --- tlt_03_94_ReqPlaySE: the bound clip data plays through the field sound ---
class tlt_03_94_ReqPlaySEBehaviour : public engine::timeline::BehaviourBase {
 public:
  std::shared_ptr<engine::audio::Clip> m_pAudioClip;  // not read: the binding's clip plays
};
class tlt_03_94_ReqPlaySEClip : public tlt_ClipBase<tlt_03_94_ReqPlaySEBehaviour> {};
class tlt_03_94_ReqPlaySEMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqPlaySEClip, scr_03_00_FieldAudioClipData, tltrack::Window::Closed> {
 public:
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;  // looked up until found, then kept

 protected:
  bool BeginFrame(const engine::timeline::Frame&) override;
  void Fire(const tlt_03_94_ReqPlaySEClip&, const Behaviour&, engine::timeline::Director&) override;
};
class tlt_03_94_ReqPlaySETrack : public tlt_TrackBase<tlt_03_94_ReqPlaySEClip, tlt_03_94_ReqPlaySEMixerBehaviour> {};

// --- tlt_03_94_ReqPlayEventSound: music or an effect, bound clip data or the template's ---
class tlt_03_94_ReqPlayEventSoundBehaviour : public engine::timeline::BehaviourBase {
 public:
  enum class eTYPE : int { BGM = 0, SE = 1 };
  std::shared_ptr<engine::audio::Clip> m_pAudioClip;
  eTYPE m_eType = eTYPE::SE;
};
class tlt_03_94_ReqPlayEventSoundClip : public tlt_ClipBase<tlt_03_94_ReqPlayEventSoundBehaviour> {
 public:
  enum class eDUPLICATE : int { possible = 0, unpossible = 1 };
  // Only the sound manager's path reads it: the field sound plays duplicates.
  eDUPLICATE m_eDuplicatePlayback = eDUPLICATE::possible;
};
// Works with or without a binding.
class tlt_03_94_ReqPlayEventSoundMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqPlayEventSoundClip, scr_03_00_FieldAudioClipData,
                               tltrack::Window::Closed> {
 public:
  void Process(const engine::timeline::Frame& f, engine::Object* bound) override;

 protected:
  void Fire(const tlt_03_94_ReqPlayEventSoundClip& clip, const Behaviour& beh, engine::timeline::Director&) override;
};
class tlt_03_94_ReqPlayEventSoundTrack
    : public tlt_TrackBase<tlt_03_94_ReqPlayEventSoundClip, tlt_03_94_ReqPlayEventSoundMixerBehaviour> {};

// --- tlt_03_94_ReqSetBGMVol: the stage music's volume ramps over each clip ---
class tlt_03_94_ReqSetBGMVolBehaviour : public engine::timeline::BehaviourBase {
 public:
  int StartVol = 100;  // percent
  int EndVol = 100;
};
class tlt_03_94_ReqSetBGMVolClip : public tlt_ClipBase<tlt_03_94_ReqSetBGMVolBehaviour> {};
// A per-clip state machine in the fire list: 0 before the clip, 1 inside it. The last
// value set stays after the clip and after the sequence.
class tlt_03_94_ReqSetBGMVolMixerBehaviour : public engine::timeline::Mixer<tlt_03_94_ReqSetBGMVolClip> {
 public:
  void Process(const engine::timeline::Frame& f, engine::Object* bound) override;
  void OnTeardown(engine::timeline::Director&) override {}

  std::vector<int> m_aryStates;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldManageCtrl;  // found when a clip first enters its window
  float m_fDeltaVal = 0.0f;
};
class tlt_03_94_ReqSetBGMVolTrack
    : public tlt_TrackBase<tlt_03_94_ReqSetBGMVolClip, tlt_03_94_ReqSetBGMVolMixerBehaviour> {};
