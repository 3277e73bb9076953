/*
 * Turns a tap into a machine change in two stages: LeverClick flips the direction and requests the
 * lever's sequence, then EndSeq releases the gears and has the machine play the change. The two 1F
 * levers run LeverClick first and do their quest work only when it answers true, so they read the
 * direction as it stands after the flip. The ride flag is shared with the lift icon, which writes
 * it too.
 */
#include "field/stages/stage07/scr_03_07_Que02_BlnReqChageLeverCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_Icons.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using Lever = scr_03_07_Que02_BlnReqChageLeverCtrl;
using Dir = scr_03_07_Que02_GimickCtrl::eLEVER_DIR;

void Lever::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  if (!m_pGimickCtrl) m_pGimickCtrl = engine::FindFirst<scr_03_07_Que02_GimickCtrl>();
  SetLeverSprite();
}

void Lever::SetLeverSprite() {
  const scr_03_07_Que02_GimickCtrl* g = m_pGimickCtrl.Get();
  // Without a machine this is false, so the down pictures show.
  const bool up = g && g->GetLeverDir() == Dir::UP;
  for (const auto& n : m_UpDispList) {
    if (n) n->Activate(up);
  }
  for (const auto& n : m_DownDispList) {
    if (n) n->Activate(!up);
  }
}

bool Lever::LeverClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  scr_03_07_Que02_GimickCtrl* g = m_pGimickCtrl.Get();
  if (!g || (CoreGearSetPos != Seat::NONE && CoreGearSetPos != g->GetCoreGearSetPos())) return false;
  g->FlipLeverDir();
  SetLeverSprite();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Held only while the lever's own sequence plays: without one the change plays at once.
  if (!hub || !m_LeverMovSeq) {
    EndSeq();
    return true;
  }
  // Set before the sequence is requested; EndSeq is what clears it, so the end callback must reach
  // this lever.
  g->m_isPauseGier = true;
  engine::Ref<Lever> self(this);
  hub->ReqBootTouchEvent_CallSeq(m_LeverMovSeq.Get(), this, nullptr, nullptr, [self] {
    if (Lever* l = self.Get()) l->EndSeq();
  });
  return true;
}

void Lever::OnClick() { LeverClick(); }

void Lever::EndSeq() {
  if (scr_03_07_Que02_GimickCtrl* g = m_pGimickCtrl.Get()) {
    // The direction was already flipped in LeverClick, and PlaySeq picks its sequences by it.
    g->m_isPauseGier = false;
    g->PlaySeq(false);
  }
  m_isRideOn = false;
}

void Lever::ReqBootTouchEvent(bool bFLAG) {
  if (m_eTouchState != eTOUCH_STATE::TOUCH_OUTSIDE && !bFLAG) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (PlaySequence_TouchOutside && m_isRideOn && hub) {
    hub->ReqBootTouchEvent_CallSeq(PlaySequence_TouchOutside.Get(), this, nullptr, nullptr, nullptr);
  }
  // Comes after the test above, which needs the ride flag as it stood before this touch;
  // SetRideTypeFlag also rewrites sub-step 5.
  if (scr_03_07_Que02_CharRideElevatorCtrl* lift = m_CharRideElevatorCtrl.Get()) m_isRideOn = lift->SetRideTypeFlag();
  Close();
  ResetTouch();
}

void scr_03_07_Que02_BlnReqChageLever1FLCtrl::OnClick() {
  if (!LeverClick()) return;
  const scr_03_07_Que02_GimickCtrl* g = m_pGimickCtrl.Get();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_91_FieldQueStepMngCtrl* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (g && q && g->GetLeverDir() == Dir::UP && MainQueType != MAIN_Q_TYPE::NONE &&
      Achieve_MainQueStep != MAIN_Q_STEP::NONE) {
    q->SetMainQueStep(MainQueType, Achieve_MainQueStep);
  }
}

void scr_03_07_Que02_BlnReqChageLever1FRCtrl::OnClick() {
  if (!LeverClick()) return;
  const scr_03_07_Que02_GimickCtrl* g = m_pGimickCtrl.Get();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_91_FieldQueStepMngCtrl* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!g || !q) return;
  if (g->GetLeverDir() == Dir::DOWN) {
    // With sub-steps 1 and 11 set, pulling down sets 4 and 9; with 1 alone it sets only 9, and
    // without 1 neither.
    if (q->IsSetSubStepFlagON(MainQueType, kSubPuzzle) && q->IsSetSubStepFlagON(MainQueType, kSubReady)) {
      q->SetSubStepFlagON(MainQueType, kSubBoth);
    }
    if (q->IsSetSubStepFlagON(MainQueType, kSubReady)) q->SetSubStepFlagON(MainQueType, kSubDown);
  } else {
    q->SetSubStepFlagON(MainQueType, kSubUp);
  }
}
