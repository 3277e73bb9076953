// The hub's per-frame order: pause reconciliation, the queue and the sound, the stage's
// managers while a stage manager is present, then the play time.
#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Engine.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Hub = scr_03_91_FieldManagerCtrl;
using Links = scr_00_00_SystemBaseLinks;

void Hub::OnFrame() {
  const float dt = engine::Engine::Current().Time().delta;
  // 1. A requested pause becomes applied here, at the start of the frame, but not while
  // the application is away: no pause is lifted in the background.
  if (!m_bAppAway && m_bReqPauseFlag != m_bPauseFlag) {
    if (m_bReqPauseFlag) {
      ReqPause();
    } else {
      ReqReleasePause();
    }
  }
  // 2.
  EventSequenceMngCtrl->CallUpdate();
  SoundMngCtrl->CallUpdate();
  // 3.
  if (m_pStageMngCtrl) StepStage(dt);
  // 4.
  StepPlayTime(dt);
}

void Hub::StepStage(float dt) {
  // 3.1 The menu bar's Home and Option follow the busy test (absent bar: nothing).
  const bool busy = IsPlaySequence();
  if (Links::SetEnableHome) Links::SetEnableHome(!busy);
  if (Links::SetEnableOption) Links::SetEnableOption(!busy);
  // 3.2 Each call may end the stage (a switch or a shutdown), so each looks again.
  m_pSaveDataMngCtrl->CallUpdate();
  m_pTchMngCtrl->CallUpdate();
  m_pTchEvMngCtrl->CallUpdate(this);
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = m_pUIMngCtrl.Get()) ui->CallUpdate();
  if (scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get()) stage->CallUpdate(dt);
  if (scr_03_96_StageEventCtrl* ev = m_pStgEvMngCtrl.Get()) ev->CallUpdate();
  // 3.3
  if (m_bIsCallStageStart) CharMoveMngCtrl->CallUpdate(this, EventSequenceMngCtrl.get(), dt);
  // 3.4
  scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  if (!chara) return;
  chara->CallUpdate(dt);
  FollowSeqTapWalk(*chara);
  scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return;
  PigmentReplaceMngCtrl->CallUpdate();
  ApplyMoveTarget();
}

void Hub::ApplyMoveTarget() {
  // A tap on a sequence event walks on when its sequence leaves the character free.
  const bool throughSeq = IsPlaySequence() && EventSequenceMngCtrl->LetsTapWalk() && !m_bClearExStage &&
                          !IsGimmickBusy();
  if ((IsPlaySequence() && !throughSeq) || m_bPauseFlag || m_bCharMovePause) return;
  scr_03_00_FieldCmn_UIExMngCtrl* ui = m_pUIMngCtrl.Get();
  if (ui && ui->IsSwipe()) return;
  auto target = CharMoveMngCtrl->GetMoveAtPosI(this);
  scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  if (!target || !chara) return;
  using T = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
  if (target->m_eType == T::CHAR_POS) {
    chara->ReqMoveStop();
    return;
  }
  const auto& req = CharMoveMngCtrl->m_pReqMoveAt;
  if (CharMoveMngCtrl->m_bTouchMoving) {
    fieldcore::Trace(fmt::format("move {} {:.2f} {:.2f} {:.2f}", engine::EnumName(target->m_eType), target->m_vPos.x,
                                 target->m_vPos.y, target->m_vPos.z));
  }
  // The sequence's request took the character off the mesh; its walk plans on it again.
  if (throughSeq) chara->PlaySequenceSetNavON();
  chara->ReqMoveAtPos(*target, req && req->m_bIsUseNav, req && req->m_bIsNeedTarget);
  if (throughSeq) m_bSeqTapWalk = !chara->IsArriveAtPos();
  chara->SetMoveType(CharMoveMngCtrl->m_bTouchMoving ? scr_03_92_FieldCharaCtrl::eMOVE_CTRL_LIST::TOUCH
                                                     : scr_03_92_FieldCharaCtrl::eMOVE_CTRL_LIST::SWIPE);
}

void Hub::FollowSeqTapWalk(scr_03_92_FieldCharaCtrl& chara) {
  if (!m_bSeqTapWalk) return;
  using T = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
  const auto& move = chara.m_pReqMoveAtPosI;
  // The sequence's own move replaces the walk and keeps the mesh as it needs it.
  if (move && move->m_eType == T::SEQUENCE) {
    m_bSeqTapWalk = false;
    return;
  }
  if (!chara.IsArriveAtPos() && !m_bCharMovePause) return;
  if (!chara.IsArriveAtPos()) {
    fieldcore::Trace("move paused in sequence");
    chara.ReqMoveStop();
  }
  m_bSeqTapWalk = false;
  // Still in the sequence: back to how the sequence holds the character.
  if (EventSequenceMngCtrl->IsPlaySequence()) chara.PlaySequenceSetNavOFF();
}

void Hub::StepPlayTime(float dt) {
  if (!b_isMeasurePlayTime || m_fTotalPlayTime >= MEASURE_PLAY_TIME_MAX) return;
  m_fTotalPlayTime += dt;
  if (m_fTotalPlayTime > MEASURE_PLAY_TIME_MAX) m_fTotalPlayTime = MEASURE_PLAY_TIME_MAX;
}
