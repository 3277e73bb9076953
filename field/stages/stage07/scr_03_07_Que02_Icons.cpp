/*
 * Links the action icons to the machine and to quest 2. The gear icon only reads the machine's
 * seat to choose a sequence, the ride icon writes the on-lift sub-step that PlaySeq later
 * consumes, and the stage change icon drives the machine itself. Each click runs the base icon's
 * click first.
 */
#include "field/stages/stage07/scr_03_07_Que02_Icons.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_BlnReqChageLeverCtrl.h"
#include "platform/core/Find.h"

using Q = scr_03_91_FieldQueStepMngCtrl;

void scr_03_07_Que02_AICallGearBlnCtrl::OnStart() {
  scr_03_95_TEC_ActionIconMQCtrl::OnStart();
  if (!m_pGimickCtrl) m_pGimickCtrl = engine::FindFirst<scr_03_07_Que02_GimickCtrl>();
}

void scr_03_07_Que02_AICallGearBlnCtrl::OnClick() {
  // Read before the base click, so whatever that does to the flag cannot alter what the request is
  // given.
  const bool proxy = m_bBootFromBootActIcnCtrl;
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  const scr_03_07_Que02_GimickCtrl* g = m_pGimickCtrl.Get();
  // Without a machine the not-set sequence is chosen.
  const bool set = g && g->GetCoreGearSetPos() == CoreGearSetPos;
  engine::Ref<scr_03_07_Que02_AICallGearBlnCtrl> self(this);
  hub->ReqBootTouchEvent_CallSeq(
      (set ? BooSeqObj_Set : BooSeqObj_NotSet).Get(), this, nullptr, nullptr,
      [self] {
        if (auto* s = self.Get()) s->OnCompleteSeq();
      },
      proxy);
}

void scr_03_07_Que02_CharRideElevatorCtrl::OnClick() {
  scr_03_95_TEC_ActionIconMQCallSeqCtrl::OnClick();
  SetRideTypeFlag();
}

// The answer follows RideType alone, even when no quest manager is there to record it; the lever
// stores it as its ride flag.
bool scr_03_07_Que02_CharRideElevatorCtrl::SetRideTypeFlag() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  const bool on = RideType == eRIDE_TYPE::ON;
  if (q) {
    if (on) {
      q->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, scr_03_07_Que02_GimickCtrl::kSubOnLift);
    } else {
      q->SetSubStepFlagOFF(Q::MAIN_Q_TYPE::NO_2, scr_03_07_Que02_GimickCtrl::kSubOnLift);
    }
  }
  if (auto* lever = m_BlnReqChageLeverCtrl.Get()) lever->m_isRideOn = on;
  return on;
}

void scr_03_07_Que02_ActionIconStgChgCtrl::OnClick() {
  scr_03_95_TEC_ActionIconStgChgCtrl::OnClick();
  // Both must be configured; otherwise the machine is left alone too.
  if (MainQueType == MAIN_Q_TYPE::NONE || Achieve_MainQueStep == MAIN_Q_STEP::NONE) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr) q->SetMainQueStep(MainQueType, Achieve_MainQueStep);
  if (scr_03_07_Que02_GimickCtrl* g = GimickCtrl.Get()) {
    // Must precede PlaySeq, which picks its sequences by the direction; the true argument leaves
    // out the rider's lift sequence.
    g->ChangeLeverDir(scr_03_07_Que02_GimickCtrl::eLEVER_DIR::UP);
    g->PlaySeq(true);
  }
}
