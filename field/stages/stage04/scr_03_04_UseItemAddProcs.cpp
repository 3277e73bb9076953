// The bed's and the cabinet's use hooks.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_BehCtrl.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_CabCtrl.h"

using Q = scr_03_91_FieldQueStepMngCtrl;

namespace {
// Null without a hub or a step manager; both click handlers then do nothing.
Q* StepsOf(scr_03_91_FieldManagerCtrl* hub) { return hub ? hub->m_pQueStepMngCtrl.get() : nullptr; }

// Stops at the first sub-step not set; an empty list would give true.
bool AllSet(const Q& steps, Q::MAIN_Q_TYPE type, std::initializer_list<int> bits) {
  for (int b : bits)
    if (!steps.IsSetSubStepFlagON(type, b)) return false;
  return true;
}

// Binds T's click hook to Func_OnClick with the use's quest type.
template <typename T>
void BindClick(T* hook) {
  // The hook stores a Ref and asks it at each click instead of keeping the bare pointer.
  // Func_OnClick has to stay public, because this free template calls it.
  engine::Ref<T> self(hook);
  hook->m_fpOnClick = [self](scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventBaseCtrl*, Q::MAIN_Q_TYPE type,
                             scr_03_95_UseItemCtrl*) {
    if (T* t = self.Get()) t->Func_OnClick(hub, type);
  };
}
}  // namespace

void scr_03_04_UseItemAddProc_BehCtrl::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  BindClick(this);
}

void scr_03_04_UseItemAddProc_BehCtrl::Func_OnClick(scr_03_91_FieldManagerCtrl* hub, MAIN_Q_TYPE type) {
  Q* steps = StepsOf(hub);
  // Sub-steps 2 and 4 may be set in either order, since they are read only at the use.
  if (steps && AllSet(*steps, type, {2, 4})) steps->SetMainQueStep(type, ArchiveMainStep);
}

void scr_03_04_UseItemAddProc_CabCtrl::OnCreate() {
  scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
  BindClick(this);
}

void scr_03_04_UseItemAddProc_CabCtrl::Func_OnClick(scr_03_91_FieldManagerCtrl* hub, MAIN_Q_TYPE type) {
  Q* steps = StepsOf(hub);
  if (!steps) return;
  // The two tests are independent. With 8 and 10 set only 9 is marked; with 2, 7, 8 and 10 set one
  // use marks 9 and raises the quest as well.
  if (AllSet(*steps, type, {8, 10})) steps->SetSubStepFlagON(type, 9);
  if (AllSet(*steps, type, {2, 7, 8})) steps->SetMainQueStep(type, ArchiveMainStep);
}
