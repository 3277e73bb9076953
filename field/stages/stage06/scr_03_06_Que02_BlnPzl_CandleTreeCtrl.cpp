/*
 * Polls the tree each frame and acts only when its answer changes, marking the sub-step achieved
 * or not achieved.
 */
#include "field/stages/stage06/scr_03_06_Que02_BlnPzl_CandleTreeCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Clock.h"

using Bln = scr_03_06_Que02_BlnPzl_CandleTreeCtrl;

void Bln::OnStart() {
  scr_03_95_TEC_BalloonPzlCtrl::OnStart();
  // Starting from the state the base has settled on avoids reporting an unchanged answer on the
  // first frame.
  m_eBefAnsState = m_eAnsState;
}

void Bln::OnFrame() {
  scr_03_95_TEC_BalloonPzlCtrl::OnFrame();
  if (!PzlAddProc) return;
  const eANSWER_STATE ans = PzlAddProc->CallUpdate(m_pFieldMngCtrl.Get(), engine::Clock::Delta());
  if (ans != m_eBefAnsState) {
    if (ans == eANSWER_STATE::CORRECT)
      ExecCorrect();
    else
      ExecWrong();
  }
  // Stored after the comparison; otherwise no change would be seen.
  m_eBefAnsState = ans;
}

void Bln::ExecCorrect() {
  m_eAnsState = eANSWER_STATE::CORRECT;
  SubStepAchieveInfo.AchieveSubStep(m_pFieldMngCtrl.Get(), MainQueType);
}

void Bln::ExecWrong() {
  m_eAnsState = eANSWER_STATE::BEF;
  SubStepAchieveInfo.NotAchieveSubStep(m_pFieldMngCtrl.Get(), MainQueType);
}
