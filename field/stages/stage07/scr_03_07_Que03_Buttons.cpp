/*
 * Answers clicks on the tilting floor's buttons by booting sequences through the field manager and
 * raising quest steps. The red icon and the lift read the held buttons from the shared gimmick,
 * which FindGimmick searches for while the caller's own reference is empty. Work that must wait
 * for a sequence goes into a completion callback, which holds an engine::Ref to its owner and
 * checks it before calling OnCompleteSeq.
 */
#include "field/stages/stage07/scr_03_07_Que03_Buttons.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "platform/core/Find.h"

using Q = scr_03_91_FieldQueStepMngCtrl;
using G = scr_03_07_Que03_GimickCtrl;

namespace {
Q* Quests(scr_03_91_FieldManagerCtrl* hub) { return hub ? hub->m_pQueStepMngCtrl.get() : nullptr; }

// Does nothing when the quest manager, type or step is missing, so callers may pass scene values
// left at NONE.
void Raise(scr_03_91_FieldManagerCtrl* hub, Q::MAIN_Q_TYPE type, Q::MAIN_Q_STEP step) {
  Q* q = Quests(hub);
  if (q && type != Q::MAIN_Q_TYPE::NONE && step != Q::MAIN_Q_STEP::NONE) q->SetMainQueStep(type, step);
}

G* FindGimmick(engine::Ref<G>& known) {
  if (!known) known = engine::FindFirst<G>();
  return known.Get();
}
}  // namespace

// ---- the red button's icon ----

void scr_03_07_Que03_AICallRedBtnCtrl::OnStart() {
  scr_03_95_TEC_ActionIconMQCtrl::OnStart();
  FindGimmick(m_pGimickCtrl);
}

void scr_03_07_Que03_AICallRedBtnCtrl::OnClick() {
  // Copied before the base's click, so whatever that does to the member, the value passed on below
  // is the one this click began with.
  const bool proxy = m_bBootFromBootActIcnCtrl;
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  const G* g = m_pGimickCtrl.Get();
  const bool held = g && g->IsPressBtn(G::eBUTTON_TYPE::R_RED);
  engine::Ref<scr_03_07_Que03_AICallRedBtnCtrl> self(this);
  hub->ReqBootTouchEvent_CallSeq(
      (held ? BootSequenceObject_AftBallSet : BootSequenceObject_BefBallSet).Get(), this, nullptr, nullptr,
      [self] {
        if (auto* s = self.Get()) s->OnCompleteSeq();
      },
      proxy);
}

// ---- the red button's balloon ----

void scr_03_07_Que03_BlnNmlRedBtnCtrl::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  UseItem.Init(m_pFieldMngCtrl.Get());
}

void scr_03_07_Que03_BlnNmlRedBtnCtrl::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  UseItem.ClearBooted();
}

void scr_03_07_Que03_BlnNmlRedBtnCtrl::OnStart() {
  scr_03_95_TEC_BalloonCtrl::OnStart();
  FindGimmick(m_pGimickCtrl);
}

void scr_03_07_Que03_BlnNmlRedBtnCtrl::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  engine::Ref<scr_03_07_Que03_BlnNmlRedBtnCtrl> self(this);
  const bool used = UseItem.OnClick(
      m_pFieldMngCtrl.Get(), this,
      [self] {
        if (auto* s = self.Get()) s->OnCompleteSeq();
      },
      MainQueType, true);
  // The two ways are exclusive: an item taken in use leaves ArchiveMainStep alone, and a click
  // without one raises it.
  if (!used) Raise(m_pFieldMngCtrl.Get(), MainQueType, ArchiveMainStep);
}

void scr_03_07_Que03_BlnNmlRedBtnCtrl::OnCompleteSeq() { UseItem.OnComplete(); }

// ---- the floor balloons' actions ----

void scr_03_07_Que03_BlnMulAddProc::CallOnClick() {
  scr_03_95_BlnMul_AddProc_CallSeqCtrl::CallOnClick();
  if (m_pFieldMngCtrl) Raise(m_pFieldMngCtrl.Get(), MainQueType, ArchiveMainStep);
}

void scr_03_07_Que03_BlnMulAddProc_PnlBtnCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                    scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_95_BlnMul_AddProcBaseCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  FindGimmick(m_pGimickCtrl);
}

void scr_03_07_Que03_BlnMulAddProc_PnlBtnCtrl::CallOnClick() {
  scr_03_95_BlnMul_AddProcBaseCtrl::CallOnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  // Searched again if Init found none; with no gimmick at all the blue button counts as not held
  // and SeqObj_Lift2F is chosen.
  const G* g = FindGimmick(m_pGimickCtrl);
  const bool blueHeld = g && g->IsPressBtn(G::eBUTTON_TYPE::L_BLUE);
  engine::Node* seq = (blueHeld ? SeqObj_Lift1F : SeqObj_Lift2F).Get();
  if (seq) hub->ReqBootTouchEvent_CallSeq(seq, m_pParBlnCtrl.Get(), nullptr, nullptr, nullptr);
}

void scr_03_07_Que03_BlnMulAddProc_PushYelbtn2FCtrl::CallOnClick() {
  scr_03_95_BlnMul_AddProcBaseCtrl::CallOnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  Q* q = Quests(hub);
  if (!hub) return;
  // Without a quest manager there is no flag to read, so such a push is treated as the first one.
  if (!q || !q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, kSubStoneFallen)) {
    engine::Ref<scr_03_07_Que03_BlnMulAddProc_PushYelbtn2FCtrl> self(this);
    if (SeqObj_BefFallStone) {
      hub->ReqBootTouchEvent_CallSeq(SeqObj_BefFallStone.Get(), m_pParBlnCtrl.Get(), nullptr, nullptr, [self] {
        if (auto* s = self.Get()) s->OnCompleteSeq();
      });
    }
    // Set as soon as the sequence is requested, not when it ends, so a second push meanwhile
    // already takes the other branch.
    if (q) q->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, kSubStoneFallen);
  } else if (SeqObj_AftFallStone) {
    hub->ReqBootTouchEvent_CallSeq(SeqObj_AftFallStone.Get(), m_pParBlnCtrl.Get(), nullptr, nullptr, nullptr);
  }
}

// Called back from SeqObj_BefFallStone, so the quest step and then the sub-steps are granted when
// that sequence reports back, later than kSubStoneFallen.
void scr_03_07_Que03_BlnMulAddProc_PushYelbtn2FCtrl::OnCompleteSeq() {
  Raise(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep);
  SubStepAchieveInfo.AchieveSubStep(m_pFieldMngCtrl.Get(), MainQueType);
}
