/*
 * Turns a tap on the stump into at most one process plus the matching flag changes, chosen by the
 * selected item and sub-steps 3 to 5. The four known items are dealt with inside the switch and
 * end there; any other selection goes on to ringing or taking back. Putting a branch on re-arms
 * the process that takes it off, and the other way round, so it can go on and off repeatedly.
 */
#include "field/stages/stage08/scr_03_08_Que02_Bln_Stubble_00_Ctrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/stages/stage08/BalloonQuestFlags.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"

using Stump = scr_03_08_Que02_Bln_Stubble_00_Ctrl;

namespace {
// Re-arms a get-item or use-item process so it can act again.
void Rearm(scr_03_95_BlnMul_AddProcBaseCtrl* proc) {
  // The cast gives null for a null pointer or another kind of process, which is then left alone.
  if (auto* get = dynamic_cast<scr_03_95_BlnMul_AddProc_GeItemCtrl*>(proc)) get->Reset();
  if (auto* use = dynamic_cast<scr_03_95_BlnMul_AddProc_UseItemCtrl*>(proc)) use->Reset();
}
}  // namespace

void Stump::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  for (auto* p : {&Proc_SetAcornBra, &Proc_SetAcorn, &Proc_SetAcornBra_Set, &Proc_SetBell, &Proc_GetAcornBra,
                  &Proc_GetAcornBra_Set, &Proc_UseBellMiss, &Proc_UseBellSucc})
    if (*p) (*p)->Init(m_pFieldMngCtrl.Get(), this);
}

void Stump::Click(scr_03_95_BlnMul_AddProcBaseCtrl* proc, const char* name) {
  fieldcore::Trace(std::string("stump ") + name);
  if (proc) proc->CallOnClick();
}

bool Stump::Flag(int n) const { return stage08::IsFlag(m_pFieldMngCtrl.Get(), MainQueType, n); }

void Stump::SetFlag(int n, bool on) { stage08::SetFlag(m_pFieldMngCtrl.Get(), MainQueType, n, on); }

void Stump::OnClick() {
  scr_03_95_TEC_BalloonCtrl::OnClick();
  switch (stage08::SelectedItem(m_pFieldMngCtrl.Get())) {
    case kAcorn:
      // Returns instead of breaking out, so an acorn tapped onto a bare stump does nothing at all.
      if (!Flag(SUB_STEP_SET_ACORNBRA)) return;
      Click(Proc_SetAcorn.Get(), "Proc_SetAcorn");
      SetFlag(SUB_STEP_SET_ACORN, true);
      return;
    case kAcornBra:
      Click(Proc_SetAcornBra.Get(), "Proc_SetAcornBra");
      Rearm(Proc_GetAcornBra.Get());
      SetFlag(SUB_STEP_SET_ACORNBRA, true);
      return;
    case kBell:
      if (!Flag(SUB_STEP_SET_ACORNBRA)) return;
      Click(Proc_SetBell.Get(), "Proc_SetBell");
      SetFlag(SUB_STEP_SET_BELL, true);
      return;
    case kAcornSet:
      Click(Proc_SetAcornBra_Set.Get(), "Proc_SetAcornBra_Set");
      Rearm(Proc_GetAcornBra_Set.Get());
      // This piece carries its acorn already, so both flags go on, just as after a branch and then
      // an acorn.
      SetFlag(SUB_STEP_SET_ACORNBRA, true);
      SetFlag(SUB_STEP_SET_ACORN, true);
      return;
    default: break;
  }
  // The bell is looked at first, so while it is on nothing can be taken back here. Flags 3, 4 and
  // 5 ring with success, 3 and 5 alone with a miss.
  if (Flag(SUB_STEP_SET_BELL)) {
    if (Flag(SUB_STEP_SET_ACORN))
      Click(Proc_UseBellSucc.Get(), "Proc_UseBellSucc");
    else
      Click(Proc_UseBellMiss.Get(), "Proc_UseBellMiss");
  } else if (!Flag(SUB_STEP_SET_ACORNBRA)) {
    return;
  } else if (Flag(SUB_STEP_SET_ACORN)) {
    Click(Proc_GetAcornBra_Set.Get(), "Proc_GetAcornBra_Set");
    Rearm(Proc_SetAcornBra_Set.Get());
    SetFlag(SUB_STEP_SET_ACORNBRA, false);
    // Cleared along with the branch; left on, it would make the next bare branch count as holding
    // an acorn.
    SetFlag(SUB_STEP_SET_ACORN, false);
  } else {
    Click(Proc_GetAcornBra.Get(), "Proc_GetAcornBra");
    Rearm(Proc_SetAcornBra.Get());
    SetFlag(SUB_STEP_SET_ACORNBRA, false);
  }
}
