// The field's pause: requested (SetPause, applied at the next frame) and applied
// (ReqPause / ReqReleasePause, at once), and the application going to the background.
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

using Hub = scr_03_91_FieldManagerCtrl;

void Hub::SetPause(bool bFLAG) {
  if (Hub* hub = m_pRefAcc.Get()) hub->m_bReqPauseFlag = bFLAG;
}

namespace {
// Pause and release run the same callees in the same order; missing ones are skipped.
template <typename T>
void Apply(T* callee, bool pause) {
  if (!callee) return;
  if (pause) {
    callee->ReqPause();
  } else {
    callee->ReqReleasePause();
  }
}
}  // namespace

void Hub::ApplyPause(bool pause) {
  m_bPauseFlag = pause;
  Apply(m_pUIMngCtrl.Get(), pause);
  Apply(m_pCharCtrl.Get(), pause);
  Apply(PigmentReplaceMngCtrl.get(), pause);
  Apply(EventSequenceMngCtrl.get(), pause);
  Apply(m_pStageMngCtrl.Get(), pause);
  Apply(m_pTreBoxMngCtrl.Get(), pause);
  Apply(SoundMngCtrl.get(), pause);
}

void Hub::ReqPause() { ApplyPause(true); }

void Hub::ReqReleasePause() { ApplyPause(false); }

void Hub::CallOnApplicationPause(bool pause) {
  // Only a running stage that is not already paused: a menu pause stays in force, and
  // the release after a background pause comes from step 1 of the first frame after the
  // return, because the request flag was never set.
  Hub* hub = m_pRefAcc.Get();
  if (!hub) return;
  hub->m_bAppAway = pause;
  if (!hub->m_pStageMngCtrl || hub->m_bPauseFlag) return;
  if (pause) {
    hub->ReqPause();
    if (auto* ui = hub->m_pUIMngCtrl.Get()) ui->StopSwipe();
  } else {
    hub->ReqReleasePause();
  }
}

void Hub::SetUIEnableCtrl(bool bFLAG) {
  if (auto* ui = m_pUIMngCtrl.Get()) ui->m_bIsEnableCtrl = bFLAG;
}
