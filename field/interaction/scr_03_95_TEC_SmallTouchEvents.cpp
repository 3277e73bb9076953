// The clicks of the sound and sequence callers.
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"

void scr_03_95_TEC_CallSECtrl::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_00_FieldAudioClipData* se = SEData.Get();
  if (!hub || !hub->SoundMngCtrl || !se || !se->AudioClipData) return;
  // A tap during playback neither restarts nor doubles the sound; once it has ended, the next tap
  // plays it again.
  if (!hub->SoundMngCtrl->IsPlaySE(se)) hub->SoundMngCtrl->PlaySE(se, false);
}

void scr_03_95_TEC_CallSeqCtrl::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Nothing here remembers the request, so a second tap during the sequence sends a second one and
  // leaves it to the hub what becomes of it.
  if (hub && SeqObj) hub->ReqBootTouchEvent_CallSeq(SeqObj.Get(), this, nullptr, nullptr, nullptr);
}
