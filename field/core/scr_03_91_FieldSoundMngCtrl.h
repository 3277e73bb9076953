#pragma once
// Field sound: the field's layer over the sound manager. Plays the stage music and the
// ambient loop the current stage manager names, starts the field's effects (through the
// stage's mixer group when asked) and keeps a locked list of the effect players it
// started, so the field can pause, fade and query them; keeps the listener at the
// character. Owned by the hub, stepped once per frame right after the event-sequence
// queue; its upkeep stops while the field is paused.
#include <memory>
#include <vector>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Lock.h"
#include "platform/core/Object.h"

namespace engine::audio {
class Clip;
class MixerGroup;
class Source;
}  // namespace engine::audio
class scr_03_00_FieldAudioClipData;
namespace zorvUtil {
class SoundManager;
class SoundPlayer;
}  // namespace zorvUtil

class scr_03_91_FieldSoundMngCtrl {
 public:
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;
  using GroupPtr = std::shared_ptr<engine::audio::MixerGroup>;
  using PlayerPtr = std::shared_ptr<zorvUtil::SoundPlayer>;

  virtual ~scr_03_91_FieldSoundMngCtrl() = default;

  // At the hub's start: the hub, the sound manager of the loaded scenes, nothing
  // remembered, an empty effect list, m_fSEVol 1.
  virtual void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // Per frame: drops the listed players seen stopped, moves the listener to the
  // character; nothing while the field is paused.
  virtual void CallUpdate();

  // --- stage music and ambient loop ---
  // Starts or stops both loops as the current stage manager names them; a loop that is
  // already the remembered one runs on.
  void PlayBGM();
  void PlayBGM(const ClipPtr& clip) { PlayBGM(clip, true); }
  void PlayBGM(const ClipPtr& clip, bool isLoop);
  void StopBGM();
  void StopBGM_Env();
  void StopBGM_ALL();
  void SetBGMVol(float vol);
  void SetBGMEnvVol(float vol, float sec = 0.0f);

  // --- effects ---
  // The listed players take min(option effect volume, vol).
  void SetSEVol(float vol, float sec = 0.0f);
  PlayerPtr PlaySE(const scr_03_00_FieldAudioClipData* audioClipData, bool isNoDuplicate);
  PlayerPtr PlaySE(const ClipPtr& clip, bool useMixer, bool isNoDuplicate);
  // A scene object's own source as an external effect.
  PlayerPtr PlaySE(engine::audio::Source* source);
  // Whether a listed player holds the description's clip.
  bool IsPlaySE(const scr_03_00_FieldAudioClipData* audioClipData) const;
  virtual void ReqPause();
  virtual void ReqReleasePause();
  // Forgets the listed players; they keep sounding.
  void ClearSE();
  GroupPtr GetStageAudioMixerGroup() const;

  float GetSEVol() const { return m_fSEVol; }

  // Serialised with the hub.
  float BGM_FADE_TIME = 0.3f;
  float BgmVol_Pause = 0.1f;       // no operation reads it
  float BgmFadeTime_Pause = 0.3f;  // no operation reads it

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<zorvUtil::SoundManager> m_pSndMng;
  PlayerPtr m_pSndPlayerBgm;
  PlayerPtr m_pSndPlayerBgmEnv;
  std::vector<PlayerPtr> m_arySndPlayerSE;
  ClipPtr m_pBefBgmClip;
  ClipPtr m_pBefBgmEnvClip;
  float m_fSEVol = 1.0f;
  mutable engine::Lock m_oLockPlaySE;

 private:
  void List(const PlayerPtr& p);
};
