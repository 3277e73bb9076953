// Field sound: stage music and ambient loop, the listed effect players and the listener.
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/audio/Source.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using Snd = scr_03_91_FieldSoundMngCtrl;
using Channel = zorvUtil::SoundManager::eBGM_LIST;

namespace {
// A channel still fading out from a stop would swallow the new play (the manager does not
// restart a clip that sounds) and then fall silent: such a channel stops at once first.
void EndFadeOutStop(zorvUtil::SoundPlayer* p) {
  // Callers hand over the channel's player before testing it, so null is accepted here.
  if (p && p->m_NowTime > 0.0f && p->m_IsFadeOutStop) p->Stop(0.0f);
}
}  // namespace

void Snd::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_pSndMng = engine::FindFirst<zorvUtil::SoundManager>();
  m_pSndPlayerBgm = nullptr;
  m_pSndPlayerBgmEnv = nullptr;
  m_pBefBgmClip = nullptr;
  m_pBefBgmEnvClip = nullptr;
  {
    // The same lock guards the effect list wherever it is read or changed, so the reset takes it
    // too.
    engine::LockGuard lock(m_oLockPlaySE);
    m_arySndPlayerSE.clear();
  }
  m_fSEVol = 1.0f;
}

void Snd::CallUpdate() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // A paused field skips the clean-up below, so the players held by ReqPause stay listed for
  // ReqReleasePause to resume.
  if (hub && hub->m_bPauseFlag) return;
  {
    engine::LockGuard lock(m_oLockPlaySE);
    // Walking from the back keeps erase from disturbing entries still to be visited. With three
    // players the indices run 2, 1, 0, and an empty list ends at once because the test comes
    // before the decrement.
    for (size_t i = m_arySndPlayerSE.size(); i-- > 0;) {
      if (!m_arySndPlayerSE[i] || !m_arySndPlayerSE[i]->IsPlay()) m_arySndPlayerSE.erase(m_arySndPlayerSE.begin() + i);
    }
  }
  const scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr;
  zorvUtil::SoundManager* sm = m_pSndMng.Get();
  if (chara && chara->node() && sm) sm->SetListenerPosition(chara->node()->Position());
}

// --- stage music and ambient loop ---

void Snd::PlayBGM() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  // Without a stage there is nothing to compare with, so whatever sounds now is left as it is.
  if (!stage) return;
  zorvUtil::SoundManager* sm = m_pSndMng.Get();

  const ClipPtr& bgm = stage->BGMAudioClip;
  if (bgm) {
    // The remembered clip decides, not whether the channel sounds. StopBGM forgets it, so the same
    // stage clip can start again after a stop.
    if (bgm != m_pBefBgmClip) PlayBGM(bgm, true);
  } else {
    if (m_pSndPlayerBgm) m_pSndPlayerBgm->Stop(0.0f);
    m_pSndPlayerBgm = nullptr;
    m_pBefBgmClip = nullptr;
  }

  const ClipPtr& env = stage->BGMEnvAudioClip;
  if (env) {
    // The manager is tested here because this branch uses it directly. If it is absent the clip is
    // not remembered, and a later call tries again.
    if (env != m_pBefBgmEnvClip && sm) {
      m_pSndPlayerBgmEnv = sm->GetBgmSoundPlayer(Channel::ENVIRONMENT);
      EndFadeOutStop(m_pSndPlayerBgmEnv.get());
      // The channel may still hold a level from SetBGMVol or SetBGMEnvVol, so it returns to the
      // option volume before the loop starts.
      if (m_pSndPlayerBgmEnv) m_pSndPlayerBgmEnv->SetVolume(sm->GetBGMVolume(), 0.0f);
      sm->PlayBGM(env, Channel::ENVIRONMENT, BGM_FADE_TIME, true, nullptr);
      m_pBefBgmEnvClip = env;
    }
  } else {
    if (m_pSndPlayerBgmEnv) m_pSndPlayerBgmEnv->Stop(0.0f);
    m_pSndPlayerBgmEnv = nullptr;
    m_pBefBgmEnvClip = nullptr;
  }
}

// Unlike the version without arguments, this one does not compare with the remembered clip, so
// each call with a manager and a clip reaches the manager.
void Snd::PlayBGM(const ClipPtr& clip, bool isLoop) {
  zorvUtil::SoundManager* sm = m_pSndMng.Get();
  if (!sm || !clip) return;
  m_pSndPlayerBgm = sm->GetBgmSoundPlayer(Channel::BGM01);
  EndFadeOutStop(m_pSndPlayerBgm.get());
  if (m_pSndPlayerBgm) m_pSndPlayerBgm->SetVolume(sm->GetBGMVolume(), 0.0f);
  sm->PlayBGM(clip, Channel::BGM01, 0.0f, isLoop, nullptr);
  // Remembering a clip the stage does not name has an effect later: the next PlayBGM() sees the
  // difference and goes back to the stage's own music.
  m_pBefBgmClip = clip;
  fieldcore::Trace("bgm " + zorvUtil::SoundManager::ClipName(clip));
}

// The clip is forgotten but the player is kept, so SetBGMVol still reaches the channel after a
// stop.
void Snd::StopBGM() {
  if (zorvUtil::SoundManager* sm = m_pSndMng.Get()) sm->StopBGM(BGM_FADE_TIME, Channel::BGM01);
  m_pBefBgmClip = nullptr;
}

void Snd::StopBGM_Env() {
  if (zorvUtil::SoundManager* sm = m_pSndMng.Get()) sm->StopBGM(BGM_FADE_TIME, Channel::ENVIRONMENT);
  m_pBefBgmEnvClip = nullptr;
}

void Snd::StopBGM_ALL() {
  StopBGM();
  StopBGM_Env();
}

// The level is not stored. The next loop to start on a channel takes the manager's option volume
// again.
void Snd::SetBGMVol(float vol) {
  if (m_pSndPlayerBgm) m_pSndPlayerBgm->SetVolume(vol, 0.0f);
  if (m_pSndPlayerBgmEnv) m_pSndPlayerBgmEnv->SetVolume(vol, 0.0f);
}

void Snd::SetBGMEnvVol(float vol, float sec) {
  if (m_pSndPlayerBgmEnv) m_pSndPlayerBgmEnv->SetVolume(vol, sec);
}

// --- effects ---

void Snd::SetSEVol(float vol, float sec) {
  m_fSEVol = vol;
  const zorvUtil::SoundManager* sm = m_pSndMng.Get();
  const float option = sm ? sm->GetSEVolume() : 1.0f;
  // The option is a ceiling: with option 0.4, a request of 0.8 gives 0.4 and one of 0.2 gives 0.2.
  // Without a manager the ceiling is 1.
  const float level = std::min(option, m_fSEVol);
  engine::LockGuard lock(m_oLockPlaySE);
  for (const auto& p : m_arySndPlayerSE) {
    if (p) p->SetVolume(level, sec);
  }
}

Snd::PlayerPtr Snd::PlaySE(const scr_03_00_FieldAudioClipData* audioClipData, bool isNoDuplicate) {
  if (!audioClipData || !audioClipData->AudioClipData) return nullptr;
  return PlaySE(audioClipData->AudioClipData, audioClipData->UseAudioMixer, isNoDuplicate);
}

Snd::PlayerPtr Snd::PlaySE(const ClipPtr& clip, bool useMixer, bool isNoDuplicate) {
  zorvUtil::SoundManager* sm = m_pSndMng.Get();
  if (!sm || !clip) return nullptr;
  // The group is also null when the stage names none, and the effect then takes the plain route
  // with its no-duplicate test.
  const GroupPtr group = useMixer ? GetStageAudioMixerGroup() : nullptr;
  // A mixer-routed effect skips the no-duplicate test.
  PlayerPtr p = group ? sm->PlaySE(clip, false, 0.0f, group) : sm->PlaySE(clip, 0.0f, nullptr, isNoDuplicate);
  if (p) List(p);
  return p;
}

Snd::PlayerPtr Snd::PlaySE(engine::audio::Source* source) {
  zorvUtil::SoundManager* sm = m_pSndMng.Get();
  if (!sm || !source) return nullptr;
  PlayerPtr p = sm->PlaySE(source, 0.0f, nullptr);
  if (p) List(p);
  return p;
}

// PlaySE calls this after the manager has returned, so the lock is not held while the manager
// works.
void Snd::List(const PlayerPtr& p) {
  engine::LockGuard lock(m_oLockPlaySE);
  m_arySndPlayerSE.push_back(p);
}

// Clips match by pointer, not by name. A player that has stopped can still count until CallUpdate
// drops it.
bool Snd::IsPlaySE(const scr_03_00_FieldAudioClipData* audioClipData) const {
  if (!audioClipData || !audioClipData->AudioClipData) return false;
  engine::LockGuard lock(m_oLockPlaySE);
  return std::any_of(m_arySndPlayerSE.begin(), m_arySndPlayerSE.end(), [&](const PlayerPtr& p) {
    const engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
    return s && s->GetClip() == audioClipData->AudioClipData;
  });
}

// Only listed effects are held; the music and the ambient loop are not touched.
void Snd::ReqPause() {
  engine::LockGuard lock(m_oLockPlaySE);
  for (size_t i = m_arySndPlayerSE.size(); i-- > 0;) {
    if (m_arySndPlayerSE[i]) m_arySndPlayerSE[i]->Pause();
  }
}

void Snd::ReqReleasePause() {
  engine::LockGuard lock(m_oLockPlaySE);
  for (size_t i = m_arySndPlayerSE.size(); i-- > 0;) {
    if (m_arySndPlayerSE[i]) m_arySndPlayerSE[i]->Resume();
  }
}

// Players dropped here are out of reach of ReqPause, SetSEVol and IsPlaySE from then on.
void Snd::ClearSE() {
  engine::LockGuard lock(m_oLockPlaySE);
  m_arySndPlayerSE.clear();
}

Snd::GroupPtr Snd::GetStageAudioMixerGroup() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  return stage ? stage->AudioMixerGrp : nullptr;
}
