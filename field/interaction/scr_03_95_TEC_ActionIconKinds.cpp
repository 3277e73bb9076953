// The action-icon kinds' taps.
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using Icon = scr_03_95_TEC_ActionIconCtrl;
using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

// The base tap runs first, so the icon hides even when there is no hub to take the request.
void scr_03_95_TEC_ActionIconCallSeqCtrl::OnClick() {
  Icon::OnClick();
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) {
    hub->ReqBootTouchEvent_CallSeq(BootSequenceObject.Get(), this, nullptr, nullptr, nullptr);
  }
}

void scr_03_95_TEC_ActionIconBootTreBoxCtrl::OnCreate() {
  Icon::OnCreate();
  if (!m_pTreBoxMngCtrl) m_pTreBoxMngCtrl = engine::FindFirst<scr_03_00_FieldCmn_TreBoxMngCtrl>();
}

void scr_03_95_TEC_ActionIconBootTreBoxCtrl::OnClick() {
  Icon::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // The manager's scene may have loaded after this icon's.
  if (!m_pTreBoxMngCtrl && hub) m_pTreBoxMngCtrl = hub->m_pTreBoxMngCtrl;
  const scr_03_00_FieldCmn_TreBoxMngCtrl* mng = m_pTreBoxMngCtrl.Get();
  // Without a hub or a box manager the tap still hides the icon but requests nothing.
  if (!hub || !mng) return;
  hub->ReqBootTouchEvent_CallSeq(mng->GetTreBoxSeqObj(scr_03_00_FieldCmn_TreBoxMngCtrl::GET_SEQ_TYPE::TRE_BOX_IN), this,
                                 nullptr, nullptr, nullptr);
}

void scr_03_95_TEC_ActionIconDoorOpenCtrl::OnClick() {
  Icon::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Without the quest manager the cat quest's step cannot be read, so neither sequence is
  // requested.
  if (!hub || !hub->m_pQueStepMngCtrl) return;
  const auto step = hub->m_pQueStepMngCtrl->GetMainQueStep(MAIN_Q_TYPE::CAT);
  // The comparison is strict: with the default STEP_16, a cat quest already at STEP_16 takes the
  // opening path below.
  if (static_cast<int>(step) < static_cast<int>(CAT_COME_STEP)) {
    // The callback holds its own Ref and tests it, which also covers a hub without a character.
    engine::Ref<scr_03_92_FieldCharaCtrl> chara = hub->m_pCharCtrl;
    fieldcore::Trace("door closed");
    hub->ReqBootTouchEvent_CallSeq(
        chara ? chara->GetNotDoorOpenSeqObj() : nullptr, this,
        [chara] {
          if (chara) chara->OnStartNotDoorOpenSeq();
        },
        nullptr, nullptr);
    return;
  }
  const scr_03_96_StageManagerCtrl* stage = hub->m_pStageMngCtrl.Get();
  // Completion comes after this method has returned, so the callback goes through a Ref and clears
  // the stage only if the icon still exists.
  engine::Ref<scr_03_95_TEC_ActionIconDoorOpenCtrl> self(this);
  fieldcore::Trace("door open");
  hub->ReqBootTouchEvent_CallSeq(stage ? stage->GetDoorOpenSeqObj() : nullptr, this, nullptr, nullptr, [self] {
    if (self) self->OnCompleteSeq();
  });
  // Only the opening path switches the UI off; the closed door has returned earlier and leaves it
  // as it is.
  hub->SetUIEnableCtrl(false);
}

void scr_03_95_TEC_ActionIconDoorOpenCtrl::OnCompleteSeq() {
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) hub->CallClearStage();
}

void scr_03_95_TEC_ActionIconStgChgCtrl::OnClick() {
  Icon::OnClick();
  // Filled in before either path below, since both work through StageChange; a hub already set is
  // kept.
  if (!StageChange.m_pFieldMngCtrl) StageChange.m_pFieldMngCtrl = m_pFieldMngCtrl;
  if (StageChange.SequeceBefStageChange) {
    StageChange.StartStageChange(this);
  } else {
    LoadStageScn();
  }
}

void scr_03_95_TEC_ActionIconStgChgCtrl::LoadStageScn() { StageChange.ExecStageChange(); }
