// The empty cup's and the battery's get hooks.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/stages/stage05/scr_03_05_Que01_GetEmptyCupAddProcCtrl.h"
#include "field/stages/stage05/scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl.h"

using Q = scr_03_91_FieldQueStepMngCtrl;
using Cup = scr_03_05_Que01_GetEmptyCupAddProcCtrl;
using Battery = scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl;

// The cup hooks completion, not the click, so its quest moves only when the get reports that it is
// done.
void Cup::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  engine::Ref<Cup> self(this);
  m_fpOnComplete = [self](scr_03_95_GetItemCtrl* getItem) {
    if (Cup* c = self.Get()) c->Func_OnComplete(getItem);
  };
}

// The step comes from the item, but the quest raised is fixed as quest 4. A step of NONE, a null
// item or a missing hub leaves the quest alone.
void Cup::Func_OnComplete(scr_03_95_GetItemCtrl* getItem) {
  scr_03_91_FieldManagerCtrl* hub = getItem ? getItem->m_pFieldMngCtrl.Get() : nullptr;
  Q* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (steps && getItem->GetAchieveMainQueStep() != Q::MAIN_Q_STEP::NONE)
    steps->SetMainQueStep(Q::MAIN_Q_TYPE::NO_4, getItem->GetAchieveMainQueStep());
}

// The battery hooks the click itself, and the quest type handed to the hook is ignored: the mark
// goes to quest 3 whatever the item's own quest is.
void Battery::OnCreate() {
  scr_03_95_GetItemAddProcBaseCtrl::OnCreate();
  engine::Ref<Battery> self(this);
  m_fpOnClick = [self](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl*, MAIN_Q_TYPE,
                       scr_03_95_GetItemCtrl*) {
    if (Battery* b = self.Get()) b->Func_OnClick(hub);
  };
}

void Battery::Func_OnClick(scr_03_91_FieldManagerCtrl* hub) {
  // Sets a sub-step only; the main step of quest 3 is not touched here.
  if (Q* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr) steps->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, SUB_STEP_GET_BATTERY);
}
