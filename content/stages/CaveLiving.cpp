// The living cave: the beaver pencil sharpener (front and back balloons, their processes
// and the beaver icon), the pickups of the blunt pencil and the crank, quest 1's
// press-order switches and the door to the prairie.
#include <string>

#include "content/animators/CaveAnimators.h"
#include "content/stages/CavePieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage08/scr_03_08_Que01_Bln_Bea.h"
#include "field/stages/stage08/scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"

namespace content::standin {
namespace {
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;
namespace pz = parkpzl;
using Front = scr_03_08_Que01_Bln_Bea_Bef_Ctrl;
using Back = scr_03_08_Que01_Bln_Bea_Bac_Ctrl;
using Bea = scr_03_08_Que01_Bln_Bea_BaseCtrl;

// One size for the buttons of both balloons. With the front's buttons at x -0.7, 0 and 0.7 the
// outermost edges reach 0.975, just inside the balloon's half width of 1.05.
constexpr engine::Vec2 kButton{0.55f, 0.55f};

// Cave::Proc puts the process on its own child of the balloon and prefixes the name, so
// "Proc_RotBeaver" ends up on a node called "proc_Proc_RotBeaver". The sequence has to be built
// before this call.
scr_03_95_BlnMul_AddProc_CallSeqCtrl* SeqProc(engine::NodeBuilder bln, const std::string& name, engine::Node* seq) {
  auto* p = cave::Proc<scr_03_95_BlnMul_AddProc_CallSeqCtrl>(bln, name);
  p->BootSequenceObject = seq;
  return p;
}

// Both balloons get the same place above the beaver, so at most one should start open; the flag
// sets the node's active state at the start.
engine::NodeBuilder Balloon(engine::NodeBuilder beaver, const std::string& name, bool open, const std::string& picture) {
  auto bln = pz::Panel(beaver.Child(name).Pos({0.0f, 1.2f, -0.1f}).Active(open), {2.1f, 0.9f}, look::kCream);
  LookQuad(bln, {2.1f, 0.9f}, picture);
  return bln;
}

// Button builds the panel and picture, and the touch event is added here on the same node. The
// caller gets the component, ready to be handed to the balloon's controller.
scr_03_95_TouchEventCtrl* Touch(engine::NodeBuilder bln, const std::string& name, float x, const std::string& picture) {
  return cave::Button(bln, name, {x, 0.0f, -0.05f}, kButton, picture).Add<scr_03_95_TouchEventCtrl>().Get();
}

// Crank-turning: the crank's sequence, a half turn of its picture.
engine::Node* CrankSeq(engine::NodeBuilder seqs, const std::string& name, engine::Node* crank) {
  // The single activation track covers the last fifth of the clip, 0.4 s to 0.5 s, and leaves the
  // crank on afterwards.
  return cave::ShowSequence(seqs, name, 0.5, {{crank, true}}).node();
}

// Builds from the inside out: the pencil and crank parts, then the balloons and their sequences,
// then touch events and processes, then the two balloon controllers that take these pointers, and
// last the icon, which looks the controllers up. Moving a step before what it refers to breaks the
// wiring.
void Beaver(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto beaver = obj.Child("Beaver").Pos(OnRamp(-3.4f, 3.6f, 0.5f));
  pz::Panel(beaver, {0.9f, 0.8f}, look::kWood);
  LookQuad(beaver, {0.9f, 0.8f}, "spr_03_08_Obj_Beaver");
  // Pencil and crank start hidden and hang on the beaver, not on a balloon, so turning from one
  // balloon to the other leaves their state alone. The UseProc calls below list them as the
  // objects to show.
  auto pencil = beaver.Child("Pencil").Pos({-0.3f, 0.1f, -0.08f}).Active(false);
  LookQuad(pencil, {0.3f, 0.3f}, "spr_03_08_Obj_Beaver_Pencil");
  auto crank = beaver.Child("Crank").Pos({0.35f, 0.1f, -0.08f}).Active(false);
  LookQuad(crank, {0.3f, 0.3f}, "spr_03_08_Obj_Beaver_Crank");

  auto front = Balloon(beaver, "bln_Bea_Front", true, "spr_03_08_Bln_Bea_Front");
  auto back = Balloon(beaver, "bln_Bea_Back", false, "spr_03_08_Bln_Bea_Back");
  // In this 0.4 s clip the front stays on throughout and goes off at the end, while the back comes
  // on at 0.32 s. The two overlap for 0.08 s, so there is no moment without a balloon. toFront
  // mirrors it.
  engine::Node* toBack = cave::ShowSequence(seqs, "seq_03_08_Bea_ToBack", 0.4, {{front.node(), false}, {back.node(), true}}).node();
  engine::Node* toFront = cave::ShowSequence(seqs, "seq_03_08_Bea_ToFront", 0.4, {{back.node(), false}, {front.node(), true}}).node();

  auto* fSetPencil = Touch(front, "tch_SetPencil", -0.7f, "spr_03_08_Bln_Bea_SetPencil");
  auto* fCrank = Touch(front, "tch_RotCrank", 0.0f, "spr_03_08_Bln_Bea_RotCrank");
  auto* fTurn = Touch(front, "tch_RotBeaver", 0.7f, "spr_03_08_Bln_Bea_RotBeaver");
  // Turning the beaver from the front boots the sequence that hides this very balloon. The
  // sequence is a child of seqs, not of the balloon, and the back's process boots toFront in the
  // same way.
  auto* fRot = SeqProc(front, "Proc_RotBeaver", toBack);
  auto* fCrankIdle = SeqProc(front, "Proc_RotCrank", CrankSeq(seqs, "seq_03_08_Bea_Crank_Front", crank.node()));
  // No hide list is given, so the default empty one applies and handing out the pencil disables no
  // node. The back has a process with the same keyword.
  auto* fWin = cave::GetProc(front, "Proc_RotCrank_Pencil", "STAGE08_PENCIL");
  auto* fPut = cave::UseProc(front, "Proc_SetPencil", "STAGE08_PENCIL_BRK", {pencil.node()});
  // Four processes but three touch events: the crank has both an idle process, Proc_RotCrank, and
  // one that hands out the pencil, Proc_RotCrank_Pencil. The controller needs both pointers.
  front.Add<Front>([&](Front& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.Proc_RotBeaver = fRot;
    c.Proc_RotCrank = fCrankIdle;
    c.Proc_RotCrank_Pencil = fWin;
    c.Proc_SetPencil = fPut;
    c.TchEv_RotBeaver = fTurn;
    c.TchEv_RotCrank = fCrank;
    c.TchEv_SetPencil = fSetPencil;
  });

  // The back has two buttons for its four processes; Proc_SetCrank gets no touch event of its own.
  // The field names match the front's except that SetCrank stands where the front has SetPencil.
  auto* bCrank = Touch(back, "tch_RotCrank", -0.4f, "spr_03_08_Bln_Bea_RotCrank");
  auto* bTurn = Touch(back, "tch_RotBeaver", 0.5f, "spr_03_08_Bln_Bea_RotBeaver");
  auto* bRot = SeqProc(back, "Proc_RotBeaver", toFront);
  auto* bCrankIdle = SeqProc(back, "Proc_RotCrank", CrankSeq(seqs, "seq_03_08_Bea_Crank_Back", crank.node()));
  auto* bWin = cave::GetProc(back, "Proc_RotCrank_Pencil", "STAGE08_PENCIL");
  // This is what brings the crank into view: using STAGE08_CRANK, the item of the pickup in
  // AddCaveLiving, shows the node that starts inactive on the beaver.
  auto* bPut = cave::UseProc(back, "Proc_SetCrank", "STAGE08_CRANK", {crank.node()});
  back.Add<Back>([&](Back& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.Proc_RotBeaver = bRot;
    c.Proc_RotCrank = bCrankIdle;
    c.Proc_RotCrank_Pencil = bWin;
    c.Proc_SetCrank = bPut;
    c.TchEv_RotBeaver = bTurn;
    c.TchEv_RotCrank = bCrank;
  });
  // A tap on the beaver opens the front balloon again, one on its tail the back one.
  pz::AddBalloonOpener(beaver, seqs, "Bea_Front", front.node());
  // The tail spans x 0.4 to 0.7 while the body's panel ends at 0.45, so most of it sticks out and
  // can be tapped apart from the body.
  auto tail = pz::Panel(beaver.Child("Tail").Pos({0.55f, -0.25f, -0.05f}), {0.3f, 0.25f}, look::kWood);
  LookQuad(tail, {0.3f, 0.25f}, "spr_03_08_Obj_Beaver_Tail");
  pz::AddBalloonOpener(tail, seqs, "Bea_Back", back.node());

  auto area = cave::IconArea(beaver, "area_Beaver", {0.0f, -0.3f, 0.0f}, 2.0f);
  auto icon = beaver.Child("icn_Beaver").Pos({0.8f, 0.6f, -0.3f});
  cave::IconLook(icon, "spr_03_08_Icn_Beaver");
  // The controllers are fetched from the balloon nodes, so this block must stay below both
  // front.Add and back.Add.
  icon.Add<scr_03_08_Que01_AI_Bea_AftGetKeyCtrl>([&](scr_03_08_Que01_AI_Bea_AftGetKeyCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
    c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_04;
    c.EnableArea_Object = area.node();
    c.BeaverBlnCtrl_BeaverFront = front.node()->Get<Front>();
    c.BeaverBlnCtrl_BeaverBack = back.node()->Get<Back>();
    // These two sequences open one balloon and do not touch the other, unlike toBack and toFront,
    // which swap the pair.
    c.BootSeqObj_BeaverFront = cave::ShowSequence(seqs, "seq_03_08_Bea_Front", 0.3, {{front.node(), true}}).node();
    c.BootSeqObj_BeaverBack = cave::ShowSequence(seqs, "seq_03_08_Bea_Back", 0.3, {{back.node(), true}}).node();
  });
  (void)b;
}

// Switches first, then the puzzle that takes their list, then the host that takes the puzzle.
void PushSwitches(engine::SceneBuilder& b) {
  auto pzl = RootNamed(b, "Question").Child("PushSw").Pos(OnRamp(-0.8f, 2.5f, 0.5f)).Child("pzl_PushSw");
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl>> switches;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    // The centres fall at x -0.7, 0 and 0.7; with a width of 0.5 that leaves gaps of 0.2 between
    // the switches.
    auto sw = pz::Panel(pzl.Child("sw_" + n).Pos({-0.7f + 0.7f * float(i), 0.0f, 0.0f}), {0.5f, 0.5f}, look::kStone);
    LookQuad(sw, {0.5f, 0.5f}, "spr_03_08_Pzl_PushSw_" + n);
    LookQuad(sw.Child("Knob").Pos({0.0f, 0.1f, -0.05f}), {0.25f, 0.15f}, "spr_03_08_Pzl_PushSw_Knob");
    auto ev = sw.Add<scr_03_95_TouchEventCtrl>();
    pz::AddPushSE(sw, ("se_03_08_Pzl_PushSw_" + n).c_str());
    sw.Add<engine::anim::Animator>(
        [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kCavePushSwAnimator)); });
    // PushSEData and ClickAnimator are read back from the switch's node, so the sound and the
    // animator have to be added before this component. The parameter "triPush" must exist in the
    // controller loaded above.
    auto s = sw.Add<scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl>(
        [&](scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl& c) {
          c.TouchEvent = ev.Get();
          c.PushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
          c.ClickAnimator = sw.node()->Get<engine::anim::Animator>();
          c.AnimatorParamKeyWord = "triPush";
        });
    switches.emplace_back(s.Get());
  }
  auto puzzle = pzl.Add<scr_03_95_PzlAddProc_PushOrderPzlCtrl>([&](scr_03_95_PzlAddProc_PushOrderPzlCtrl& p) {
    p.ArraySwitchInfos = switches;
    // The numbers are indices into ArraySwitchInfos, which the loop fills from left to right:
    // press the right switch, then the left, then the middle. Reordering the loop would change the
    // solution.
    p.ArrayCorrectPushOrder = {2, 0, 1};
  });
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    // Taking the step from the shared constant keeps the puzzle and the gate's clear condition in
    // agreement.
    h.Achieve_MainQueStep = static_cast<Q::MAIN_Q_STEP>(cave::kGateOneClearStep);
    h.PzlAddProc = puzzle.Get();
  });
}
}  // namespace

// The sequence root comes first because the pickups and the beaver hang their sequences under it.
// The two pickups use the same keywords as the beaver's UseProc calls; a keyword changed in one
// place must change in the other.
void AddCaveLiving(engine::SceneBuilder& b) {
  auto seqs = pz::SequenceRoot(b);
  auto obj = b.Node("Obj");
  cave::Pickup(obj, seqs, "PencilBrk", "STAGE08_PENCIL_BRK", OnRamp(-7.2f, 3.5f, 0.5f), "spr_03_08_Itm_PencilBrk");
  cave::Pickup(obj, seqs, "Crank", "STAGE08_CRANK", OnRamp(-6.2f, 3.5f, 0.5f), "spr_03_08_Itm_Crank");
  Beaver(b, obj, seqs);
  PushSwitches(b);
  cave::Door(obj, 4, 0, OnRamp(0.9f, 3.8f, 0.6f));
}

}  // namespace content::standin
