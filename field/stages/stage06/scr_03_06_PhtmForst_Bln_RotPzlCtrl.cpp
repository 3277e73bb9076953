#include "field/stages/stage06/scr_03_06_PhtmForst_Bln_RotPzlCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"

using Bln = scr_03_06_PhtmForst_Bln_RotPzlCtrl;
using Info = Bln::PzlInfoI;
using M = scr_03_06_PhantomForestMng;

namespace {
bool Flag(const scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type, int n) {
  return hub && hub->m_pQueStepMngCtrl && hub->m_pQueStepMngCtrl->IsSetSubStepFlagON(type, n);
}
}  // namespace

void scr_03_06_PhtmForst_AI_CallRotPzlCtrl::OnClick() {
  const bool proxy = m_bBootFromBootActIcnCtrl;
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  engine::Node* seq = nullptr;
  void (scr_03_06_PhtmForst_AI_CallRotPzlCtrl::*done)() = nullptr;
  if (Flag(hub, MainQueType, M::SUB_STEP_CLEAR_ROT_PZL)) {
    seq = SeqObj_RotPzlEndWait.Get();
    done = &scr_03_06_PhtmForst_AI_CallRotPzlCtrl::OnCompleteSeq_RotPzlEndWait;
  } else if (Flag(hub, MainQueType, M::SUB_STEP_CLEAR_BEF_ROT_PZL)) {
    seq = SeqObj_RotPzlWait.Get();
    done = &scr_03_06_PhtmForst_AI_CallRotPzlCtrl::OnCompleteSeq_RotPzlWait;
  } else if (Flag(hub, MainQueType, M::SUB_STEP_CHECK_HINT_C_IN)) {
    seq = SeqObj_BefRotPzlWait.Get();
    done = &scr_03_06_PhtmForst_AI_CallRotPzlCtrl::OnCompleteSeq_BefRotPzlWait;
  } else {
    if (hub->m_pQueStepMngCtrl) hub->m_pQueStepMngCtrl->SetSubStepFlagON(MainQueType, M::SUB_STEP_CHECK_HINT_C_IN);
    seq = SeqObj_BefRotPzlIN.Get();
    done = &scr_03_06_PhtmForst_AI_CallRotPzlCtrl::OnCompleteSeq_BefRotPzlIN;
  }
  if (!seq) return;
  engine::Ref<scr_03_06_PhtmForst_AI_CallRotPzlCtrl> self(this);
  hub->ReqBootTouchEvent_CallSeq(
      seq, this, nullptr, nullptr,
      [self, done] {
        if (auto* icon = self.Get()) (icon->*done)();
      },
      proxy);
}

void Info::OnStart(scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl* par, MAIN_Q_TYPE type) {
  m_pFieldMngCtrl = hub;
  m_pParTchEvBaseCtrl = par;
  m_eMainQueType = type;
  m_eAnsState = eANSWER_STATE::BEF;
}

void Info::OnEnable() {
  if (PzlAddProc) PzlAddProc->CallOnEnable();
}

void Info::OnDisable() {
  if (PzlAddProc) PzlAddProc->CallOnDisable();
}

void Info::OnLateUpdate() {
  if (PzlAddProc) PzlAddProc->CallLateUpdate();
}

void Info::OnUpdate() {
  if (m_eAnsState != eANSWER_STATE::BEF || !PzlAddProc) return;
  m_eAnsState = PzlAddProc->CallUpdate(m_pFieldMngCtrl.Get(), engine::Clock::Delta());
  fieldinteraction::TraceAnswer(PzlAddProc->node(), m_eAnsState);
  if (m_eAnsState == eANSWER_STATE::CORRECT) {
    ExecCorrect();
  } else if (m_eAnsState == eANSWER_STATE::WRONG) {
    ExecWrong();
  }
}

void Info::ExecCorrect() {
  m_eAnsState = eANSWER_STATE::CORRECT;
  if (PzlAddProc) PzlAddProc->CallOnCorrect();
  fieldinteraction::ApplyPzlCorrect(m_pFieldMngCtrl.Get(), m_eMainQueType, Achieve_MainQueStep, SubStepAchieveInfo,
                                    PlaySequence_Correct.Get(), m_pParTchEvBaseCtrl.Get(), SwitchObject);
}

void Info::ExecWrong() {
  fieldinteraction::PlayPzlHostSeq(m_pFieldMngCtrl.Get(), PlaySequence_Wrong.Get(), m_pParTchEvBaseCtrl.Get());
}

void Bln::CalcExecPzl() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (Flag(hub, MainQueType, M::SUB_STEP_CLEAR_ROT_PZL)) {
    m_pNowExecPzl = nullptr;
  } else if (Flag(hub, MainQueType, M::SUB_STEP_CLEAR_BEF_ROT_PZL)) {
    m_pNowExecPzl = &RotPzl;
  } else if (Flag(hub, MainQueType, M::SUB_STEP_CHECK_HINT_C_IN)) {
    m_pNowExecPzl = &BefRotPzl;
  } else {
    m_pNowExecPzl = nullptr;
  }
}

void Bln::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  CalcExecPzl();
  if (m_pNowExecPzl) m_pNowExecPzl->OnEnable();
}

void Bln::OnDeactivate() {
  scr_03_95_TouchEventCtrl::OnDeactivate();
  BefRotPzl.OnDisable();
  RotPzl.OnDisable();
}

void Bln::OnStart() {
  scr_03_95_TEC_BalloonCtrl::OnStart();
  for (PzlInfoI* p : {&BefRotPzl, &RotPzl}) p->OnStart(m_pFieldMngCtrl.Get(), this, MainQueType);
  m_aryChileTchEvList.clear();
  for (scr_03_95_TouchEventBaseCtrl* ev : node()->FindAllInSubtree<scr_03_95_TouchEventBaseCtrl>(true))
    if (ev->node() != node()) m_aryChileTchEvList.emplace_back(ev);
}

void Bln::OnFrame() {
  scr_03_95_TEC_BalloonCtrl::OnFrame();
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_bPauseFlag) return;
  if (m_pNowExecPzl) m_pNowExecPzl->OnUpdate();
  if (m_eTouchState == eTOUCH_STATE::TOUCH) {
    ResetTouch();
    SetEnableTouch();
  }
}

void Bln::OnAfterFrame() {
  scr_03_95_TEC_BalloonCtrl::OnAfterFrame();
  if (m_pNowExecPzl) m_pNowExecPzl->OnLateUpdate();
}

bool Bln::bIsNotTouch() {
  if (m_pNowExecPzl && !m_pNowExecPzl->bIsNotTouch()) return false;
  if (!scr_03_95_TEC_BalloonCtrl::bIsNotTouch()) return false;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  for (const auto& ev : m_aryChileTchEvList)
    if (ev && hub && !hub->IsNotTouch_TouchEvent(ev.Get())) return false;
  return true;
}
