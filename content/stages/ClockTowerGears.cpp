// The tower's machine room: the gear machine "Question/Gears" (its record saved under that
// path) with six gears on the wall (two turn only with the core gear upper right, one
// only upper left), the core gear's three seats (lower right, where it starts, upper left
// and upper right), each with its icon and its get and use balloons (the lower-right one
// also a swap balloon that takes the held gear in and hands it back), the lever models, the
// 1F-left lever (up with the core gear upper left drops the key off the conveyor: quest 2
// step 5) and the 1F-right lever of the lift, the lift's ride icons, the red ball the
// first lever down breaks and the control box's puzzle balloon. Getting the core gear
// sets sub-step 1 of quest 2.
#include <string>
#include <vector>

#include "content/stages/ClockTower.h"
#include "content/stages/ClockTowerAreas.h"
#include "content/stages/ClockTowerPotsPieces.h"
#include "content/stages/ClockTowerTimelines.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_BlnReqChageLeverCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_GearBalloons.h"
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_Icons.h"
#include "field/stages/stage07/scr_03_07_Que02_LeverCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_RoateGearCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_TEC_BalloonPzlCtrl.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"

namespace content::standin {
namespace {
using namespace clocktower;
using engine::Vec3;
using G = scr_03_07_Que02_GimickCtrl;
using Gear = scr_03_07_Que02_RoateGearCtrl;
using Seat = G::eCORE_GEAR_SET_POS;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Item = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

// The upper-right seat's area, behind the lower-right one's.
constexpr float kFarAreaZ = 7.6f;
constexpr float kLiftAreaX = -2.7f;
// Depth shared by the gears, the conveyor and the upper lever models. The key on the belt sits
// 0.05 lower in z and the two upper seats 0.1 higher, so the layering holds if this changes.
constexpr float kWallZ = -1.5f;
// Length in seconds of the lever-up and lever-down timelines. It has to stay above kLeverDirAt +
// 0.1, since the direction clip runs from 0.5 to 0.6 inside it.
constexpr double kChangeSec = 1.0;
// The change's timeline lets the gears go on here.
constexpr double kLeverDirAt = 0.5;

// Pictures that the timelines animate, handed from AddMachineParts to AddMachine and
// AddClockTowerGears. These are plain pointers to scene nodes; the struct owns none of them.
struct MachineParts {
  // AddMachine reads this node's local position as the start of the key's whole path, so the key
  // must be at its starting place by then.
  engine::Node* key;
  engine::Node* belt;
  engine::Node* ball;
  // Moved by four of the machine's sequences and tipped by the two ride icons' sequences.
  engine::Node* liftCar;
  engine::Node* lamp;
};

// Builds one gear per table row and returns them in row order, which is also the order of the
// names gear_0 to gear_5 and of the machine's array. A new gear needs only a new row.
std::vector<engine::Ref<Gear>> AddGears(engine::NodeBuilder obj) {
  struct GearLayout {
    float x, y, size;
    // The seat the core gear must be in for this gear to turn; NONE ties it to no seat.
    Seat need;
    int offset;
    // Direction while the lever is down. The first two gears stand next to each other and get
    // opposite directions, as meshing gears need.
    Gear::eROT_DIR dir;
  };
  const GearLayout layouts[] = {{-4.2f, 4.3f, 0.8f, Seat::NONE, 0, Gear::eROT_DIR::CLOCK},
                        {-3.5f, 3.7f, 0.6f, Seat::NONE, 15, Gear::eROT_DIR::COUNTER_CLOCK},
                        {-1.9f, 3.9f, 0.7f, Seat::UP_L, 30, Gear::eROT_DIR::CLOCK},
                        {1.9f, 4.3f, 0.6f, Seat::UP_R, 0, Gear::eROT_DIR::CLOCK},
                        {2.6f, 3.7f, 0.6f, Seat::UP_R, 15, Gear::eROT_DIR::CLOCK},
                        {4.3f, 4.2f, 0.8f, Seat::NONE, 30, Gear::eROT_DIR::CLOCK}};
  std::vector<engine::Ref<Gear>> gears;
  auto root = obj.Child("Gears");
  int i = 0;
  for (const GearLayout& s : layouts) {
    auto n = Picture(root.Child("gear_" + std::to_string(i++)).Pos({s.x, s.y, kWallZ}), {s.size, s.size}, {1, 1, 1, 1},
                     "spr_03_07_Obj_Gear");
    gears.emplace_back(n.Add<Gear>([&](Gear& g) {
      g.NeedCoreGearPos = s.need;
      g.RotateOffset = s.offset;
      g.RotDirLeverDown = s.dir;
      g.RotateFrame = 210;
    }));
  }
  return gears;
}

// A lever model: its up and down pictures, shown by the machine's direction.
engine::Ref<scr_03_07_Que02_LeverCtrl> LeverModel(engine::NodeBuilder parent, const std::string& name, Vec3 at,
                                                  Seat need) {
  // The up and down pictures lie on the same spot, so just one may be active. The model starts as
  // down, to match the lever balloons, which also start with their down picture.
  auto n = parent.Child(name).Pos(at);
  auto up = Picture(n.Child("Up").Active(false), {0.3f, 0.45f}, {1, 1, 1, 1}, "spr_03_07_Obj_LeverUp");
  auto down = Picture(n.Child("Down"), {0.3f, 0.45f}, {1, 1, 1, 1}, "spr_03_07_Obj_LeverDown");
  return n.Add<scr_03_07_Que02_LeverCtrl>([&](scr_03_07_Que02_LeverCtrl& l) {
    l.NeedCoreGearPos = need;
    l.Object_LeverUP = up.node();
    l.Object_LeverDOWN = down.node();
  });
}

// The swap balloon beside a seat's use balloon: the held gear goes in and, once its
// sequence ends, the seat hands it back out (the lower-right seat, where nothing turns).
engine::NodeBuilder AddSwapBalloon(engine::SceneBuilder& b, engine::NodeBuilder seat, const std::string& tag,
                                   engine::Node* core) {
  // Placed 1.0 to the right of the use balloon. Both are 0.9 wide, so that one spans -0.45 to 0.45
  // and this one 0.55 to 1.45: the tap areas keep a gap of 0.1.
  auto bln = TapPanel(seat.Child("bln_UseGetGear_" + tag).Pos({1.0f, 0.8f, -0.1f}).Active(false), {0.9f, 0.5f},
                      look::kCream, "spr_03_07_Bln_SwapGear");
  engine::Node* tried = Timeline(b, "seq_03_07_Seat_" + tag + "_Swap", 0.5, [&](Tracks& t) { t.Show(core, true); });
  bln.Add<scr_03_07_Que02_BlnUseGetGearCtrl>([&](scr_03_07_Que02_BlnUseGetGearCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    c.UseItem.UseItemCodeKeyWord = "STAGE07_GEAR";
    c.UseItem.PlaySequence_Correct = tried;
    c.GetItem.GetItemCodeKeyWord = "STAGE07_GEAR";
    // Handing the gear back must clear both the gear picture that the sequence above showed and
    // this balloon; otherwise the seat would still look filled while the player holds the gear.
    c.GetItem.SwitchObject.DisableObjectList = {core, bln.node()};
  });
  return bln;
}

// A seat of the core gear: its icon shows the get balloon while the gear sits there and
// the use balloon otherwise (with the swap balloon beside it where the seat has one).
void AddSeat(engine::SceneBuilder& b, engine::NodeBuilder obj, const std::string& tag, Seat seat, Vec3 at, float areaX,
             float areaZ, float waitSec, bool startsSeated, bool swap = false) {
  auto s = Picture(obj.Child("Seat_" + tag).Pos(at), {0.7f, 0.7f}, {1, 1, 1, 1}, "spr_03_07_Obj_GearSeat");
  // The picture's starting state has to agree with where the core gear begins, so just one AddSeat
  // call may pass startsSeated as true; here that is the lower-right seat.
  auto core = Picture(s.Child("CoreGear").Pos({0.0f, 0.0f, -0.05f}).Active(startsSeated), {0.55f, 0.55f}, {1, 1, 1, 1},
                      "spr_03_07_Itm_Gear");
  // The get and use balloons share one place above the seat and both start hidden. The icon opens
  // one or the other depending on the seat, so they don't cover each other.
  auto getBln = TapPanel(s.Child("bln_GetGear_" + tag).Pos({0.0f, 0.8f, -0.1f}).Active(false), {0.9f, 0.5f},
                         look::kCream, "spr_03_07_Bln_GetGear");
  auto useBln = TapPanel(s.Child("bln_UseGear_" + tag).Pos({0.0f, 0.8f, -0.1f}).Active(false), {0.9f, 0.5f},
                         look::kCream, "spr_03_07_Bln_UseGear");
  getBln.Add<scr_03_07_Que02_BlnGetGearCtrl>([&](scr_03_07_Que02_BlnGetGearCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    c.GetItem.GetItemCodeKeyWord = "STAGE07_GEAR";
    // Set by the get balloon of whichever seat the gear is taken from, not just the first one.
    c.GetItem.SubStepAchieveInfo.Achieve_MainQueSubStep = G::kSubBallReady;
    c.GetItem.SwitchObject.DisableObjectList = {core.node(), getBln.node()};
  });
  // Made before the timelines below because two of them bind it. It stays null for a seat without
  // a swap balloon, and both timelines test for that before adding a track.
  engine::Node* swapBln = swap ? AddSwapBalloon(b, s, tag, core.node()).node() : nullptr;
  // Played when the gear is used here: the gear appears and the balloons that offered to place it
  // go, including the swap balloon, which was opened together with the use balloon.
  engine::Node* seated = Timeline(b, "seq_03_07_Seat_" + tag + "_Set", 0.5, [&](Tracks& t) {
    t.Show(core.node(), true);
    t.Show(useBln.node(), false);
    if (swapBln) t.Show(swapBln, false);
  });
  useBln.Add<scr_03_07_Que02_BlnUseGearCtrl>([&](scr_03_07_Que02_BlnUseGearCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    c.SetPos = seat;
    // 0 for the lower-right seat and 0.5 for the upper two, where 0.5 equals the length of the
    // seating sequence above. Keep the two in step when changing either.
    c.m_WaitTime = waitSec;
    c.UseItem.UseItemCodeKeyWord = "STAGE07_GEAR";
    c.UseItem.PlaySequence_Correct = seated;
    // Only the upper-left seat counts as progress when filled; the other seats leave the sub-step
    // unset.
    if (seat == Seat::UP_L) c.UseItem.SubStepAchieveInfo.Achieve_MainQueSubStep = G::kSubGear;
  });
  engine::Node* showGet = Timeline(b, "seq_03_07_Seat_" + tag + "_Get", 0.3, [&](Tracks& t) { t.Show(getBln.node(), true); });
  engine::Node* showUse = Timeline(b, "seq_03_07_Seat_" + tag + "_Use", 0.3, [&](Tracks& t) {
    t.Show(useBln.node(), true);
    if (swapBln) t.Show(swapBln, true);
  });
  // The lower-right and upper-right seats use the same x, 2.8, and differ only in depth, so each
  // needs its own z for its icon to have a separate area.
  engine::Node* area = WalkInArea(b, obj, "Seat_" + tag, areaX, areaZ);
  // The icon hangs over the walk-in area at height 1.7, not at the seat, since the upper seats are
  // high on the wall.
  ActionIconNode(RootNamed(b, "Obj"), "icn_Seat_" + tag, OnRamp(areaX, areaZ, 1.7f), "spr_03_07_Icn_Gear")
      .Add<scr_03_07_Que02_AICallGearBlnCtrl>([&](scr_03_07_Que02_AICallGearBlnCtrl& c) {
        ShowInArea(c, Q::MAIN_Q_TYPE::NO_2, area);
        c.CoreGearSetPos = seat;
        c.BooSeqObj_Set = showGet;
        c.BooSeqObj_NotSet = showUse;
      });
}

// A lever balloon over its lever object: its own up and down pictures and the pull.
template <typename Lever>
Lever* AddLeverBalloon(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs,
                       const std::string& name, float x) {
  // Lever can be any balloon type that has the four members filled in below. What differs between
  // the two levers is set by the caller on the returned pointer.
  auto bln = BalloonOn(obj, seqs, name, OnRamp(x, 2.6f, 1.0f), look::kWood, "spr_03_07_Obj_Lever");
  // Unlike the lever models, the two pictures sit side by side: centres 0.4 apart and 0.25 wide
  // leave 0.15 between them.
  auto up = Picture(bln.Child("Up").Pos({-0.2f, 0.0f, -0.05f}).Active(false), {0.25f, 0.4f}, {1, 1, 1, 1},
                    "spr_03_07_Obj_LeverUp");
  auto down = Picture(bln.Child("Down").Pos({0.2f, 0.0f, -0.05f}), {0.25f, 0.4f}, {1, 1, 1, 1}, "spr_03_07_Obj_LeverDown");
  engine::Node* pull = Timeline(b, "seq_03_07_" + name + "_Pull", 0.5, [&](Tracks& t) {
    // Tips the balloon's parent, not the balloon, so the lever object moves and carries the
    // balloon with it. This relies on BalloonOn having put the balloon under that object.
    t.Tip(bln.node()->Parent(), 12.0f);
  });
  return bln
      .Add<Lever>([&](Lever& l) {
        l.MainQueType = Q::MAIN_Q_TYPE::NO_2;
        l.m_UpDispList = {up.node()};
        l.m_DownDispList = {down.node()};
        l.m_LeverMovSeq = pull;
      })
      .Get();
}

MachineParts AddMachineParts(engine::NodeBuilder obj) {
  Picture(obj.Child("MachineWall").Pos({0.0f, 3.6f, 9.5f}), {4.0f, 4.0f}, {1, 1, 1, 1}, "spr_03_07_BG_Machine");
  auto belt = Picture(obj.Child("Conveyor").Pos({-0.6f, 3.2f, kWallZ}), {2.2f, 0.2f}, {1, 1, 1, 1},
                      "spr_03_07_Obj_Conveyor");
  // Rests on the belt: the belt's top is 3.2 + 0.1 = 3.3 and the key's lower edge 3.45 - 0.15 =
  // 3.3. Changing either height or size needs the other adjusted.
  auto key = Picture(obj.Child("ConveyorKey").Pos({-1.4f, 3.45f, kWallZ - 0.05f}), {0.3f, 0.3f}, {1, 1, 1, 1},
                     "spr_03_07_Itm_KeyDoor");
  auto ball = Picture(obj.Child("GlassBall").Pos(OnRamp(-0.6f, 2.0f, 2.2f)), {0.4f, 0.4f}, {1, 1, 1, 1},
                      "spr_03_07_Obj_GlassBall");
  auto car = Picture(obj.Child("LiftCar").Pos(OnRamp(-2.0f, 2.0f, 0.6f)), {0.8f, 0.6f}, {1, 1, 1, 1},
                     "spr_03_07_Obj_Lift");
  auto lamp = Picture(obj.Child("MachineLamp").Pos({0.0f, 4.5f, kWallZ}).Active(false), {0.3f, 0.3f}, {1, 1, 1, 1},
                      "spr_03_07_Obj_Lamp");
  // Filled by position, and all five members have the same type, so a swapped pair would still
  // compile and animate the wrong picture. Keep the order of MachineParts.
  return {key.node(), belt.node(), ball.node(), car.node(), lamp.node()};
}

// Builds the machine's sequences and hands them over with the gears and lever models. The gears
// come by value because they are moved into the machine; the caller gives its list up.
engine::Ref<G> AddMachine(engine::SceneBuilder& b, const MachineParts& m, std::vector<engine::Ref<Gear>> gears,
                          const std::array<engine::Ref<scr_03_07_Que02_LeverCtrl>, 4>& levers) {
  auto change = [&](const char* name) {
    return Timeline(b, name, kChangeSec, [&](Tracks& t) {
      t.Show(m.lamp, false);
      // Both lever timelines carry this same clip, so the track itself doesn't say which way the
      // lever went.
      t.Builder().Custom<tlt_03_07_Que02_ChangedLevDirEvTrack>("Lever direction").Clip(kLeverDirAt, kLeverDirAt + 0.1);
    });
  };
  const Vec3 keyAt = m.key->LocalPosition();
  // From x -1.4 to 0.2. The belt ends at -0.6 + 1.1 = 0.5, so the key, 0.15 to each side, is still
  // on it when the move ends.
  const Vec3 keyEnd = keyAt + Vec3{1.6f, 0.0f, 0.0f};
  const Vec3 liftDown = m.liftCar->LocalPosition(), liftUp = liftDown + Vec3{0.0f, 2.2f, 0.0f};
  // Start and end are fixed places, not offsets from where the car is, so playing a sequence out
  // of turn makes the car jump to its start.
  auto lift = [&](const char* name, Vec3 from, Vec3 to) {
    return Timeline(b, name, 1.0, [&](Tracks& t) { t.Move(m.liftCar, from, to); });
  };
  return RootNamed(b, "Question").Child("Gears").Add<G>([&](G& g) {
    g.ArrayRotateGearCtrls = std::move(gears);
    g.ArrayLeverCtrls = levers;
    g.SeqObj_LeverUpCommon = change("SeqObj_LeverUpCommon");
    g.SeqObj_LeverDownCommon = change("SeqObj_LeverDownCommon");
    g.SeqObj_BreakBall = Timeline(b, "SeqObj_BreakBall", 0.6, [&](Tracks& t) { t.Show(m.ball, false); });
    g.SeqObj_MoveKey = Timeline(b, "SeqObj_MoveKey", 1.0, [&](Tracks& t) { t.Move(m.key, keyAt, keyEnd); });
    // Same start and end, so the sequence puts the key back at its starting place and holds it
    // there, wherever the move had taken it.
    g.SeqObj_StopKey = Timeline(b, "SeqObj_StopKey", 0.3, [&](Tracks& t) { t.Move(m.key, keyAt, keyAt); });
    g.SeqObj_FallKey = Timeline(b, "SeqObj_FallKey", 1.0, [&](Tracks& t) {
      // Starts exactly where SeqObj_MoveKey ends, so the two join without a jump: from (0.2, 3.45)
      // down to (0.5, 1.25).
      t.Move(m.key, keyEnd, keyEnd + Vec3{0.3f, -2.2f, 0.0f});
    });
    g.SeqObj_MoveConvLevUp = Timeline(b, "SeqObj_MoveConvLevUp", 0.5, [&](Tracks& t) { t.Tip(m.belt, 3.0f); });
    g.SeqObj_MoveConvLevDown = Timeline(b, "SeqObj_MoveConvLevDown", 0.5, [&](Tracks& t) { t.Tip(m.belt, -3.0f); });
    g.SeqObj_StopConv = Timeline(b, "SeqObj_StopConv", 0.3, [&](Tracks& t) { t.Show(m.lamp, false); });
    // The same two paths serve both pairs: the Char sequences and the Lift ones move the car alike
    // but stay separate nodes, each under its own name.
    g.SeqObj_CharUpFloor = lift("SeqObj_CharUpFloor", liftDown, liftUp);
    g.SeqObj_CharDownFloor = lift("SeqObj_CharDownFloor", liftUp, liftDown);
    g.SeqObj_LiftToUp = lift("SeqObj_LiftToUp", liftDown, liftUp);
    g.SeqObj_LiftFromUp = lift("SeqObj_LiftFromUp", liftUp, liftDown);
  });
}

// The lift's two ride icons, riding while sub-step 5 of quest 2 is set.
void AddRideIcons(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs,
                  scr_03_07_Que02_BlnReqChageLeverCtrl* lever, engine::Node* car) {
  using Ride = scr_03_07_Que02_CharRideElevatorCtrl;
  // One area serves both icons; the sub-step below decides which of them is offered.
  engine::Node* area = WalkInArea(b, obj, "Lift", kLiftAreaX, kAreaZ);
  for (Ride::eRIDE_TYPE type : {Ride::eRIDE_TYPE::ON, Ride::eRIDE_TYPE::OFF}) {
    const bool on = type == Ride::eRIDE_TYPE::ON;
    const std::string tag = on ? "On" : "Off";
    engine::Node* seq = Timeline(b, "seq_03_07_Lift_Ride" + tag, 0.4, [&](Tracks& t) { t.Tip(car, on ? 4.0f : -4.0f); });
    auto* icon = ActionIconNode(obj, "icn_Lift" + tag, OnRamp(kLiftAreaX + (on ? -0.3f : 0.3f), kAreaZ, 1.7f), "spr_03_07_Icn_Lift" + tag)
                     .Add<Ride>([&](Ride& r) {
                       ShowInArea(r, Q::MAIN_Q_TYPE::NO_2, area);
                       r.RideType = type;
                       r.BootSequenceObject = seq;
                       if (on) {
                         // The same sub-step closes the boarding icon and opens the leaving one,
                         // so the two are never on offer together. Both branches must name the
                         // same sub-step.
                         r.SubStepInfo.Disable_MainQueSubStep = G::kSubOnLift;
                       } else {
                         r.SubStepInfo.Enable_MainQueSubStep = G::kSubOnLift;
                       }
                     })
                     .Get();
    icon->m_BlnReqChageLeverCtrl = lever;
  }
  (void)seqs;
}

// The control box: one dial to turn to its mark; solved, sub-step 11 (or 4 after the
// 1F-right lever went down).
void AddControlBox(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto bln = BalloonOn(obj, seqs, "ControlBox", OnRamp(0.6f, 2.6f, 1.0f), look::kStone, "spr_03_07_Obj_ControlBox");
  auto dial = TapPanel(bln.Child("sw_Dial").Pos({0.0f, 0.0f, -0.05f}), {0.4f, 0.4f}, look::kGold, "spr_03_07_Obj_Dial");
  // Made before the switch, which keeps a pointer to it. The chain runs from this touch to the
  // switch, then to the puzzle, then to the balloon's controller.
  auto* ev = dial.Add<scr_03_95_TouchEventCtrl>().Get();
  auto* sw = dial.Add<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl>([&](scr_03_95_PzlAddProc_SwitchInfoBaseCtrl& s) {
                   // Three places, 0 to 2. From 0 the dial is solved at 2, and only a forward
                   // touch is wired, so it gets there by way of 1.
                   s.PanelCount = 3;
                   s.DefaultPanelIndex = 0;
                   s.CorrectPanelIndex = 2;
                   s.TouchEvent_Forward = ev;
                 }).Get();
  auto* puzzle = bln.Add<scr_03_95_PzlAddProc_PlacementPzlCtrl>([&](scr_03_95_PzlAddProc_PlacementPzlCtrl& p) {
                      p.ArraySwitchInfos = {sw};
                    }).Get();
  engine::Node* solved = Timeline(b, "seq_03_07_ControlBox_Correct", 0.5, [&](Tracks& t) { t.Show(bln.node(), false); });
  bln.Add<scr_03_07_Que02_TEC_BalloonPzlCtrl>([&](scr_03_07_Que02_TEC_BalloonPzlCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    h.PzlAddProc = puzzle;
    h.PlaySequence_Correct = solved;
  });
}
}  // namespace

// Order matters here: the parts, gears and lever models must exist before the machine that takes
// them, and the lever balloons get their link to the machine only afterwards.
void AddClockTowerGears(engine::SceneBuilder& b) {
  auto obj = RootNamed(b, "Obj");
  auto seqs = parkpzl::SequenceRoot(b);
  const MachineParts parts = AddMachineParts(obj);
  auto gears = AddGears(obj);
  // The one seat that starts with the gear and the one with a swap balloon.
  AddSeat(b, obj, "DR", Seat::DOWN_R, OnRamp(1.2f, 2.0f, 1.3f), 2.8f, kAreaZ, 0.0f, true, true);
  AddSeat(b, obj, "UL", Seat::UP_L, {-1.9f, 3.0f, kWallZ + 0.1f}, -4.0f, kAreaZ, 0.5f, false);
  AddSeat(b, obj, "UR", Seat::UP_R, {2.6f, 3.0f, kWallZ + 0.1f}, 2.8f, kFarAreaZ, 0.5f, false);
  auto* left = AddLeverBalloon<scr_03_07_Que02_BlnReqChageLever1FLCtrl>(b, obj, seqs, "Lever1FL", -4.6f);
  // Set here and not in the shared template, because only the left lever is given a main step to
  // achieve.
  left->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
  auto* right = AddLeverBalloon<scr_03_07_Que02_BlnReqChageLever1FRCtrl>(b, obj, seqs, "Lever1FR", -1.0f);
  const std::array<engine::Ref<scr_03_07_Que02_LeverCtrl>, 4> levers = {
      LeverModel(obj, "LeverModel_1FL", OnRamp(-4.6f, 2.0f, 0.5f), Seat::NONE),
      LeverModel(obj, "LeverModel_1FR", OnRamp(-1.0f, 2.0f, 0.5f), Seat::NONE),
      LeverModel(obj, "LeverModel_UL", {-2.6f, 3.0f, kWallZ}, Seat::UP_L),
      LeverModel(obj, "LeverModel_UR", {3.3f, 3.0f, kWallZ}, Seat::UP_R)};
  auto machine = AddMachine(b, parts, std::move(gears), levers);
  // The balloons were built first, so they have no machine until these two lines run. A further
  // lever balloon would need the same link.
  left->m_pGimickCtrl = machine;
  right->m_pGimickCtrl = machine;
  // Takes the right lever, the one that works the lift.
  AddRideIcons(b, obj, seqs, right, parts.liftCar);
  AddControlBox(b, obj, seqs);
  AddItemSprites(b.Node("StageManager"), {{static_cast<int>(Item::STAGE07_GEAR), "spr_03_07_Itm_Gear"}});
}

}  // namespace content::standin
