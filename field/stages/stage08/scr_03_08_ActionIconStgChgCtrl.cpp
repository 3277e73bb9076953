/*
 * Adds a quest step and a sound, both optional, around the base icon's stage change.
 */
#include "field/stages/stage08/scr_03_08_ActionIconStgChgCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "framework/zorvUtilSoundManager.h"

void scr_03_08_ActionIconStgChgCtrl::OnClick() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Both fields default to NONE, so an icon with either one unset leaves the quest as it is.
  if (MainQueType != MAIN_Q_TYPE::NONE && Achieve_MainQueStep != MAIN_Q_STEP::NONE && hub && hub->m_pQueStepMngCtrl)
    hub->m_pQueStepMngCtrl->SetMainQueStep(MainQueType, Achieve_MainQueStep);
  // Comes last, so whatever the base click starts finds the step already set.
  scr_03_95_TEC_ActionIconStgChgCtrl::OnClick();
}

void scr_03_08_ActionIconStgChgCtrl::LoadStageScn() {
  scr_03_95_TEC_ActionIconStgChgCtrl::LoadStageScn();
  if (!SoundAudioClipData) return;
  if (zorvUtil::SoundManager* sound = zorvUtil::SoundManager::Instance())
    sound->PlaySE(SoundAudioClipData, 0.0f, nullptr, false);
}
