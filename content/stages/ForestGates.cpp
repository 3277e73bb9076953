// The forest's three gate positions with every object the maze draws per map, the lock's
// key balloon and icon, and the sequences of a gate closing, the lock being looked at and
// a key put in (right or wrong).
#include <string>

#include "content/stages/Forest.h"
#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_KeyCtrls.h"
#include "platform/audio/Clips.h"

namespace content::forest {
namespace {
using M = scr_03_06_PhantomForestMng;
using Q = scr_03_91_FieldQueStepMngCtrl;
using engine::Vec3;

// Two of these lengths also end clips. The opening clips of the right key start at 1.0 s and end
// at kCorrectSec, so it must stay above 1.0; kWrongSec and kCloseSec have to cover clips of 0.8 s.
constexpr double kCorrectSec = 1.5;
constexpr double kWrongSec = 1.0;
constexpr double kNotKeySetSec = 1.0;
constexpr double kCloseSec = 1.0;

// Builds one gate position with the objects for its different states at once and stores them in
// ArrayGateInfos[g]. The maze then changes maps by showing, hiding and re-picturing them instead
// of building new gates.
void AddGate(engine::SceneBuilder& b, engine::NodeBuilder gates, M& m, int g) {
  const std::string gn = kGateNames[g];
  const float x = kGateX[g];
  M::GateInfoI& gi = m.ArrayGateInfos[static_cast<size_t>(g)];
  auto gate = gates.Child("Gate_" + gn).Pos(Ground(x, kGateZ, 1.0f));
  // Wall and arch fill the same place at the same size: a position shows one or the other,
  // depending on whether the map has a gate there.
  gi.WallObject = Piece(gate, "Wall", {0.0f, 0.0f, 0.0f}, {1.8f, 2.0f}, "spr_03_06_Forest_Wall");
  auto arch = gate.Child("Arch");
  Picture(arch, {1.8f, 2.0f}, "spr_03_06_Forest_Gate");
  // The doors, lock, lights, plate and switch are children of the arch, so hiding this one node
  // hides them together.
  gi.GateObject = arch.node();
  auto open = arch.Child("Open").Pos({0.0f, -0.2f, -0.05f});
  Picture(open, {1.2f, 1.5f}, "spr_03_06_Forest_Gate_Open");
  gi.OpenObject = open.node();
  // The passage lies behind the arch on the ground, only while the gate is open.
  const Vec3 passAt = Ground(x, kPassageZ, 0.6f) - Ground(x, kGateZ, 0.8f);
  // The 0.8 taken off above is the lift of Open itself: the gate's 1.0 less 0.2. The trigger so
  // ends up 0.6 over the ground with its centre near z 7.55, and spans about 7.25 to 7.85, just
  // behind the gate line at 7.2.
  auto pass = TriggerBox(open, "pass_" + gn, passAt, {1.4f, 1.6f, 0.6f});
  pass.Add<scr_03_06_PhtmForst_MapMoveObjCtrl>([g](scr_03_06_PhtmForst_MapMoveObjCtrl& c) { c.GateID = g; });
  gi.CloseObject = Piece(arch, "Close", {0.0f, -0.2f, -0.06f}, {1.2f, 1.5f}, "spr_03_06_Forest_Gate_Close");
  // The key picture hangs under Open and shows only with it, while the lights hang under the arch
  // and stay for a closed gate. The red pictures are just the starting ones.
  gi.KeyRenderer = Picture(open.Child("Key").Pos({0.0f, 0.5f, -0.05f}), {0.35f, 0.35f}, "spr_03_06_Forest_Key_Red");
  gi.LightRenderer = Picture(arch.Child("Light").Pos({0.0f, 1.1f, -0.02f}), {0.5f, 0.3f}, "spr_03_06_Forest_Light_Red");
  gi.LightRenderer_Ground =
      Picture(arch.Child("GroundLight").Pos({0.0f, -1.0f, -0.1f}), {1.2f, 0.25f}, "spr_03_06_Forest_GroundLight_Red");
  // The lock with its key balloon, opened by the icon's sequence.
  auto lockOn = arch.Child("LockOn").Pos({0.0f, 0.0f, -0.1f});
  Picture(lockOn, {0.45f, 0.45f}, "spr_03_06_Forest_LockOn");
  gi.LockONObject = lockOn.node();
  // Being a child of the lock, the balloon disappears with it even if its own state is still
  // active.
  auto bln = lockOn.Child("bln_Lock_" + gn).Pos({0.0f, 1.2f, -0.2f}).Active(false);
  TapPicture(bln, {1.1f, 0.7f}, "spr_03_06_Forest_Bln_Lock");
  gi.LockOnBalloonKeyHoleRenderer = Picture(bln.Child("KeyHole").Pos({-0.25f, 0.0f, -0.02f}), {0.3f, 0.3f},
                                            "spr_03_06_Forest_KeyHole_Red");
  gi.LockOnBalloonKeyRenderer =
      Picture(bln.Child("Key").Pos({0.25f, 0.0f, -0.02f}), {0.3f, 0.3f}, "spr_03_06_Forest_BlnKey_None");
  auto lockOff = arch.Child("LockOff").Pos({0.6f, 0.6f, -0.1f});
  Picture(lockOff, {0.35f, 0.35f}, "spr_03_06_Forest_LockOff");
  gi.LockOFFObject = lockOff.node();
  gi.LockOffBalloonKeyHoleRenderer = Picture(lockOff.Child("KeyHole").Pos({0.0f, -0.35f, -0.02f}), {0.25f, 0.25f},
                                             "spr_03_06_Forest_KeyHole_Red");
  // Same spot as the key hole but nearer the viewer, so the key is drawn over the hole. In the
  // lock's balloon the two stand side by side.
  gi.LockOffBalloonKeyRenderer =
      Picture(lockOff.Child("Key").Pos({0.0f, -0.35f, -0.04f}), {0.25f, 0.25f}, "spr_03_06_Forest_BlnKey_None");
  // The plate of the map behind the gate, and the gate's switch with its events.
  gi.ToPlateRenderer = Picture(arch.Child("Plate").Pos({-0.75f, -0.55f, -0.1f}), {0.4f, 0.4f}, "spr_03_06_Forest_Plate_01");
  gi.ToPlateShadowObject = Piece(arch, "PlateShadow", {-0.75f, -0.6f, -0.08f}, {0.45f, 0.2f}, "spr_03_06_Forest_Shadow");
  auto sw = arch.Child("Switch").Pos({0.75f, -0.7f, -0.1f});
  // The switch starts in its off state: Off and Ev are shown, the On, green key and effect pieces
  // hidden.
  gi.SwitchONObject = Piece(sw, "On", {}, {0.25f, 0.25f}, "spr_03_06_Forest_Switch_On", false);
  gi.SwitchONEffObject = Piece(sw, "OnEff", {0.0f, 0.0f, -0.01f}, {0.3f, 0.3f}, "spr_03_06_Forest_Switch_Eff", false);
  gi.SwitchOFFObject = Piece(sw, "Off", {}, {0.25f, 0.25f}, "spr_03_06_Forest_Switch_Off");
  gi.SwitchOFFEffObject = Piece(sw, "OffEff", {0.0f, 0.0f, -0.01f}, {0.3f, 0.3f}, "spr_03_06_Forest_Switch_Eff", false);
  gi.SwitchEvObject = Piece(sw, "Ev", {0.0f, 0.2f, -0.02f}, {0.2f, 0.2f}, "spr_03_06_Forest_Switch_Ev");
  gi.SwitchGreenKeyEvObject =
      Piece(sw, "GreenEv", {0.0f, 0.2f, -0.02f}, {0.2f, 0.2f}, "spr_03_06_Forest_Switch_GreenEv", false);
  gi.SwitchGreenKeyEvEff = Piece(sw, "GreenEff", {0.0f, 0.0f, -0.03f}, {0.35f, 0.35f}, "spr_03_06_Forest_Switch_Eff", false);
  // Where the character arrives, and the lock's icon in front of the gate.
  auto arrive = gates.Child("Arrive_" + gn).Pos(Ground(x, kArriveZ)).Rot({0.0f, 180.0f, 0.0f});
  // Kept outside the arch, so the arrival point does not depend on which gate objects are shown.
  // It is turned by 180 degrees, away from the gate.
  gi.CharaPlacePosObject = arrive.node();
  auto iconArea = gates.Child("IconArea_" + gn);
  // A node of its own lets the right key's sequence remove the icon and its area without touching
  // the gate. It has no offset, so the places below it are full ground positions.
  gi.ActIconAreaObject = iconArea.node();
  auto area = TriggerBox(iconArea, "area_Gate_" + gn, Ground(x, 5.8f, 0.8f), {2.0f, 1.6f, 2.0f});
  // The sequences.
  const std::string p = "seq_03_06_Gate_" + gn;
  auto closing = arch.Child("Closing").Pos({0.0f, -0.2f, -0.12f}).Active(false);
  Picture(closing, {1.3f, 1.6f}, "spr_03_06_Forest_Gate_Closing");
  m.ArrayCloseGateSeqObj[static_cast<size_t>(g)] = Sequence(b, p + "_Close", kCloseSec, {{closing.node(), 0.0, 0.8, false}});
  // The balloon opens halfway through and stays active, ready to take a key.
  engine::Node* notSet = Sequence(b, p + "_NotKeySet", kNotKeySetSec, {{bln.node(), 0.5, kNotKeySetSec, true}});
  // The change happens at 1.0 s: lock and closed door go off and stay off as the open door and the
  // opened lock come on and stay on. The passage trigger lies under Open, so the way through also
  // starts then. The balloon has already gone at 0.4 s and the icon at 0.1 s.
  engine::Node* correct = Sequence(b, p + "_KeyCorrect", kCorrectSec,
                                   {{bln.node(), 0.0, 0.4, false},
                                    {iconArea.node(), 0.0, 0.1, false},
                                    {lockOn.node(), 0.0, 1.0, false},
                                    {gi.CloseObject.Get(), 0.0, 1.0, false},
                                    {open.node(), 1.0, kCorrectSec, true},
                                    {lockOff.node(), 1.0, kCorrectSec, true}});
  auto shake = bln.Child("Shake").Pos({0.0f, 0.0f, -0.05f}).Active(false);
  Picture(shake, {0.5f, 0.5f}, "spr_03_06_Forest_Wrong");
  // Only the mark is bound here, so a wrong key leaves the balloon and the lock as they were.
  engine::Node* wrong = Sequence(b, p + "_KeyWrong", kWrongSec, {{shake.node(), 0.0, 0.8, false}});
  bln.Add<scr_03_06_TEC_PhtmForst_BlnUseItemCtrl>([&](scr_03_06_TEC_PhtmForst_BlnUseItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    // The cast ties the enum to the loop index, so the gate IDs must run L, C, R from 0 like
    // kGateNames.
    c.UseKeyCtrl.GateID = static_cast<M::eGATE_ID>(g);
    c.UseKeyCtrl.PlaySequence_Correct = correct;
    c.UseKeyCtrl.PlaySequence_Wrong = wrong;
  });
  Icon<scr_03_06_TEC_PhtmForst_ActIcnMQCallSeqCtrl>(
      iconArea, "icn_Gate_" + gn, Ground(x, 5.9f, 2.0f), "spr_03_06_Forest_Icn_Key",
      [&](scr_03_06_TEC_PhtmForst_ActIcnMQCallSeqCtrl& c) {
        ForestIcon(c, area.node());
        c.BootSequenceObject_NotKeySet = notSet;
      });
}
}  // namespace

void AddGates(engine::SceneBuilder& b, M& m) {
  auto gates = b.Root("Gates");
  // kGateX and kGateNames hold three entries, which is the upper limit for kGates.
  for (int g = 0; g < M::kGates; ++g) AddGate(b, gates, m, g);
  auto se = gates.Child("SE_CloseGate");
  se.Add<scr_03_00_FieldAudioClipData>(
      [](scr_03_00_FieldAudioClipData& d) { d.AudioClipData = engine::audio::Clips::Tone("se_03_06_Forest_CloseGate"); });
  m.SE_CloseGate = se.Get<scr_03_00_FieldAudioClipData>();
}

}  // namespace content::forest
