/*
 * Passes taps to use-item rules and, once a rule reports completion, finishes the item, hands
 * something out or moves the quest on. Each offered tap carries a callback that leads back to the
 * host's OnCompleteSeq. Hosts with several rules or areas keep a raw pointer to the one that was
 * offered the tap, and the completion reads and clears it. That pointer leads into the host's own
 * vector, so the vector must not be resized while a completion is pending.
 */
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"

#include <algorithm>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "platform/core/Node.h"

namespace {
// A completion that reaches the balloon only while it lives.
template <typename B>
std::function<void()> CompleteOf(B* self) {
  // Capturing self directly would leave a dangling pointer if the balloon went away before the
  // sequence ended; the Ref is resolved only when the callback runs.
  return [ref = engine::Ref<B>(self)] {
    if (B* b = ref.Get()) b->OnCompleteSeq();
  };
}
}  // namespace

// ---- one item ----

void scr_03_95_TEC_BalloonUseItemCtrl::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  UseItem.Init(m_pFieldMngCtrl.Get());
}

void scr_03_95_TEC_BalloonUseItemCtrl::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  UseItem.ClearBooted();
}

void scr_03_95_TEC_BalloonUseItemCtrl::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  UseItem.OnClick(m_pFieldMngCtrl.Get(), this, CompleteOf(this), MainQueType, true);
}

void scr_03_95_TEC_BalloonUseItemCtrl::OnCompleteSeq() { UseItem.OnComplete(); }

// ---- one item, then a hand-out ----

void scr_03_95_TEC_BalloonUseItemGetItemCtrl::OnCreate() {
  scr_03_95_TEC_BalloonUseItemCtrl::OnCreate();
  GetItem.Init(m_pFieldMngCtrl.Get(), this, MainQueType);
}

// The callback made in the base OnClick lands here because OnCompleteSeq is virtual. This override
// does not call the base, so the hand-out is the whole reaction and UseItem.OnComplete does not
// run for this balloon.
void scr_03_95_TEC_BalloonUseItemGetItemCtrl::OnCompleteSeq() { GetItem.OnClick(false); }

// ---- areas ----

void scr_03_95_TEC_BalloonUseItemAreasCtrl::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  for (UseItemArea& a : UseItemAreaList) a.UseItem.Init(m_pFieldMngCtrl.Get());
}

void scr_03_95_TEC_BalloonUseItemAreasCtrl::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  m_pExecUseItemArea = nullptr;
}

void scr_03_95_TEC_BalloonUseItemAreasCtrl::OnFrame() {
  scr_03_95_TEC_BalloonCtrl::OnFrame();
  for (UseItemArea& a : UseItemAreaList) {
    scr_03_95_TouchEventCtrl* ev = a.TouchEvent.Get();
    if (!ev) continue;
    ev->SetEnableTouch();
    if (ev->m_eTouchState != eTOUCH_STATE::TOUCH) continue;
    // Noted before the offer so that a completion arriving during OnClick would find its area. A
    // refusal clears the note only if it still points here, which leaves a value set in the
    // meantime alone.
    m_pExecUseItemArea = &a;
    if (!a.UseItem.OnClick(m_pFieldMngCtrl.Get(), this, CompleteOf(this), MainQueType, true) &&
        m_pExecUseItemArea == &a) {
      m_pExecUseItemArea = nullptr;
    }
    // The tap is used up whether or not the rule took it. Left at TOUCH, the same tap would be
    // offered again in the next frame.
    ev->ResetTouch();
    ev->SetEnableTouch();
  }
}

void scr_03_95_TEC_BalloonUseItemAreasCtrl::OnCompleteSeq() {
  if (m_pExecUseItemArea) m_pExecUseItemArea->UseItem.OnComplete();
  m_pExecUseItemArea = nullptr;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  for (const UseItemArea& a : UseItemAreaList) {
    const engine::Node* n = a.TouchEvent ? a.TouchEvent->node() : nullptr;
    // A remaining area is recognised by its node's own active flag, which this class reads but
    // does not change. With three areas and one node still on, the waiting sequence is requested
    // and the after-all part is not reached. Areas without a touch event are passed over.
    if (n && n->IsOwnActive()) {
      if (hub && PlaySequence_DefauliWait) {
        hub->ReqBootTouchEvent_CallSeq(PlaySequence_DefauliWait.Get(), this, nullptr, nullptr, nullptr);
      }
      return;
    }
  }
  if (hub && PlaySequence_AfterAllUse) {
    scr_03_95_UseItemAddProcBaseCtrl* hook = UseAllItemAddProc.Get();
    // The hook's first callback runs at once, ahead of the request; its second goes along with the
    // request for the hub to call.
    if (hook && hook->m_fpOnUseItem) hook->m_fpOnUseItem();
    hub->ReqBootTouchEvent_CallSeq(PlaySequence_AfterAllUse.Get(), this, nullptr, nullptr,
                                   hook ? hook->m_fpOnComplete : nullptr);
  }
  // Runs even when no after-all sequence is set, and straight after the request rather than at the
  // end of that sequence.
  fieldinteraction::AdvanceQuest(hub, MainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
}

// ---- one of several ----

void scr_03_95_TEC_BalloonUseItemsCtrl::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  for (scr_03_95_UseItemCtrl& r : UseItemList) r.Init(m_pFieldMngCtrl.Get());
}

void scr_03_95_TEC_BalloonUseItemsCtrl::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  CallOnClick();
}

bool scr_03_95_TEC_BalloonUseItemsCtrl::OfferTap(int i, bool bIsPlayWrong) {
  scr_03_95_UseItemCtrl& rule = UseItemList[static_cast<size_t>(i)];
  m_pExecUseItem = &rule;
  const bool accepted = rule.OnClick(m_pFieldMngCtrl.Get(), this, CompleteOf(this), MainQueType, bIsPlayWrong);
  if (!accepted && m_pExecUseItem == &rule) m_pExecUseItem = nullptr;
  return accepted;
}

void scr_03_95_TEC_BalloonUseItemsCtrl::CallOnClick() {
  // List order is priority: if rules 1 and 2 would both accept the item, rule 1 takes it and rule
  // 2 is not asked.
  for (int i = 0; i < static_cast<int>(UseItemList.size()); ++i) {
    if (OfferTap(i, true)) return;
  }
}

void scr_03_95_TEC_BalloonUseItemsCtrl::OnCompleteSeq() {
  // Copied and cleared before OnComplete runs, so a rule noted from inside that call is not wiped
  // afterwards.
  scr_03_95_UseItemCtrl* rule = m_pExecUseItem;
  m_pExecUseItem = nullptr;
  if (!rule) return;
  rule->OnComplete();
  rule->ClearBooted();
}

scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP scr_03_95_TEC_BalloonUseItemsCtrl::GetAchieveMainQueStep() const {
  // Steps are compared by enum value, and NONE is the result when no rule's step lies above it.
  MAIN_Q_STEP best = MAIN_Q_STEP::NONE;
  for (const auto& r : UseItemList) {
    best = static_cast<int>(r.GetAchieveMainQueStep()) > static_cast<int>(best) ? r.GetAchieveMainQueStep() : best;
  }
  return best;
}

scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP scr_03_95_TEC_BalloonUseItemsCtrl::GetAchieveMainQueStep(int index) const {
  // A bad index gives STEP_00 rather than NONE, so a caller cannot tell it from a rule whose step
  // really is STEP_00.
  if (index < 0 || index >= static_cast<int>(UseItemList.size())) return MAIN_Q_STEP::STEP_00;
  return UseItemList[static_cast<size_t>(index)].GetAchieveMainQueStep();
}

engine::Node* scr_03_95_TEC_BalloonUseItemsCtrl::GetPlaySequenceCorrect(int index) const {
  if (index < 0 || index >= static_cast<int>(UseItemList.size())) return nullptr;
  return UseItemList[static_cast<size_t>(index)].GetPlaySequenceCorrect();
}

// ---- every one of several ----

void scr_03_95_TEC_BalloonUseItemsExCtrl::OnCreate() {
  scr_03_95_TEC_BalloonUseItemsCtrl::OnCreate();
  // One flag per rule, matched by index. CallOnClick and OnCompleteSeq index the flags without a
  // bounds check, so UseItemList must keep its size from here on.
  m_aryIsUseItem.assign(UseItemList.size(), false);
}

void scr_03_95_TEC_BalloonUseItemsExCtrl::OnStart() {
  scr_03_95_TEC_BalloonUseItemsCtrl::OnStart();
  for (size_t i = 0; i < UseItemList.size() && i < m_aryIsUseItem.size(); ++i) {
    m_aryIsUseItem[i] = UseItemList[i].IsCheckEnable();
  }
}

void scr_03_95_TEC_BalloonUseItemsExCtrl::CallOnClick() {
  for (int i = 0; i < static_cast<int>(UseItemList.size()); ++i) {
    if (m_aryIsUseItem[static_cast<size_t>(i)]) continue;
    // Offered with bIsPlayWrong false, because the wrong sequence is chosen below, after every
    // unused rule has declined. It comes from the first rule that has one, even if that rule is
    // already used.
    if (OfferTap(i, false)) return;
  }
  for (scr_03_95_UseItemCtrl& r : UseItemList) {
    if (!r.GetPlaySequenceWrong()) continue;
    r.PlaySeqWrong(m_pFieldMngCtrl.Get(), this);
    return;
  }
}

void scr_03_95_TEC_BalloonUseItemsExCtrl::OnCompleteSeq() {
  if (m_pExecUseItem) {
    // Subtracting the start of the list turns the pointer into an index: a pointer to the third
    // rule gives 2.
    m_aryIsUseItem[static_cast<size_t>(m_pExecUseItem - UseItemList.data())] = true;
  }
  // The flag is set before this test, so the last rule's own completion advances the quest. Flags
  // of true, false, true still hold a false, and only the base completion runs.
  if (std::find(m_aryIsUseItem.begin(), m_aryIsUseItem.end(), false) != m_aryIsUseItem.end()) {
    scr_03_95_TEC_BalloonUseItemsCtrl::OnCompleteSeq();
    return;
  }
  // The base completion comes last because it clears m_pExecUseItem; until then a PlaySequence
  // override can still read which rule was the last.
  fieldinteraction::AdvanceQuest(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
  PlaySequence();
  scr_03_95_TEC_BalloonUseItemsCtrl::OnCompleteSeq();
}

void scr_03_95_TEC_BalloonUseItemsExCtrl::PlaySequence() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !PlaySequence_Correct) return;
  hub->ReqBootTouchEvent_CallSeq(PlaySequence_Correct.Get(), this, nullptr, nullptr,
                                 AddProc ? AddProc->m_fpOnComplete : nullptr);
}
