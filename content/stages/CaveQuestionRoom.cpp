// What the question room's puzzles share: their objects and balloons, and the hosts.
#include "content/stages/CavePieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"

namespace content::standin::cave {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
// The balloons' place: over the room's middle, where the arrival's camera looks.
constexpr engine::Vec3 kBalloonAt{3.2f, 3.15f, 2.3f};
// One depth for the puzzle objects, so that they stand in a row and differ only in x.
constexpr float kObjectZ = 3.5f;
}  // namespace

engine::NodeBuilder PuzzleBalloon(engine::SceneBuilder& b, engine::NodeBuilder seqs, const std::string& name, float x,
                                  engine::Vec2 size, const std::string& picture) {
  const engine::Vec3 at = OnRamp(x, kObjectZ, 0.4f);
  auto o = RootNamed(b, "Question").Child(name).Pos(at);
  parkpzl::Panel(o, {0.7f, 0.6f}, look::kStone);
  LookQuad(o, {0.7f, 0.6f}, picture);
  // The balloon is a child of its object, so the object's position is subtracted to bring every
  // puzzle's balloon to the same place, whatever x was given. It starts closed, and the opener
  // below opens it.
  auto bln = parkpzl::Panel(o.Child("pzl_" + name).Pos(kBalloonAt - at).Active(false), size, look::kCream);
  LookQuad(bln, size, "spr_03_08_Bln_Pzl");
  parkpzl::AddBalloonOpener(o, seqs, name, bln.node());
  return bln;
}

// Call this after the puzzle component has been added to the balloon, since it is looked up here.
void HostOnQuestFour(engine::NodeBuilder bln, engine::NodeBuilder seqs, int step) {
  auto* puzzle = bln.node()->Get<scr_03_95_PzlAddProcBaseCtrl>();
  // For the node "pzl_Plug" the name becomes "seq_03_08_pzl_Plug_Correct". The balloon stays
  // visible for the 0.5 s and then goes off.
  engine::Node* done = ShowSequence(seqs, "seq_03_08_" + bln.node()->Name() + "_Correct", 0.5, {{bln.node(), false}}).node();
  // A host already on the node is kept and filled in, so a balloon can bring its own kind without
  // ending up with two.
  auto* host = bln.node()->Get<scr_03_95_TEC_BalloonPzlCtrl>();
  if (!host) host = bln.Add<scr_03_95_TEC_BalloonPzlCtrl>().Get();
  host->MainQueType = Q::MAIN_Q_TYPE::NO_4;
  host->Achieve_MainQueStep = static_cast<Q::MAIN_Q_STEP>(step);
  host->PzlAddProc = puzzle;
  host->PlaySequence_Correct = done;
}

}  // namespace content::standin::cave
