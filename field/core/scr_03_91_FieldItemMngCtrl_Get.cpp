// The get presentations: a rule's HUD in-sequence, the get-item window's tap and the
// out-sequence that hands the item or paint out at its end.
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

using M = scr_03_91_FieldItemMngCtrl;
using UI = scr_03_00_FieldCmn_UIExMngCtrl;
using SeqType = UI::GET_ITEM_SEQ_TYPE;

namespace {
// A rule's step run from a sequence callback, skipped when the rule's owner has gone.
template <typename Rule>
std::function<void()> Guarded(Rule* rule, void (Rule::*step)()) {
  return [rule, step, life = rule->WatchLife()] {
    if (!life.expired()) (rule->*step)();
  };
}

// Stops the carousel's swipe and holds it until the next slot is added.
UI* HoldSwipe(scr_03_91_FieldManagerCtrl* hub) {
  UI* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr;
  if (ui) {
    ui->StopSwipe();
    ui->PauseSwipeProc();
  }
  return ui;
}

// A get's in-step, the same for items and paints: the HUD's in-sequence of the kind with
// the rule's start step, then the rule's own start sequence.
template <typename Rule, typename Code>
void BootGetIn(scr_03_91_FieldManagerCtrl* hub, Rule* rule, SeqType type, Code code, void (Rule::*onStart)(),
               bool bBootFromBootActIcnCtrl) {
  if (UI* ui = HoldSwipe(hub)) {
    if (engine::Node* seq = ui->GetItemSeqObj(type, code)) {
      hub->ReqBootTouchEvent_CallSeq(seq, rule->m_pParTchEvCtrl.Get(), Guarded(rule, onStart), nullptr, nullptr,
                                     bBootFromBootActIcnCtrl);
    }
  }
  if (hub && rule->PlaySequence_OnSeqStart) {
    hub->ReqBootTouchEvent_CallSeq(rule->PlaySequence_OnSeqStart.Get(), nullptr, nullptr, nullptr, nullptr);
  }
}
}  // namespace

bool M::IsStageLoading() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  return stage && stage->m_eLoadProcState == scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::LOADING;
}

bool M::IsGetPending() const {
  return (m_pNowGetItemCtrl && !m_NowGetItemLife.expired()) || (m_pNowGetPaintCtrl && !m_NowGetPaintLife.expired());
}

void M::ClearGetPending() {
  m_pNowGetItemCtrl = nullptr;
  m_pNowGetPaintCtrl = nullptr;
  m_NowGetItemLife.reset();
  m_NowGetPaintLife.reset();
}

bool M::CallGetItemIn(scr_03_95_GetItemCtrl* getItemCtrl, bool bBootFromBootActIcnCtrl) {
  if (!getItemCtrl || IsGetPending()) return false;
  if (IsStageLoading()) {
    // Nothing stays pending, so a get the completion starts is presented.
    ClearGetPending();
    getItemCtrl->OnCompleteSeq_OUT();
    return true;
  }
  m_pNowGetItemCtrl = getItemCtrl;
  m_NowGetItemLife = getItemCtrl->WatchLife();
  BootGetIn(m_pFieldMngCtrl.Get(), getItemCtrl, SeqType::GET_ITEM_IN, getItemCtrl->GetGetItemCode(),
            &scr_03_95_GetItemCtrl::OnStartSeq_IN, bBootFromBootActIcnCtrl);
  return true;
}

bool M::CallGetPaintIn(scr_03_95_GetPaintCtrl* getPaintCtrl, bool bBootFromBootActIcnCtrl) {
  if (!getPaintCtrl || IsGetPending()) return false;
  if (IsStageLoading()) {
    ClearGetPending();
    getPaintCtrl->OnCompleteSeq();
    return true;
  }
  m_pNowGetPaintCtrl = getPaintCtrl;
  m_NowGetPaintLife = getPaintCtrl->WatchLife();
  BootGetIn(m_pFieldMngCtrl.Get(), getPaintCtrl, SeqType::GET_PAINT_IN, getPaintCtrl->GetPaintIndex,
            &scr_03_95_GetPaintCtrl::OnStartSeq, bBootFromBootActIcnCtrl);
  return true;
}

void M::CallGetItemOut() {
  if (!IsGetPending()) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  UI* ui = hub ? hub->m_pUIMngCtrl.Get() : nullptr;
  const bool item = m_pNowGetItemCtrl && !m_NowGetItemLife.expired();
  engine::Node* seq = ui ? ui->GetItemSeqObj(item ? SeqType::GET_ITEM_OUT : SeqType::GET_PAINT_OUT) : nullptr;
  if (seq) {
    // The in-sequence's object is asked for a paint as well.
    scr_03_95_TouchEventBaseCtrl* booter = hub->GetNowPlayTchEvCtrl(ui->GetItemSeqObj(SeqType::GET_ITEM_IN));
    std::function<void()> complete = item ? Guarded(m_pNowGetItemCtrl, &scr_03_95_GetItemCtrl::OnCompleteSeq_OUT)
                                          : Guarded(m_pNowGetPaintCtrl, &scr_03_95_GetPaintCtrl::OnCompleteSeq);
    hub->ReqBootTouchEvent_CallSeq(seq, booter, nullptr, nullptr, std::move(complete));
  }
  ClearGetPending();
}
