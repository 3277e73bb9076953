// The dining car (sub-stage 2): the glass, which notes whether the waiter spoke first,
// and the waiter, whose word is sub-step 8 of quest 4.
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "content/stages/TrainPieces.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/stages/stage04/scr_03_04_GetItemAddProc_GlassCtrl.h"

namespace content::standin::train {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
}  // namespace

void AddDiningPieces(engine::SceneBuilder& b) {
  auto seqs = parkpzl::SequenceRoot(b);
  // The returned control is already set up with its quest and keyword; the pointer is kept so that
  // the next statement can add to it.
  auto* glass = GetBalloon(b, seqs, "Glass", OnRamp(-1.4f, 2.4f, 1.3f), look::kSky, "spr_03_04_Obj_Din_Glass",
                           "STAGE04_MAGNIFIER", Q::MAIN_Q_TYPE::NO_4);
  // The extra step sits on the same node as the control, so both live and go together.
  glass->GetItem.AddProc = glass->node()->Add<scr_03_04_GetItemAddProc_GlassCtrl>().Get();
  auto waiter = BalloonOn(b.Node("Obj"), seqs, "Waiter", OnRamp(1.6f, 2.6f, 1.6f), look::kCream, "spr_03_04_Obj_Din_Waiter");
  // Pops the waiter's own object instead of the balloon that was touched.
  engine::Node* talk = Pop(seqs, "seq_03_04_Waiter_Talk", 0.5, b.Node("Obj/Waiter").node());
  waiter.Add<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>([&](scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // Sub-step 8 is also one of those the cabinet in the cabin counts, so a change here affects
    // quest 4 there.
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = 8;
    c.BootSequenceObject = talk;
  });
  TrainDoor(b, "Door_Beh", 4.0f, 2.6f, 1, 1, "spr_03_04_Obj_Door_Beh");
}

}  // namespace content::standin::train
