#pragma once
// Field sound: the stage music, the ambient loop and the stage's sound-effect players.
// Owned by the hub, stepped once per frame, paused with the field. Playing comes with
// the field-sound issue; an empty field plays nothing.
#include <memory>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Object.h"

class scr_03_00_FieldAudioClipData;

class scr_03_91_FieldSoundMngCtrl {
 public:
  virtual ~scr_03_91_FieldSoundMngCtrl() = default;
  virtual void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { m_pFieldMngCtrl = pFieldMngCtrl; }
  virtual void CallUpdate() {}
  virtual void ReqPause() { m_bIsPause = true; }
  virtual void ReqReleasePause() { m_bIsPause = false; }
  void PlayBGM() {}
  void StopBGM_ALL() {}
  bool IsPlaySE(const scr_03_00_FieldAudioClipData* /*audioClipData*/) const { return false; }

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  bool m_bIsPause = false;
};
