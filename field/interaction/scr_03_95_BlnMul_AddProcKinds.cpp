/*
 * Carries out what a multi-process balloon does when clicked, with each class giving one kind of
 * effect. Init hands the hub and, for items and paints, the balloon and its quest type down to an
 * embedded rule, so it has to run before the first click. A click either acts on the balloon at
 * once or starts something that ends later, and that end comes back through a callback to
 * OnCompleteSeq. Those callbacks hold an engine::Ref instead of a bare pointer and do nothing once
 * the action no longer resolves.
 */
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"

namespace {
// A missing balloon gives NONE, so the item and paint rules are still initialised, only without a
// quest type.
scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE BalloonQuest(const scr_03_95_TEC_BalloonCtrl* bln) {
  return bln ? bln->GetMainQueType() : scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NONE;
}
}  // namespace

void scr_03_95_BlnMul_AddProc_CallSeqCtrl::CallOnClick() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !BootSequenceObject) return;
  hub->ReqBootTouchEvent_CallSeq(BootSequenceObject.Get(), m_pParBlnCtrl.Get(), nullptr, nullptr,
                                 [ref = engine::Ref(this)] {
                                   if (auto* self = ref.Get()) self->OnCompleteSeq();
                                 });
}

// Reached from the callback that CallOnClick hands to the hub, so the quest moves when the
// sequence reports its end, not at the tap.
void scr_03_95_BlnMul_AddProc_CallSeqStepCtrl::OnCompleteSeq() {
  fieldinteraction::AdvanceQuest(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
}

void scr_03_95_BlnMul_AddProc_CloseBlnCtrl::CallOnClick() {
  if (scr_03_95_TEC_BalloonCtrl* bln = m_pParBlnCtrl.Get()) bln->Close();
}

void scr_03_95_BlnMul_AddProc_GeItemCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                               scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_95_BlnMul_AddProcBaseCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  GetItem.Init(pFieldMngCtrl, pParBlnCtrl, BalloonQuest(pParBlnCtrl));
}

void scr_03_95_BlnMul_AddProc_GetPaintCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                 scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_95_BlnMul_AddProcBaseCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  GetPaint.Init(pFieldMngCtrl, pParBlnCtrl, BalloonQuest(pParBlnCtrl));
}

void scr_03_95_BlnMul_AddProc_UseItemCtrl::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl,
                                                scr_03_95_TEC_BalloonCtrl* pParBlnCtrl) {
  scr_03_95_BlnMul_AddProcBaseCtrl::Init(pFieldMngCtrl, pParBlnCtrl);
  UseItem.Init(pFieldMngCtrl);
}

void scr_03_95_BlnMul_AddProc_UseItemCtrl::CallOnClick() {
  UseItem.OnClick(m_pFieldMngCtrl.Get(), m_pParBlnCtrl.Get(),
                  [ref = engine::Ref(this)] {
                    if (auto* self = ref.Get()) self->OnCompleteSeq();
                  },
                  MainQueType, true);
}

void scr_03_95_BlnMul_AddProc_UseItemCtrl::OnCompleteSeq() {
  UseItem.OnComplete();
  UseItem.Reset();
}
