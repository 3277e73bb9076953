/*
 * Plays the object's audio source as a field sound effect while the object is active. Creation
 * caches the source and its clip, and activation puts the clip back and arms the frame step, which
 * asks the hub's sound manager for a player until it gets one. Deactivation stops and drops that
 * player.
 */
#include "field/interaction/scr_03_00_FieldSoundObject.h"

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"

void scr_03_00_FieldSoundObject::OnCreate() {
  m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  m_pAudioSrc = node()->Get<engine::audio::Source>();
  if (engine::audio::Source* src = m_pAudioSrc.Get()) {
    const scr_GameDataInfo* save = scr_GameDataInfo::refacc.Get();
    src->SetVolume(save ? save->_GetParam_LocalOptionSoundSEValue() : 1.0f);
    m_pAudioClip = src->GetClip();
  }
  m_pSoundPlayer = nullptr;
  m_bIsEnable = false;
}

void scr_03_00_FieldSoundObject::OnActivate() {
  m_bIsEnable = true;
  if (engine::audio::Source* src = m_pAudioSrc.Get()) src->SetClip(m_pAudioClip);
}

void scr_03_00_FieldSoundObject::OnFrame() {
  if (!m_bIsEnable || m_pSoundPlayer) return;
  engine::audio::Source* src = m_pAudioSrc.Get();
  if (!src || !src->GetClip()) return;
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !hub->SoundMngCtrl) return;
  // A null result leaves the member empty, so the next frame asks again; a held player blocks a
  // second start until deactivation.
  m_pSoundPlayer = hub->SoundMngCtrl->PlaySE(src);
}

void scr_03_00_FieldSoundObject::OnDeactivate() {
  if (m_pSoundPlayer) {
    m_pSoundPlayer->Stop(0.0f);
    m_pSoundPlayer = nullptr;
  }
  m_bIsEnable = false;
}
