// Stage id 2: "scn_03_03_Prairie" and "scn_ex_03_03_Prairie", each the stand-in stage of
// stage id 2 (ramp, camera, markers, roots, stage manager; the extra-stage scene with its
// manager and four object sets) with the stage's own pieces:
//   Question/Machine/pzl_Machine  the water machine (lever UP, both valves LEFT_DOWN) with
//                                 its touch events "tch_Lever" and "tch_WaterDir" and six
//                                 0.5 s turning sequences; solved: quest 1 step 2
//   extra stage 4 (set 3)         "Obj/Hole/bln_Hole" sets sub-step 0 of quest 4 at the
//                                 tap, "Obj/Can/bln_Can" hands out the canned food and
//                                 "Obj/MomMouse/bln_MomMouse" takes it, playing the mother
//                                 mouse's sequence once the hole was seen
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage02_03/scr_03_03_PzlAddProc_Que01MachineCtrl.h"
#include "field/stages/stage02_03/scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
namespace tl = engine::timeline;
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;
using M = scr_03_03_PzlAddProc_Que01MachineCtrl;
using standin::OnRamp;
namespace look = standin::look;

constexpr int kPrairie = 2;
// Shared by the clip and the sequence that plays it, so a turn ends exactly when its timeline
// does.
constexpr double kTurnSeconds = 0.5;
constexpr int kCannedFood = 16;

// A sequence turning the node about z from one angle to the other.
engine::Node* Turn(engine::NodeBuilder seqs, const std::string& name, engine::Node* part, float from, float to) {
  // The curve holds both end angles itself, so a turn starts at from whatever the caller did
  // before. Callers therefore make turns in pairs with the angles swapped, one ending where the
  // other begins.
  engine::anim::ClipBuilder c(static_cast<float>(kTurnSeconds), false);
  c.Rotation("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(0.0f, 0.0f, from), static_cast<float>(kTurnSeconds),
                                                 Vec3(0.0f, 0.0f, to)));
  return standin::parkpzl::ClipSequence(seqs, name, kTurnSeconds, c.Build("mot_" + name), part).node();
}

engine::NodeBuilder Part(engine::NodeBuilder parent, const std::string& name, Vec3 at, engine::Vec2 size,
                         engine::Color colour, const std::string& picture) {
  // Panel and picture get the same size, so changing it in the call keeps the two matched.
  auto n = parent.Child(name).Pos(at);
  standin::parkpzl::Panel(n, size, colour);
  standin::LookQuad(n, size, picture);
  return n;
}

void AddMachine(engine::SceneBuilder& b) {
  // The 2D raycasts are switched on only if the node carries a camera; otherwise the rest of the
  // machine is still built.
  if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
  auto seqs = standin::parkpzl::SequenceRoot(b);
  auto machine = standin::RootNamed(b, "Question").Child("Machine").Pos({2.4f, 2.9f, 1.4f});
  // Lever, valves and both touch parts are siblings under this node. The turning sequences rotate
  // the lever or a valve alone, so the touch parts stay where they are.
  auto pzl = machine.Child("pzl_Machine");
  auto lever = Part(pzl, "Lever", {-1.0f, 0.0f, 0.0f}, {0.25f, 0.8f}, look::kWood, "spr_03_03_Obj_Machine_Lever");
  auto valveUp = Part(pzl, "Valve_Up", {0.2f, 0.5f, 0.0f}, {0.5f, 0.2f}, look::kTeal, "spr_03_03_Obj_Machine_Valve");
  auto valveDown = Part(pzl, "Valve_Down", {0.2f, -0.5f, 0.0f}, {0.5f, 0.2f}, look::kTeal, "spr_03_03_Obj_Machine_Valve");
  auto tchLever = Part(pzl, "tch_Lever", {-1.0f, -0.7f, -0.05f}, {0.5f, 0.4f}, look::kGold, "spr_03_03_Obj_Machine_LeverKnob");
  auto tchDir = Part(pzl, "tch_WaterDir", {1.2f, 0.0f, -0.05f}, {0.5f, 0.5f}, look::kClay, "spr_03_03_Obj_Machine_Switch");
  // Both touch events are made before the puzzle component, because its set-up stores pointers to
  // them.
  auto leverEv = tchLever.Add<scr_03_95_TouchEventCtrl>();
  auto dirEv = tchDir.Add<scr_03_95_TouchEventCtrl>();
  // Each pair runs one arc in both directions: the lever covers 60 degrees between 30 and -30,
  // each valve 90 degrees between 45 and -45. If one angle is changed, its partner must change
  // too, or the part jumps when the next sequence starts.
  engine::Node* leverUp = Turn(seqs, "seq_03_03_Lever_Up", lever.node(), 30.0f, -30.0f);
  engine::Node* leverDown = Turn(seqs, "seq_03_03_Lever_Down", lever.node(), -30.0f, 30.0f);
  engine::Node* upLD = Turn(seqs, "seq_03_03_ValveUp_LD", valveUp.node(), 45.0f, -45.0f);
  engine::Node* upRD = Turn(seqs, "seq_03_03_ValveUp_RD", valveUp.node(), -45.0f, 45.0f);
  engine::Node* downLD = Turn(seqs, "seq_03_03_ValveDown_LD", valveDown.node(), 45.0f, -45.0f);
  engine::Node* downRD = Turn(seqs, "seq_03_03_ValveDown_RD", valveDown.node(), -45.0f, 45.0f);
  auto puzzle = pzl.Add<M>([&](M& m) {
    // Only the lever's starting state is set here; the valves keep whatever the component itself
    // defaults to.
    m.LeverInfo.DefaultState = M::LeverInfoI::STATE::UP;
    m.LeverInfo.TouchEvCtrl = leverEv.Get();
    m.LeverInfo.ClickSeqObj_AtUP = leverUp;
    m.LeverInfo.ClickSeqObj_AtDOWN = leverDown;
    // One touch event serves both valves, while SubInfo_UP and SubInfo_DOWN give each valve its
    // own pair of sequences.
    m.WaterDirectionInfo.TouchEvCtrl = dirEv.Get();
    m.WaterDirectionInfo.SubInfo_UP.ClickSeqObj_AtLeftDown = upLD;
    m.WaterDirectionInfo.SubInfo_UP.ClickSeqObj_AtRightDOWN = upRD;
    m.WaterDirectionInfo.SubInfo_DOWN.ClickSeqObj_AtLeftDown = downLD;
    m.WaterDirectionInfo.SubInfo_DOWN.ClickSeqObj_AtRightDOWN = downRD;
  });
  // Added after the puzzle component because it holds a pointer to it. The quest and step to
  // achieve are set here, and the machine's own rules are reached through PzlAddProc.
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    h.PzlAddProc = puzzle.Get();
  });
}

// A sequence of the given length that only marks its place in the queue.
engine::Node* Pause(engine::NodeBuilder seqs, const std::string& name, double seconds) {
  // The timeline gets a length but no tracks, so it moves nothing and merely takes up time. The
  // set-up function uses this local builder by reference, so it has to run before Pause returns.
  tl::TimelineBuilder t(seconds);
  auto seq = seqs.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) { d.SetAsset(t.Build("Sequence/" + name)); });
  return seq.node();
}

void AddExFour(engine::SceneBuilder& b) {
  if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
  auto seqs = standin::parkpzl::SequenceRoot(b);
  auto obj = b.Node("Obj");
  auto hole = standin::BalloonOn(obj, seqs, "Hole", OnRamp(-1.2f, 2.2f, 0.9f), look::kStone, "spr_03_03_ex_04_Hole");
  hole.Add<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>([&](scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // Sub-steps count from zero, so this is the first one of the quest.
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = 0;
    c.BootSequenceObject = Pause(seqs, "seq_03_03_ex_04_Hole", 0.5);
  });
  auto can = standin::BalloonOn(obj, seqs, "Can", OnRamp(0.4f, 2.2f, 0.9f), look::kClay, "spr_03_03_ex_04_Can");
  can.Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // This keyword must stay the same as the one in the mouse's use list below; if only one is
    // changed, the can hands out something the mouse does not ask for.
    c.GetItem.GetItemCodeKeyWord = "STAGE03_CANNED_FOOD";
  });
  auto mouse = standin::BalloonOn(obj, seqs, "MomMouse", OnRamp(2.0f, 2.2f, 0.9f), look::kCream,
                                  "spr_03_03_ex_04_MomMouse");
  // The two waits are separate nodes with their own lengths, 0.5 s for the common answer and 0.8 s
  // for the mother mouse, so either can be given real tracks without touching the other.
  engine::Node* correct = Pause(seqs, "seq_03_03_ex_04_Correct", 0.5);
  engine::Node* mother = Pause(seqs, "seq_03_03_ex_04_MomMouse_Correct", 0.8);
  mouse.Add<scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl>([&](scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // The mouse accepts a list of items; a further one would be another entry pushed in the same
    // way.
    scr_03_95_UseItemCtrl u;
    u.UseItemCodeKeyWord = "STAGE03_CANNED_FOOD";
    c.UseItemList.push_back(u);
    c.PlaySequence_Correct = correct;
    c.PlaySequence_MomMouse_Correct = mother;
  });
  // The three belong to the fourth extra stage's objects only.
  if (auto ex = b.Node("ExStageManager").Get<scr_03_96_ExStageManagerCtrl>()) {
    // The array counts from zero, so index 3 is the fourth set. Nothing is listed if the node has
    // no extra-stage manager.
    auto& set = ex->ArrayExStageUseObj[3].m_aryUseObjects;
    // These names must match the ones given to BalloonOn above, since the nodes are found again by
    // path under "Obj". The new entries are appended, so objects already in the set stay.
    for (const char* n : {"Hole", "Can", "MomMouse"}) set.push_back(obj.node()->FindPath(n));
  }
}
}  // namespace

void RegisterPrairieScenes() {
  engine::Content::Scene("scn_03_03_Prairie", [](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, kPrairie, 0, false);
    AddMachine(b);
  });
  engine::Content::Scene("scn_ex_03_03_Prairie", [](engine::SceneBuilder& b) {
    standin::BuildStandInStageScene(b, kPrairie, 0, true);
    // Gives item number 16 its picture on the stage manager; the balloons refer to the food by
    // keyword instead.
    standin::AddItemSprites(b.Node("StageManager"), {{kCannedFood, "spr_03_03_Itm_CannedFood"}});
    AddExFour(b);
  });
}

}  // namespace content
