// The cave prairie: the stump of quest 2 (acorn branch, acorn, acorn set and bell put on
// or taken back, the bell rung) with the pickups of its four items, and the door back to
// the gate.
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/stages/stage08/scr_03_08_Que02_Bln_Stubble_00_Ctrl.h"

namespace content::standin {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Stump = scr_03_08_Que02_Bln_Stubble_00_Ctrl;

// Parts start hidden and stay so until a process of the stump shows them.
engine::NodeBuilder Piece(engine::NodeBuilder stump, const char* name, engine::Vec3 at, const std::string& picture) {
  auto n = stump.Child(name).Pos(at).Active(false);
  LookQuad(n, {0.35f, 0.35f}, picture);
  return n;
}

}  // namespace

// Four pickups supply the items, and the stump's processes use the same four keywords. The order
// matters for the stump: its parts exist before the processes that list them, and the processes
// before the controller that holds them.
void AddCavePrairie(engine::SceneBuilder& b) {
  auto seqs = parkpzl::SequenceRoot(b);
  auto obj = b.Node("Obj");
  cave::Pickup(obj, seqs, "Acorn", "STAGE08_ACORN", OnRamp(-7.2f, 3.5f, 0.5f), "spr_03_08_Itm_Acorn");
  cave::Pickup(obj, seqs, "AcornBra", "STAGE08_ACORN_BRA", OnRamp(-6.3f, 3.5f, 0.5f), "spr_03_08_Itm_AcornBra");
  cave::Pickup(obj, seqs, "Bell", "STAGE08_BELL", OnRamp(-3.9f, 3.5f, 0.5f), "spr_03_08_Itm_Bell");
  cave::Pickup(obj, seqs, "AcornSet", "STAGE08_ACORN_SET", OnRamp(-3.0f, 3.5f, 0.5f), "spr_03_08_Itm_AcornSet");

  auto bln = BalloonOn(obj, seqs, "Stump", OnRamp(-1.2f, 3.6f, 0.5f), look::kWood, "spr_03_08_Obj_Stump");
  // Goes from the balloon up to the stump itself. Parts hung there stay in view when the balloon
  // is closed; as children of the balloon they would vanish with it.
  engine::NodeBuilder stump(bln.node()->Parent(), &b.context());
  auto branch = Piece(stump, "Branch", {-0.15f, 0.3f, -0.08f}, "spr_03_08_Itm_AcornBra");
  auto acorn = Piece(stump, "Acorn", {0.0f, 0.45f, -0.1f}, "spr_03_08_Itm_Acorn");
  auto bell = Piece(stump, "Bell", {0.2f, 0.3f, -0.09f}, "spr_03_08_Itm_Bell");
  auto* setBra = cave::UseProc(bln, "Proc_SetAcornBra", "STAGE08_ACORN_BRA", {branch.node()});
  auto* setAcorn = cave::UseProc(bln, "Proc_SetAcorn", "STAGE08_ACORN", {acorn.node()});
  // The set is one item that shows both parts at once, the same nodes that the branch and the
  // acorn show singly.
  auto* setSet = cave::UseProc(bln, "Proc_SetAcornBra_Set", "STAGE08_ACORN_SET", {branch.node(), acorn.node()});
  auto* setBell = cave::UseProc(bln, "Proc_SetBell", "STAGE08_BELL", {bell.node()});
  // Taking back the branch hides one node, taking back the set hides both. There is no such
  // process for the bell or for a single acorn.
  auto* getBra = cave::GetProc(bln, "Proc_GetAcornBra", "STAGE08_ACORN_BRA", {branch.node()});
  auto* getSet = cave::GetProc(bln, "Proc_GetAcornBra_Set", "STAGE08_ACORN_SET", {branch.node(), acorn.node()});
  // A missed ring plays its sequence and carries no quest step, so a plain CallSeq process is
  // enough here.
  auto* miss = cave::Proc<scr_03_95_BlnMul_AddProc_CallSeqCtrl>(bln, "Proc_UseBellMiss");
  // The bell's clip runs from 0.4 s to 0.5 s and leaves the bell on, so the node is in its place
  // again afterwards.
  miss->BootSequenceObject = cave::ShowSequence(seqs, "seq_03_08_Bell_Miss", 0.5, {{bell.node(), true}}).node();
  // The step variant also names a quest and a step: the right ring is what takes quest 2 to
  // STEP_02. Its sequence lasts 0.8 s, with the bell's clip starting at 0.64 s.
  auto* succ = cave::Proc<scr_03_95_BlnMul_AddProc_CallSeqStepCtrl>(bln, "Proc_UseBellSucc");
  succ->BootSequenceObject = cave::ShowSequence(seqs, "seq_03_08_Bell_Ring", 0.8, {{bell.node(), true}}).node();
  succ->MainQueType = Q::MAIN_Q_TYPE::NO_2;
  succ->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
  bln.Add<Stump>([&](Stump& s) {
    s.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    s.Proc_SetAcornBra = setBra;
    s.Proc_SetAcorn = setAcorn;
    s.Proc_SetAcornBra_Set = setSet;
    s.Proc_SetBell = setBell;
    s.Proc_GetAcornBra = getBra;
    s.Proc_GetAcornBra_Set = getSet;
    s.Proc_UseBellMiss = miss;
    s.Proc_UseBellSucc = succ;
  });
  // Leads to sub-stage 0 and its marker 1, so the player arrives at a different marker from the
  // one numbered 0.
  cave::Door(obj, 0, 1, OnRamp(0.9f, 3.8f, 0.6f));
}

}  // namespace content::standin
