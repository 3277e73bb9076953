/*
 * Turns the answer the puzzle gives each frame into single events by comparing it with the
 * previous frame's. Base and balloon share m_eAnsState, so OnFrame reads it before the base's
 * step, overwrites it after its own, and keeps the result in m_eBefAnsState.
 */
#include "field/stages/stage07/scr_03_07_Que03_BlnPzl_WinPnlLCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"

using B = scr_03_07_Que03_BlnPzl_WinPnlLCtrl;

void B::OnStart() {
  scr_03_95_TEC_BalloonPzlCtrl::OnStart();
  // Copied after the base's start, so an answer already CORRECT by then is no change on the first
  // frame.
  m_eBefAnsState = m_eAnsState;
}

void B::OnFrame() {
  const eANSWER_STATE before = m_eAnsState;
  scr_03_95_TEC_BalloonPzlCtrl::OnFrame();
  // The base traced the answer when it stored one this frame.
  const bool baseAnswered = before == eANSWER_STATE::BEF && m_eAnsState != eANSWER_STATE::BEF;
  if (!PzlAddProc) return;
  const eANSWER_STATE ans = PzlAddProc->CallUpdate(m_pFieldMngCtrl.Get(), engine::Clock::Delta());
  m_eAnsState = ans;
  if (ans != m_eBefAnsState) {
    if (ans == eANSWER_STATE::CORRECT) {
      if (!baseAnswered) fieldinteraction::TraceAnswer(node(), ans);
      ExecCorrect();
    } else {
      ExecWrong();
    }
  }
  m_eBefAnsState = ans;
}

void B::ExecCorrect() {
  m_eAnsState = eANSWER_STATE::CORRECT;
  SubStepAchieveInfo.AchieveSubStep(m_pFieldMngCtrl.Get(), MainQueType);
}

void B::ExecWrong() {
  m_eAnsState = eANSWER_STATE::BEF;
  SubStepAchieveInfo.NotAchieveSubStep(m_pFieldMngCtrl.Get(), MainQueType);
}
