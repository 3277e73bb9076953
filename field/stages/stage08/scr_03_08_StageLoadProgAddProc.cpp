/*
 * Dresses a stage according to quest progress once its loading has ended. Each of the two hooks
 * installs an end-of-load callback when it is created, and that callback reads the quest steps
 * through the field hub. One hook then shows a single list of objects, the other sets the look of
 * every gate.
 */
#include "field/stages/stage08/scr_03_08_StageLoadProgAddProc.h"

#include <algorithm>
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"

using Q = scr_03_91_FieldQueStepMngCtrl;
using Frst = scr_03_08_StageLoadProgAddProc_Frst;
using Gate = scr_03_08_StageLoadProgAddProc_Gate;

namespace {
// Fills the caller's hub reference on first use. The result is null without a hub or a step
// manager, and both callers allow for that.
const Q* Steps(engine::Ref<scr_03_91_FieldManagerCtrl>& hub) {
  if (!hub) hub = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  return hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
}

void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (n) n->Activate(on);
}
}  // namespace

void Frst::OnCreated() {
  scr_03_96_StageLoadProgAddProc_BaseCtrl::OnCreated();
  // The callback keeps a Ref and tests it when it runs, rather than relying on a captured this.
  engine::Ref<Frst> self(this);
  m_fpOnEndLoadProgress = [self] {
    if (Frst* f = self.Get()) f->OnEndLoadProgress();
  };
}

// STEP_00 has two lists, so later steps sit one higher: STEP_02 gives 3. A step not named here
// gives 0. The result indexes the five lists in OnEndLoadProgress unchecked, so both must change
// together.
int Frst::ListOf(Q::MAIN_Q_STEP step, bool subStep1) {
  switch (step) {
    case Q::MAIN_Q_STEP::STEP_00: return subStep1 ? 1 : 0;
    case Q::MAIN_Q_STEP::STEP_01: return 2;
    case Q::MAIN_Q_STEP::STEP_02: return 3;
    case Q::MAIN_Q_STEP::STEP_03: return 4;
    default: return 0;
  }
}

void Frst::OnEndLoadProgress() {
  const Q* steps = Steps(m_pFieldMngCtrl);
  const auto type = Q::MAIN_Q_TYPE::NO_3;
  const int n = steps ? ListOf(steps->GetMainQueStep(type), steps->IsSetSubStepFlagON(type, 1)) : 0;
  fieldcore::Trace("frst list " + std::to_string(n));
  const std::vector<engine::Ref<engine::Node>>* lists[] = {&ArrayEnableObjectList_Step0, &ArrayEnableObjectList_Step1,
                                                           &ArrayEnableObjectList_Step2, &ArrayEnableObjectList_Step3,
                                                           &ArrayEnableObjectList_Step4};
  for (const auto& o : *lists[n]) Show(o, true);
}

void Gate::OnCreated() {
  scr_03_96_StageLoadProgAddProc_BaseCtrl::OnCreated();
  engine::Ref<Gate> self(this);
  m_fpOnEndLoadProgress = [self] {
    if (Gate* g = self.Get()) g->OnEndLoadProgress();
  };
}

void Gate::OnEndLoadProgress() {
  const Q* steps = Steps(m_pFieldMngCtrl);
  // The run below stops at the first gate that fails, so it depends on this order.
  std::sort(ArrayGateCtrls.begin(), ArrayGateCtrls.end(), MainQueTypeComparer{});
  // The highest quest in the cleared run, -1 while there is none. With quests 1, 2 and 4 cleared
  // but not 3, the run stops at 3: gate 3 is shown open and gate 4 closed, although quest 4 is
  // done.
  int last = -1;
  for (const GateCtrlI& g : ArrayGateCtrls) {
    const int type = static_cast<int>(g.MainQueType);
    if (type < static_cast<int>(MAIN_Q_TYPE::NO_1) || type > static_cast<int>(MAIN_Q_TYPE::NO_4)) continue;
    const int step = steps ? static_cast<int>(steps->GetMainQueStep(g.MainQueType)) : -1;
    if (step < static_cast<int>(g.ClearMainQueStep) || last >= type) break;
    last = type;
  }
  for (const GateCtrlI& g : ArrayGateCtrls) {
    const int type = static_cast<int>(g.MainQueType);
    const char* look = "cleared";
    if (type > last) {
      Show(g.ObjAfterClear, false);
      const bool next = type == last + 1;
      Show(g.ObjDisable, !next);
      Show(g.ObjEnable, next);
      look = next ? "open" : "closed";
    } else {
      Show(g.ObjDisable, false);
      Show(g.ObjEnable, false);
      Show(g.ObjAfterClear, true);
    }
    fieldcore::Trace("gate " + std::to_string(std::max(type + 1, 0)) + " " + look);
  }
}
