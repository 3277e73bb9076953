/*
 * Runs one puzzle procedure from its host object, passing on the activation and frame events. Once
 * the stage has loaded, the procedure is polled each frame while the answer is still BEF, and the
 * first other result ends the polling and plays its outcome.
 */
#include "field/interaction/scr_03_97_PzlObjCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using Obj = scr_03_97_PzlObjCtrl;

void Obj::OnActivate() {
  m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  if (PzlAddProc) PzlAddProc->CallOnEnable();
}

void Obj::OnDeactivate() {
  if (PzlAddProc) PzlAddProc->CallOnDisable();
}

void Obj::OnFrame() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return;
  if (m_eAnsState != eANSWER_STATE::BEF || !PzlAddProc) return;
  m_eAnsState = PzlAddProc->CallUpdate(hub, engine::Clock::Delta());
  fieldinteraction::TraceAnswer(node(), m_eAnsState);
  if (m_eAnsState == eANSWER_STATE::WRONG) {
    ExecWrong();
  } else if (m_eAnsState == eANSWER_STATE::CORRECT) {
    ExecCorrect();
    // Comes after ExecCorrect, so the outcome is already applied when the host is switched off.
    node()->Activate(false);
  }
}

// Not tied to the load state or the answer, unlike OnFrame.
void Obj::OnAfterFrame() {
  if (PzlAddProc) PzlAddProc->CallLateUpdate();
}

void Obj::ExecCorrect() {
  // Set here as well, so a direct call also stops the polling.
  m_eAnsState = eANSWER_STATE::CORRECT;
  fieldinteraction::ApplyPzlCorrect(m_pFieldMngCtrl.Get(), MainQueType, Achieve_MainQueStep, SubStepAchieveInfo,
                                    PlaySequence_Correct.Get(), nullptr, SwitchObject);
}

void Obj::ExecWrong() { fieldinteraction::PlayPzlHostSeq(m_pFieldMngCtrl.Get(), PlaySequence_Wrong.Get(), nullptr); }
