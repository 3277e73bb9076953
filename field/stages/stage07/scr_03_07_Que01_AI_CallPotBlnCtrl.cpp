/*
 * Reports its pot to the pot manager before the base click, because the balloon reads the called
 * pot when it activates.
 */
#include "field/stages/stage07/scr_03_07_Que01_AI_CallPotBlnCtrl.h"

#include "platform/core/Find.h"

void scr_03_07_Que01_AI_CallPotBlnCtrl::OnCreate() {
  scr_03_95_TEC_ActionIconMQCallSeqCtrl::OnCreate();
  if (!m_pPotMng) m_pPotMng = engine::FindFirst<scr_03_07_Que01_PotMng>();
}

void scr_03_07_Que01_AI_CallPotBlnCtrl::OnClick() {
  if (scr_03_07_Que01_PotMng* mng = m_pPotMng.Get()) mng->CallPotBln(Pot);
  scr_03_95_TEC_ActionIconMQCallSeqCtrl::OnClick();
}
