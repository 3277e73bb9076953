/*
 * Polls a puzzle for its answer and turns that answer into quest progress, sequences and object
 * switches. The answer state gates the polling: OnStart sets it to BEF, and any other value stops
 * the CallUpdate calls, so an answer is applied once unless something puts BEF back. The free
 * helpers get the host's parts as arguments and keep no state, so the order of effects does not
 * depend on the balloon class.
 */
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/QuestAdvance.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"

using Bln = scr_03_95_TEC_BalloonPzlCtrl;

namespace fieldinteraction {
void TraceAnswer(const engine::Node* host, scr_03_95_TEC_BalloonPzlCtrl_eANSWER_STATE answer) {
  using A = scr_03_95_TEC_BalloonPzlCtrl_eANSWER_STATE;
  if (!host || answer == A::BEF || !fieldcore::Tracing()) return;
  fieldcore::Trace("answer " + host->FullPath() + (answer == A::CORRECT ? " CORRECT" : " WRONG"));
}

void PlayPzlHostSeq(scr_03_91_FieldManagerCtrl* hub, engine::Node* seq, scr_03_95_TouchEventBaseCtrl* bootEv) {
  if (hub && seq) hub->ReqBootTouchEvent_CallSeq(seq, bootEv, nullptr, nullptr, nullptr);
}

void ApplyPzlCorrect(scr_03_91_FieldManagerCtrl* hub, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE type,
                     scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP step,
                     const scr_03_91_FieldQueSubStepAchieveInfoI& subStep, engine::Node* correctSeq,
                     scr_03_95_TouchEventBaseCtrl* bootEv, const scr_03_95_SwitchObject& switchObject) {
  AdvanceQuest(hub, type, step, subStep);
  PlayPzlHostSeq(hub, correctSeq, bootEv);
  switchObject.ExecSwitchObject();
}
}  // namespace fieldinteraction

void Bln::OnActivate() {
  scr_03_95_TEC_BalloonCtrl::OnActivate();
  if (PzlAddProc) PzlAddProc->CallOnEnable();
}

void Bln::OnDeactivate() {
  scr_03_95_TEC_BalloonCtrl::OnDeactivate();
  if (PzlAddProc) PzlAddProc->CallOnDisable();
}

void Bln::OnStart() {
  m_eAnsState = eANSWER_STATE::BEF;
  SetEnableTouch();
  m_aryChileTchEvList.clear();
  for (scr_03_95_TouchEventBaseCtrl* ev : node()->FindAllInSubtree<scr_03_95_TouchEventBaseCtrl>(false))
    if (ev->node() != node()) m_aryChileTchEvList.emplace_back(ev);
}

void Bln::OnFrame() {
  scr_03_95_TEC_BalloonCtrl::OnFrame();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // While the hub is paused the puzzle gets no CallUpdate, so paused frames add nothing to the
  // time it is given. A missing hub does not stop the polling.
  if ((hub && hub->m_bPauseFlag) || m_eAnsState != eANSWER_STATE::BEF || !PzlAddProc) return;
  // The answer is stored before the Exec call, so an ExecWrong override that sets BEF back keeps
  // its value and polling goes on in the next frame.
  m_eAnsState = PzlAddProc->CallUpdate(hub, engine::Clock::Delta());
  fieldinteraction::TraceAnswer(node(), m_eAnsState);
  if (m_eAnsState == eANSWER_STATE::WRONG)
    ExecWrong();
  else if (m_eAnsState == eANSWER_STATE::CORRECT)
    ExecCorrect();
}

void Bln::OnAfterFrame() {
  if (PzlAddProc) PzlAddProc->CallLateUpdate();
}

bool Bln::bIsNotTouch() {
  // False means the touch counts as the balloon's own. This exit comes before the hit tests, so a
  // cleared m_bIsEnabelTouch claims a touch wherever it lands.
  if (PzlAddProc && !PzlAddProc->m_bIsEnabelTouch) return false;
  if (!scr_03_95_TEC_BalloonCtrl::bIsNotTouch()) return false;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  for (const auto& ev : m_aryChileTchEvList)
    if (ev && hub && !hub->IsNotTouch_TouchEvent(ev.Get())) return false;
  return true;
}

void Bln::ExecCorrect() {
  // Repeats what OnFrame stored, so that a direct call also ends the polling.
  m_eAnsState = eANSWER_STATE::CORRECT;
  fieldinteraction::ApplyPzlCorrect(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo,
                                    PlaySequence_Correct.Get(), this, SwitchObject);
}

void Bln::ExecWrong() { fieldinteraction::PlayPzlHostSeq(m_pFieldMngCtrl.Get(), PlaySequence_Wrong.Get(), this); }
