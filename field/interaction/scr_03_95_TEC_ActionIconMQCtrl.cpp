// Quest action icons: the step window, the sub-step rule, the quest click and the
// quest kinds' taps.
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Node.h"

using MQ = scr_03_95_TEC_ActionIconMQCtrl;

void MQ::OnStart() {
  scr_03_95_TEC_ActionIconCtrl::OnStart();
  // A rule already present is kept, such as the one the get-item kind looks up in OnCreate.
  if (!m_AddProc_StepUp) m_AddProc_StepUp = node()->Get<scr_03_95_SubStepCtrl>();
}

MQ::MAIN_Q_STEP MQ::CurrentStep() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  return hub && hub->m_pQueStepMngCtrl ? hub->m_pQueStepMngCtrl->GetMainQueStep(MainQueType) : MAIN_Q_STEP::NONE;
}

// The window is half-open: from STEP_03 to STEP_05 it holds at STEP_03 and STEP_04 but not at
// STEP_05. Equal bounds, such as the two STEP_00 defaults, never hold.
bool MQ::InStepWindow() const {
  const int s = static_cast<int>(CurrentStep());
  return static_cast<int>(Enable_MainQueStep) <= s && s < static_cast<int>(Disable_MainQueStep);
}

// Calls the touch event's click directly, not the base icon's, and does the hiding itself. Both
// boot flags are cleared here, so a kind that passes the proxy flag on must read it before calling
// this.
void MQ::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  TraceIcon("tap");
  // While this is set, EnableArea_Enter and BootFromBootActIcnCtrl both refuse, so a character
  // still standing there does not bring the icon back.
  m_bIgnoreReqEnable = true;
  SetDisable();
  m_bAnimPrm_triForceDisable = true;
  m_bBootFromSeq = false;
  m_bBootFromBootActIcnCtrl = false;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_pQueStepMngCtrl) hub->m_pQueStepMngCtrl->SetGoingMainQueType(MainQueType);
}

bool MQ::EnableArea_Enter() {
  const scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return false;
  if (!m_bBootFromSeq && IsPlaySequence()) return false;
  if (m_bIgnoreReqEnable || MainQueType == MAIN_Q_TYPE::NONE) return false;
  const int s = static_cast<int>(CurrentStep());
  // The lower bound holds with or without a sub-step rule. With a window of STEP_03 to STEP_05 and
  // the quest at STEP_07, a rule not yet complete still shows the icon; without a rule it stays
  // hidden.
  if (s < static_cast<int>(Enable_MainQueStep)) return false;
  bool show = false;
  if (scr_03_95_SubStepCtrl* rule = m_AddProc_StepUp.Get()) {
    // Shown until the rule's sub-steps are all set; the window's end is not consulted.
    show = rule->IsDisable();
  } else {
    show = s < static_cast<int>(Disable_MainQueStep) && SubStepInfo.IsEnable(m_pFieldMngCtrl.Get(), MainQueType);
  }
  if (!show) return false;
  SetEnable();
  return true;
}

void MQ::BootFromBootActIcnCtrl() {
  if (IsPlaySequence() || m_bIgnoreReqEnable || MainQueType == MAIN_Q_TYPE::NONE) return;
  // Both ends of the window count here, even for an icon with a sub-step rule, and the flag is set
  // only if EnableArea_Enter really showed the icon.
  if (InStepWindow() && EnableArea_Enter()) m_bBootFromBootActIcnCtrl = true;
}

void MQ::UpdateAnimate() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (MainQueType == MAIN_Q_TYPE::NONE || !hub || !hub->m_pQueStepMngCtrl) return;
  // Outside the window the base update is skipped, so the animator keeps the parameters it had
  // last.
  if (!InStepWindow() || !SubStepInfo.IsEnable(hub, MainQueType)) return;
  scr_03_95_TEC_ActionIconCtrl::UpdateAnimate();
}

bool MQ::LessByQueType(const MQ& a, const MQ& b) {
  return static_cast<int>(a.MainQueType) < static_cast<int>(b.MainQueType);
}

bool MQ::LessBySteps(const MQ& a, const MQ& b) {
  if (a.Enable_MainQueStep != b.Enable_MainQueStep) {
    return static_cast<int>(a.Enable_MainQueStep) < static_cast<int>(b.Enable_MainQueStep);
  }
  if (a.Disable_MainQueStep != b.Disable_MainQueStep) {
    return static_cast<int>(a.Disable_MainQueStep) < static_cast<int>(b.Disable_MainQueStep);
  }
  // Two icons that both have or both lack an area compare as equal, which keeps this a strict
  // ordering fit for sorting.
  return a.EnableArea_Object && !b.EnableArea_Object;
}

void scr_03_95_TEC_ActionIconMQCallSeqCtrl::RequestSequence(engine::Node* seq, bool bootFromProxy) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  // The Ref lets the completion callback check that the icon still exists. OnCompleteSeq is
  // virtual, so the step kind advances its quest from there.
  engine::Ref<scr_03_95_TEC_ActionIconMQCallSeqCtrl> self(this);
  hub->ReqBootTouchEvent_CallSeq(
      seq, this, nullptr, nullptr,
      [self] {
        if (self) self->OnCompleteSeq();
      },
      bootFromProxy);
}

void scr_03_95_TEC_ActionIconMQCallSeqCtrl::OnClick() {
  const bool proxy = m_bBootFromBootActIcnCtrl;
  MQ::OnClick();
  RequestSequence(BootSequenceObject.Get(), proxy);
}

void scr_03_95_TEC_ActionIconMQCallSeqStepCtrl::OnCompleteSeq() {
  fieldinteraction::AdvanceQuest(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo);
}

void scr_03_95_TEC_ActionIconMQCallSeqHaveItemCtrl::OnClick() {
  const bool proxy = m_bBootFromBootActIcnCtrl;
  // The touch event's click only: the frame's step hides the icon as a tapped one, and
  // the going quest stays.
  scr_03_95_TouchEventCtrl::OnClick();
  TraceIcon("tap");
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  const scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get();
  // Without an item manager the player counts as not having the item, so BootSequenceObject is
  // requested.
  const bool has = items && items->IsHaveItem(items->GetItemCode(HaveItemCodeKeyWord));
  RequestSequence(has ? HaveItemBootSequenceObject.Get() : BootSequenceObject.Get(), proxy);
}

void scr_03_95_TEC_ActionIconMQGetItemCtrl::OnCreate() {
  MQ::OnCreate();
  m_AddProc_StepUp = node()->Get<scr_03_95_SubStepCtrl>();
  GetItem.Init(m_pFieldMngCtrl.Get(), this, MainQueType);
}

void scr_03_95_TEC_ActionIconMQGetItemCtrl::OnClick() {
  const bool proxy = m_bBootFromBootActIcnCtrl;
  MQ::OnClick();
  // The sub-step is set in the tap itself, before the get rule runs, not when a sequence
  // completes.
  if (scr_03_95_SubStepCtrl* rule = m_AddProc_StepUp.Get()) rule->SetSubStep();
  GetItem.OnClick(proxy);
}

void scr_03_95_TEC_ActionIconMQGetPaintCtrl::OnCreate() {
  MQ::OnCreate();
  GetPaint.Init(m_pFieldMngCtrl.Get(), this, MainQueType);
}

void scr_03_95_TEC_ActionIconMQGetPaintCtrl::OnClick() {
  const bool proxy = m_bBootFromBootActIcnCtrl;
  MQ::OnClick();
  GetPaint.OnClick(proxy);
}
