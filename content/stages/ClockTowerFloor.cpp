// The tower's second floor: the tilting floor "Question/Floor" with the blue button on
// its left and the red one on its right, the ball box (its icon hands out a red ball
// again and again), the red button's icon and balloon (the ball set on it holds it down),
// the blue switch's balloon (stand on the blue button or step off), the lift with its
// panel and the yellow button on the upper landing that drops a stone, the jewel on the
// shelf and the window (content/stages/ClockTowerFloorWindow.cpp).
#include <string>

#include "content/stages/ClockTower.h"
#include "content/stages/ClockTowerAreas.h"
#include "content/stages/ClockTowerPotsPieces.h"
#include "content/stages/ClockTowerTimelines.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_Buttons.h"
#include "field/stages/stage07/scr_03_07_Que03_GimickCtrl.h"
#include "field/stages/stage07/scr_03_07_Que04_BallGetItemCtrl.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"

namespace content::standin {
namespace clocktower {
namespace {
using engine::Vec3;
using G = scr_03_07_Que03_GimickCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Item = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

// A quaternion z of -0.2, right side down; the floor's read takes beyond 0.1 as tilted.
constexpr float kTiltDeg = 23.0f;
constexpr float kFloorX = -0.6f, kFloorZ = 3.0f, kFloorLift = 0.9f;
constexpr float kButtonX = 1.6f;

// A timeline clip that tells the floor what a button went through, at `at` seconds.
void ButtonEv(Tracks& t, double at, G::eBUTTON_EV_TYPE ev, G::eBUTTON_TYPE btn) {
  t.Builder().Custom<tlt_03_07_Que03_ButtonEvTrack>("Button " + std::to_string(t.Bindings().size()))
      .Clip(at, at + 0.1, [&](auto& beh) {
        beh.ButtonEvType = ev;
        beh.ButtonType = btn;
      });
}

// A balloon choice "btn_<name>" with its touch event; the action is added by the caller.
engine::NodeBuilder Choice(engine::NodeBuilder bln, const std::string& name, float x, const std::string& picture) {
  auto btn = TapPanel(bln.Child("btn_" + name).Pos({x, 0.0f, -0.05f}), {0.4f, 0.4f}, look::kCream, picture);
  btn.Add<scr_03_95_TouchEventCtrl>();
  return btn;
}

template <typename Action>
Action* AddChoice(scr_03_95_TEC_BalloonMultiProcCtrl* host, engine::NodeBuilder btn, Q::MAIN_Q_TYPE quest) {
  auto* a = btn.Add<Action>([&](Action& x) { x.MainQueType = quest; }).Get();
  a->TouchObject = btn.node()->Get<scr_03_95_TouchEventCtrl>();
  host->ArrayMultiProcList.emplace_back(a);
  return a;
}

struct FloorParts {
  engine::Node* floor;
  engine::Node* ball;
};

FloorParts AddFloor(engine::NodeBuilder obj) {
  auto floor = obj.Child("Floor").Pos(OnRamp(kFloorX, kFloorZ, kFloorLift));
  Picture(floor.Child("Pivot").Pos({0.0f, -0.3f, 0.05f}), {0.4f, 0.5f}, {1, 1, 1, 1}, "spr_03_07_Obj_FloorPivot");
  Picture(floor.Child("Plank").Pos({0.0f, 0.0f, 0.0f}), {4.0f, 0.25f}, {1, 1, 1, 1}, "spr_03_07_Obj_Floor");
  Picture(floor.Child("BlueBtn").Pos({-kButtonX, 0.2f, -0.05f}), {0.5f, 0.2f}, {1, 1, 1, 1}, "spr_03_07_Obj_BtnBlue");
  auto red = Picture(floor.Child("RedBtn").Pos({kButtonX, 0.2f, -0.05f}), {0.5f, 0.2f}, {1, 1, 1, 1},
                     "spr_03_07_Obj_BtnRed");
  auto ball = Picture(red.Child("RideRedBall").Pos({0.0f, 0.3f, -0.05f}).Active(false), {0.35f, 0.35f}, {1, 1, 1, 1},
                      "spr_03_07_Itm_RedBall");
  return {floor.node(), ball.node()};
}

engine::Ref<G> AddFloorGimmick(engine::SceneBuilder& b, const FloorParts& parts) {
  // A tilt that stays (from -> to), or a push that tips the floor and lets it come back.
  auto keep = [&](const char* name, float from, float to) {
    return Timeline(b, std::string("SeqObj_Floor") + name, 0.6, [&](Tracks& t) { t.Turn(parts.floor, from, to); });
  };
  auto push = [&](const char* name, float peak) {
    return Timeline(b, std::string("SeqObj_Floor") + name, 0.6, [&](Tracks& t) { t.Tip(parts.floor, peak); });
  };
  return RootNamed(b, "Question").Child("Floor").Add<G>([&](G& g) {
    g.SeqObj_FloorRightDown = push("RightDown", -kTiltDeg * 0.5f);
    g.SeqObj_FloorLeftDown = push("LeftDown", kTiltDeg * 0.5f);
    // From a tilt, a push lifts it half-way and it sinks back.
    g.SeqObj_FloorRightToHori = keep("RightToHori", -kTiltDeg * 0.5f, -kTiltDeg);
    g.SeqObj_FloorLeftToHori = keep("LeftToHori", kTiltDeg * 0.5f, kTiltDeg);
    g.SeqObj_FloorRightDownKeep = keep("RightDownKeep", 0.0f, -kTiltDeg);
    g.SeqObj_FloorLeftDownKeep = keep("LeftDownKeep", 0.0f, kTiltDeg);
    g.SeqObj_FloorRightToHoriKeep = keep("RightToHoriKeep", -kTiltDeg, 0.0f);
    g.SeqObj_FloorLeftToHoriKeep = keep("LeftToHoriKeep", kTiltDeg, 0.0f);
    g.SpinFloorObj = parts.floor;
    g.RideRedBallObj = parts.ball;
  });
}

// The ball box at the left: its icon hands out a red ball whenever the character comes.
void AddBallBox(engine::SceneBuilder& b, engine::NodeBuilder obj) {
  Picture(obj.Child("BallBox").Pos(OnRamp(-4.2f, 2.6f, 0.5f)), {0.7f, 0.5f}, {1, 1, 1, 1},
                     "spr_03_07_Obj_BallBox");
  engine::Node* area = WalkInArea(b, obj, "Ball", -4.0f);
  ActionIconNode(obj, "icn_Ball", OnRamp(-4.0f, kAreaZ, 1.7f), "spr_03_07_Icn_Ball")
      .Add<scr_03_07_Que04_BallGetItemCtrl>([&](scr_03_07_Que04_BallGetItemCtrl& c) {
        ShowInArea(c, Q::MAIN_Q_TYPE::NO_4, area);
        c.GetItem.GetItemCodeKeyWord = "STAGE07_REDBALL";
      });
}

// The red button: its icon tips the floor and opens the balloon that takes the ball; with
// the ball set it only shows the button again.
void AddRedButton(engine::SceneBuilder& b, engine::NodeBuilder obj, const FloorParts& parts) {
  using Ev = G::eBUTTON_EV_TYPE;
  auto holder = obj.Child("RedBtnBln").Pos(OnRamp(2.4f, kFloorZ, kFloorLift + 0.9f));
  auto bln = TapPanel(holder.Child("bln_RedBtn").Active(false), {1.0f, 0.6f}, look::kCream, "spr_03_07_Bln_RedBtn");
  engine::Node* setBall = Timeline(b, "seq_03_07_RedBtn_SetBall", 0.8, [&](Tracks& t) {
    t.Show(parts.ball, true);
    t.Show(bln.node(), false);
    ButtonEv(t, 0.5, Ev::PRESS, G::eBUTTON_TYPE::R_RED);
  });
  bln.Add<scr_03_07_Que03_BlnNmlRedBtnCtrl>([&](scr_03_07_Que03_BlnNmlRedBtnCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    c.UseItem.UseItemCodeKeyWord = "STAGE07_REDBALL";
    c.UseItem.PlaySequence_Correct = setBall;
  });
  engine::Node* step = Timeline(b, "seq_03_07_RedBtn_Step", 0.8, [&](Tracks& t) {
    t.Show(bln.node(), true);
    ButtonEv(t, 0.2, Ev::PUSH, G::eBUTTON_TYPE::R_RED);
  });
  engine::Node* look = Timeline(b, "seq_03_07_RedBtn_Look", 0.4, [&](Tracks& t) { t.Show(parts.ball, true); });
  engine::Node* area = WalkInArea(b, obj, "RedBtn", 2.6f);
  ActionIconNode(obj, "icn_RedBtn", OnRamp(2.6f, kAreaZ, 1.7f), "spr_03_07_Icn_RedBtn")
      .Add<scr_03_07_Que03_AICallRedBtnCtrl>([&](scr_03_07_Que03_AICallRedBtnCtrl& c) {
        ShowInArea(c, Q::MAIN_Q_TYPE::NO_3, area);
        c.BootSequenceObject_BefBallSet = step;
        c.BootSequenceObject_AftBallSet = look;
      });
}

// The blue button's switch: stand on the button (held) or step off it.
void AddBlueSwitch(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  using Ev = G::eBUTTON_EV_TYPE;
  auto bln = BalloonOn(obj, seqs, "BlueSwitch", OnRamp(-3.0f, 2.6f, 1.0f), look::kSky, "spr_03_07_Obj_BlueSwitch");
  auto* host = bln.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([](scr_03_95_TEC_BalloonMultiProcCtrl& c) {
                    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
                  }).Get();
  engine::Node* stand = Timeline(b, "seq_03_07_Blue_Stand", 0.8, [&](Tracks& t) {
    ButtonEv(t, 0.4, Ev::PRESS, G::eBUTTON_TYPE::L_BLUE);
  });
  engine::Node* off = Timeline(b, "seq_03_07_Blue_StepOff", 0.8, [&](Tracks& t) {
    ButtonEv(t, 0.4, Ev::RELEASE, G::eBUTTON_TYPE::L_BLUE);
  });
  AddChoice<scr_03_07_Que03_BlnMulAddProc>(host, Choice(bln, "Stand", -0.25f, "spr_03_07_Bln_Stand"),
                                           Q::MAIN_Q_TYPE::NO_3)
      ->BootSequenceObject = stand;
  AddChoice<scr_03_07_Que03_BlnMulAddProc>(host, Choice(bln, "StepOff", 0.25f, "spr_03_07_Bln_StepOff"),
                                           Q::MAIN_Q_TYPE::NO_3)
      ->BootSequenceObject = off;
}

// The lift at the right goes to the upper landing (or down while the blue button is
// held); on the landing the yellow button drops a stone off the jewel's shelf.
void AddLiftAndYellow(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  const Vec3 down = OnRamp(4.4f, 2.0f, 0.6f), up = down + Vec3{0.0f, 2.4f, 0.0f};
  auto car = Picture(obj.Child("LiftCar").Pos(down), {0.8f, 0.6f}, {1, 1, 1, 1}, "spr_03_07_Obj_Lift");
  auto landing = obj.Child("Landing2F").Pos(up + Vec3{-1.2f, 0.4f, 0.0f}).Active(false);
  Picture(landing.Child("Deck"), {1.4f, 0.2f}, {1, 1, 1, 1}, "spr_03_07_Obj_Landing");
  auto lift = BalloonOn(obj, seqs, "LiftPanel", OnRamp(3.2f, 2.6f, 1.0f), look::kStone, "spr_03_07_Obj_LiftPanel");
  auto* liftHost = lift.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([](scr_03_95_TEC_BalloonMultiProcCtrl& c) {
                        c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
                      }).Get();
  auto* btn = AddChoice<scr_03_07_Que03_BlnMulAddProc_PnlBtnCtrl>(
      liftHost, Choice(lift, "Lift", 0.0f, "spr_03_07_Bln_Lift"), Q::MAIN_Q_TYPE::NO_3);
  btn->SeqObj_Lift2F = Timeline(b, "seq_03_07_Lift2F", 1.0, [&](Tracks& t) {
    t.Move(car.node(), down, up);
    t.Show(landing.node(), true);
  });
  btn->SeqObj_Lift1F = Timeline(b, "seq_03_07_Lift1F", 1.0, [&](Tracks& t) {
    t.Move(car.node(), up, down);
    t.Show(landing.node(), false);
  });

  auto yel = BalloonOn(landing, seqs, "YelBtn", {0.0f, 0.3f, -0.05f}, look::kGold, "spr_03_07_Obj_BtnYellow");
  auto* yelHost = yel.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([](scr_03_95_TEC_BalloonMultiProcCtrl& c) {
                       c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
                     }).Get();
  const Vec3 stoneTop = OnRamp(-1.8f, 2.0f, 3.4f), stoneDown = OnRamp(-1.8f, 2.0f, 1.4f);
  auto stone = Picture(obj.Child("Stone").Pos(stoneTop), {0.5f, 0.4f}, {1, 1, 1, 1}, "spr_03_07_Obj_Stone");
  auto* push = AddChoice<scr_03_07_Que03_BlnMulAddProc_PushYelbtn2FCtrl>(
      yelHost, Choice(yel, "Push", 0.0f, "spr_03_07_Obj_BtnYellow"), Q::MAIN_Q_TYPE::NO_3);
  push->SeqObj_BefFallStone = Timeline(b, "seq_03_07_Stone_Fall", 0.8, [&](Tracks& t) {
    t.Move(stone.node(), stoneTop, stoneDown);
  });
  push->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
}

// The jewel on the shelf: it frees the window's green place.
void AddJewel(engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  auto bln = BalloonOn(obj, seqs, "Jewel", OnRamp(-1.8f, 2.0f, 1.3f), look::kCream, "spr_03_07_Itm_Jewelry");
  engine::Node* object = bln.node()->Parent();
  bln.Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    c.GetItem.GetItemCodeKeyWord = "STAGE07_JEWELRY";
    c.GetItem.SwitchObject.DisableObjectList = {object};
  });
}
}  // namespace
}  // namespace clocktower

void AddClockTowerFloor(engine::SceneBuilder& b) {
  using namespace clocktower;
  auto obj = RootNamed(b, "Obj");
  auto seqs = parkpzl::SequenceRoot(b);
  const FloorParts parts = AddFloor(obj);
  AddFloorGimmick(b, parts);
  AddBallBox(b, obj);
  AddRedButton(b, obj, parts);
  AddBlueSwitch(b, obj, seqs);
  AddLiftAndYellow(b, obj, seqs);
  AddJewel(obj, seqs);
  AddClockTowerWindow(b);
  AddItemSprites(b.Node("StageManager"), {{static_cast<int>(Item::STAGE07_REDBALL), "spr_03_07_Itm_RedBall"},
                                          {static_cast<int>(Item::STAGE07_JEWELRY), "spr_03_07_Itm_Jewelry"}});
}

}  // namespace content::standin
