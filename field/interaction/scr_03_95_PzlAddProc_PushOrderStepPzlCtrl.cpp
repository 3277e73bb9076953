/*
 * Moves through a required order of switches one step at a time, counting a press only when its
 * sequence has finished. A tap goes from the puzzle's CallUpdate to the switch, which shows its
 * sprite and requests its sequence for the current step. The completion callback leads to
 * OnCompleteSwitchProc, which raises m_iStep if that switch was the expected one. The step is the
 * whole saved state.
 */
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderStepPzlCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "field/interaction/scr_03_95_PzlOrderValues.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"

using S = scr_03_95_PzlAddProc_POS_SwitchCtrl;
using P = scr_03_95_PzlAddProc_PushOrderStepPzlCtrl;

void S::Init(P* pParCtrl) {
  m_pParCtrl = pParCtrl;
  m_pPlaySeqObj = nullptr;
  m_bIsTouch = false;
}

void S::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, int step, bool bIsEnableTch) {
  // Cleared on each update, so a touch is not reported again by the next one.
  m_bIsTouch = false;
  PzlSwitchCheckTouch(TouchEvent.Get(), [&] {
    if (IsEnableClick() && bIsEnableTch) {
      CallOnClick(pFieldMngCtrl, step);
      m_bIsTouch = true;
    }
  });
}

void S::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, int step) {
  PzlShowSprite(ReplaceTarget.Get(), ReplaceSprite);
  // A switch with no sequence for this step changes only its sprite. No completion follows and the
  // step stays, so the expected switch of each step needs a sequence at that index.
  if (step < 0 || step >= int(ArrayStepPlaySequenceObject.size())) return;
  engine::Node* seq = ArrayStepPlaySequenceObject[size_t(step)].Get();
  if (!seq || !pFieldMngCtrl) return;
  // Set before the request, so that a completion arriving during the call is not overwritten by a
  // stale sequence.
  m_pPlaySeqObj = seq;
  engine::Ref<S> self(this);
  pFieldMngCtrl->ReqBootTouchEvent_CallSeq(seq, TouchEvent.Get(), nullptr, nullptr, [self] {
    if (S* s = self.Get()) s->OnCompletePlaySeq();
  });
}

void S::OnCompletePlaySeq() {
  m_pPlaySeqObj = nullptr;
  if (m_pParCtrl) m_pParCtrl->OnCompleteSwitchProc(this);
}

void P::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  m_iStep = 0;
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->Init(this);
}

P::eANSWER_STATE P::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float /*deltaTime*/) {
  // An empty order counts as solved from the start.
  if (ArrayCorrectPushOrder.empty() || m_iStep == int(ArrayCorrectPushOrder.size())) return eANSWER_STATE::CORRECT;
  if (ArraySwitchInfos.empty()) return eANSWER_STATE::BEF;
  bool idle = true;
  // Worked out over all switches before any is stepped, so they all receive the same flag.
  for (auto& sw : ArraySwitchInfos) idle = idle && (!sw || sw->IsEnableClick());
  m_bIsEnabelTouch = idle;
  for (auto& sw : ArraySwitchInfos)
    if (sw) sw->CallUpdate(pFieldMngCtrl, m_iStep, m_bIsEnabelTouch);
  return eANSWER_STATE::BEF;
}

void P::OnCompleteSwitchProc(scr_03_95_PzlAddProc_POS_SwitchCtrl* sInfo) {
  const int expected = pzl::ExpectedAt(ArrayCorrectPushOrder, m_iStep);
  if (expected < 0 || expected >= int(ArraySwitchInfos.size())) return;
  // A wrong switch leaves the step where it is. With an order of 2, 0, switch 2 takes the step
  // from 0 to 1 and switch 0 takes it to 2, the length CallUpdate tests for.
  if (ArraySwitchInfos[size_t(expected)].Get() == sInfo) ++m_iStep;
}

P::SaveDataPtr P::SaveData() {
  SaveDataPtr r = NewSaveData();
  r->AddIntVal(m_iStep);
  return r;
}

void P::RefLoadData() {
  if (!m_pLoadData || m_pLoadData->m_lstIntVal.empty()) return;
  m_iStep = pzl::RestoredStep(m_pLoadData->m_lstIntVal.front(), int(ArrayCorrectPushOrder.size()));
}
