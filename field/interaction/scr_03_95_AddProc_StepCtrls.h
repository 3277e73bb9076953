#pragma once
// The step add-procedures of the item rules: at the hand-out (get) or the use's
// completion they set the sub-step rules on their node, then raise the quest step when
// the listed sub-steps and every one of those rules are set. STEP_00 raises nothing.
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_GetItemAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_UseItemAddProcBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;
class scr_03_95_SubStepCtrl;

namespace fieldinteraction {

// The fields and the six steps both kinds share.
class AddProcStepUp {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void RunStepUp();
  // Every sub-step rule on the node, in component order.
  void CollectStepUp(const engine::Node* node);

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  std::vector<int> Clear_MainQueSubSte;
  MAIN_Q_TYPE Archive_MainQueType = MAIN_Q_TYPE::NONE;
  MAIN_Q_STEP Archive_MainStep = MAIN_Q_STEP::STEP_00;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::vector<engine::Ref<scr_03_95_SubStepCtrl>> m_AddProc_StepUp;
};

}  // namespace fieldinteraction

class scr_03_95_GetItem_AddProc_StepCtrl : public scr_03_95_GetItemAddProcBaseCtrl,
                                           public fieldinteraction::AddProcStepUp {
 public:
  void Func_OnComplete(scr_03_95_GetItemCtrl* /*getItemCtrl*/) { RunStepUp(); }

 protected:
  void OnCreate() override;
};

class scr_03_95_UseItem_AddProc_StepCtrl : public scr_03_95_UseItemAddProcBaseCtrl,
                                           public fieldinteraction::AddProcStepUp {
 public:
  void Func_OnUseItem() { RunStepUp(); }

 protected:
  void OnCreate() override;
};
