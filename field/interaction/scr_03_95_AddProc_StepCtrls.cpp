/*
 * Sets a node's sub-step rules when an item is handed out or used, and then may raise a quest
 * step. Creation collects the rules and hooks the completion callback, which leads to RunStepUp.
 * Without a hub or its quest step manager, nothing is set.
 */
#include "field/interaction/scr_03_95_AddProc_StepCtrls.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

namespace fieldinteraction {

void AddProcStepUp::CollectStepUp(const engine::Node* node) {
  m_AddProc_StepUp.clear();
  if (!node) return;
  for (scr_03_95_SubStepCtrl* s : node->GetAll<scr_03_95_SubStepCtrl>()) m_AddProc_StepUp.emplace_back(s);
}

void AddProcStepUp::RunStepUp() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !hub->m_pQueStepMngCtrl) return;
  for (const auto& s : m_AddProc_StepUp) {
    // The rules are set before the checks below, so those read the state these calls leave.
    if (s) s->SetSubStep();
  }
  if (MainQueType == MAIN_Q_TYPE::NONE) return;
  bool cleared = true;
  // An empty list leaves this true; with 1 and 2 listed and only 1 set it ends false and no step
  // is raised.
  for (int n : Clear_MainQueSubSte) cleared = cleared && hub->m_pQueStepMngCtrl->IsSetSubStepFlagON(MainQueType, n);
  for (const auto& s : m_AddProc_StepUp) {
    if (s && !s->GetEndSubStepFlag()) return;
  }
  if (cleared && Archive_MainQueType != MAIN_Q_TYPE::NONE && Archive_MainStep != MAIN_Q_STEP::STEP_00) {
    hub->m_pQueStepMngCtrl->SetMainQueStep(Archive_MainQueType, Archive_MainStep);
  }
}

}  // namespace fieldinteraction

void scr_03_95_GetItem_AddProc_StepCtrl::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  CollectStepUp(node());
  m_fpOnComplete = [this](scr_03_95_GetItemCtrl* rule) { Func_OnComplete(rule); };
}

void scr_03_95_UseItem_AddProc_StepCtrl::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  CollectStepUp(node());
  m_fpOnComplete = [this] { Func_OnUseItem(); };
}
