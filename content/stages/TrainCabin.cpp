// The cabin (sub-stage 3): the suitcase and the lamp (sub-steps 2 and 7 of quest 4 at a
// tap) and the cabinet, which takes the magnifier: with sub-steps 8 and 10 it also marks
// 9, and with 2, 7 and 8 quest 4 reaches step 2.
#include <string>

#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "content/stages/TrainPieces.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_CabCtrl.h"

namespace content::standin::train {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;

// The name is used for the object, its picture and its sequence: "Lamp" gives
// "spr_03_04_Obj_Cab_Lamp" and "seq_03_04_Lamp_Look". A new name therefore needs a picture to
// match.
void StepAtTap(engine::SceneBuilder& b, engine::NodeBuilder seqs, const std::string& name, engine::Vec3 at,
               engine::Color colour, int subStep) {
  auto bln = BalloonOn(b.Node("Obj"), seqs, name, at, colour, "spr_03_04_Obj_Cab_" + name);
  // Finds the object by its path, so it must follow BalloonOn, which puts it there. The object
  // itself pops, not its balloon.
  engine::Node* look = Pop(seqs, "seq_03_04_" + name + "_Look", 0.5, b.Node("Obj/" + name).node());
  bln.Add<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>([&](scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = subStep;
    c.BootSequenceObject = look;
  });
}
}  // namespace

void AddCabinPieces(engine::SceneBuilder& b) {
  auto seqs = parkpzl::SequenceRoot(b);
  StepAtTap(b, seqs, "Suitcase", OnRamp(-2.0f, 2.2f, 1.3f), look::kClay, 2);
  StepAtTap(b, seqs, "Lamp", OnRamp(0.0f, 2.6f, 2.0f), look::kGold, 7);
  auto bln = BalloonOn(b.Node("Obj"), seqs, "Cabinet", OnRamp(2.2f, 2.6f, 1.4f), look::kWood, "spr_03_04_Obj_Cab_Cabinet");
  // Kept in a variable because the use-item control below needs it as its extra step; the main
  // step to reach is set here and not on that control.
  auto hook = bln.Add<scr_03_04_UseItemAddProc_CabCtrl>(
      [](scr_03_04_UseItemAddProc_CabCtrl& h) { h.ArchiveMainStep = Q::MAIN_Q_STEP::STEP_02; });
  engine::Node* open = CloseSequence(seqs, "seq_03_04_Cabinet_Open", 0.6, bln.node());
  engine::Node* wrong = Pop(seqs, "seq_03_04_Cabinet_Wrong", 0.3, bln.node());
  bln.Add<scr_03_95_TEC_BalloonUseItemCtrl>([&](scr_03_95_TEC_BalloonUseItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // The same keyword that the glass in the dining car hands out, so the two must change
    // together.
    c.UseItem.UseItemCodeKeyWord = "STAGE04_MAGNIFIER";
    c.UseItem.AddProc = hook.Get();
    c.UseItem.PlaySequence_Correct = open;
    c.UseItem.PlaySequence_Wrong = wrong;
  });
  // Leads back to sub-stage 1 and arrives at place 1.
  TrainDoor(b, "Door_Beh", 4.0f, 2.6f, 1, 1, "spr_03_04_Obj_Door_Beh");
}

}  // namespace content::standin::train
