// The station (sub-stage 0): the two panels, the window of quest 1 with its two keys,
// the bench handing out the three things of the rack, and the rack that takes them.
//   Question/Window/bln_Window  puzzle balloon of quest 1 (step 2 when solved) and the
//                               window-key puzzle: "key_0" (panel 1, 4 places, 0 -> 1) and
//                               "key_1" (panel 2, 4 places, 0 -> 3); a key shows once its
//                               panel was used on it, then each tap turns it a quarter
//   Obj/Rack/bln_Rack           "slot_0" .. "slot_2" take the bag, the camera and the
//                               frame; with all three on the rack quest 1 reaches step 3
#include <string>

#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "content/stages/TrainPieces.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProv_WinKeyCtrl.h"
#include "platform/anim/Animator.h"

namespace content::standin::train {
namespace {
namespace pz = parkpzl;
using engine::Vec2;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Key = scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl;
using FullSet = scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl;

constexpr Vec2 kKeySize{0.5f, 0.5f};
constexpr Vec2 kButtonSize{0.36f, 0.36f};

// The correct value counts places from 0, and each tap moves one quarter: 1 is 90 degrees and 3 is
// 270.
struct KeyRow {
  const char* name;
  const char* item;
  int correct;
};
// Window runs through this table with a fixed count of 2, so a third row also needs that loop and
// the spacing changed.
constexpr KeyRow kKeys[] = {{"key_0", "STAGE04_PANEL_1", 1}, {"key_1", "STAGE04_PANEL_2", 3}};

// Bench and Rack read the same rows, so the item a button hands out is the one its slot accepts,
// and both show the same picture.
struct RackRow {
  const char* name;
  const char* item;
  const char* picture;
};
constexpr RackRow kRack[] = {{"Bag", "STAGE04_KEY_BAG", "spr_03_04_Obj_Sta_Bag"},
                             {"Camera", "STAGE04_CAMERA", "spr_03_04_Obj_Sta_Camera"},
                             {"Frame", "STAGE04_FRAME", "spr_03_04_Obj_Sta_Frame"}};

// Builds one keyhole with two jobs on one node: taking the panel, which reveals the key, and
// turning the key once it is there. The touch event, sound, animator and use-item action come
// first because the key control's set-up takes all four.
Key* WindowKey(engine::NodeBuilder bln, engine::NodeBuilder seqs, const KeyRow& row, float x) {
  auto sw = pz::Panel(bln.Child(row.name).Pos({x, -0.05f, -0.1f}), kKeySize, look::kStone);
  LookQuad(sw, kKeySize, "spr_03_04_Pzl_Window_KeyHole");
  // The key stays hidden until the use-item action enables it; the control below then turns this
  // same node.
  auto key = sw.Child("Key").Pos({0.0f, 0.0f, -0.05f}).Active(false);
  LookQuad(key, {0.34f, 0.5f}, "spr_03_04_Pzl_Window_Key");
  auto ev = sw.Add<scr_03_95_TouchEventCtrl>();
  pz::AddPushSE(sw, "se_03_04_Pzl_Window_Key");
  // The key control looks up the Animator on this node, so this call can't be moved below it.
  pz::AddSwitchAnimator(sw);
  engine::Node* keyNode = key.node();
  engine::Node* wrong = Pop(seqs, std::string("seq_03_04_Window_") + row.name + "_Wrong", 0.3, sw.node());
  // Only the item part is filled in. The main step and the list of shown objects, which the rack
  // sets, are left alone because a panel merely reveals its key.
  auto use = sw.Add<FullSet>([&](FullSet& u) {
    u.UseItem.UseItemCodeKeyWord = row.item;
    u.UseItem.SwitchObject.EnableObjectList = {keyNode};
    u.UseItem.PlaySequence_Wrong = wrong;
  });
  return sw
      .Add<Key>([&](Key& k) {
        k.TouchEvent_Forward = ev.Get();
        k.PushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
        k.PanelCount = 4;
        k.DefaultPanelIndex = 0;
        // With four places starting from 0, "key_0" needs one tap and "key_1" needs three. Going
        // past the place means turning on around the circle.
        k.CorrectPanelIndex = row.correct;
        k.ClickAnimator = sw.node()->Get<engine::anim::Animator>();
        k.AnimatorParamKeyWord = "triPush";
        k.RotateTargetObject = keyNode;
        // Links turning to the item: through it the key control can tell whether the panel was
        // used here.
        k.Proc_UseItem = use.Get();
      })
      .Get();
}

// The window has two pictures at the same place, of which one is active. Solving the puzzle swaps
// them, marks step 2 of quest 1 and closes the balloon.
void Window(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto win = RootNamed(b, "Question").Child("Window").Pos(OnRamp(-0.2f, 2.8f, 1.9f));
  pz::Panel(win, {1.2f, 0.7f}, look::kSky);
  auto shut = win.Child("Shut").Pos({0.0f, 0.0f, -0.02f});
  LookQuad(shut, {1.1f, 0.6f}, "spr_03_04_Obj_Sta_Window_Shut");
  auto open = win.Child("Open").Pos({0.0f, 0.0f, -0.02f}).Active(false);
  LookQuad(open, {1.1f, 0.6f}, "spr_03_04_Obj_Sta_Window_Open");
  auto bln = pz::Panel(win.Child("bln_Window").Pos({0.0f, 0.9f, -0.2f}), {1.5f, 0.75f}, look::kCream);
  BalloonLook(bln, {1.5f, 0.75f});
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl>> keys;
  // The two keys sit at x -0.38 and 0.38. The list must be complete before the puzzle is added,
  // because its set-up copies it.
  for (int i = 0; i < 2; ++i) keys.emplace_back(WindowKey(bln, seqs, kKeys[i], -0.38f + 0.76f * float(i)));
  auto puzzle = bln.Add<scr_03_04_Que01_PzlAddProv_WinKeyCtrl>(
      [&](scr_03_04_Que01_PzlAddProv_WinKeyCtrl& p) { p.ArraySwitchInfos = keys; });
  // Acts on the balloon and not on the window, so the opened window stays in view.
  engine::Node* solved = CloseSequence(seqs, "seq_03_04_Window_Correct", 0.6, bln.node());
  bln.Add<scr_03_95_TEC_BalloonPzlCtrl>([&](scr_03_95_TEC_BalloonPzlCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    h.PzlAddProc = puzzle.Get();
    h.PlaySequence_Correct = solved;
    h.SwitchObject.DisableObjectList = {shut.node()};
    h.SwitchObject.EnableObjectList = {open.node()};
  });
  pz::AddBalloonOpener(win, seqs, "Window", bln.node());
}

// A button of a multi-process balloon with its action T.
template <typename T, typename Fn>
T* Button(engine::NodeBuilder bln, const std::string& name, float x, const std::string& picture, Fn&& setUp) {
  auto btn = pz::Panel(bln.Child(name).Pos({x, 0.0f, -0.05f}), kButtonSize, look::kGold);
  LookQuad(btn, kButtonSize, picture);
  auto ev = btn.Add<scr_03_95_TouchEventCtrl>();
  // The set-up runs before TouchObject is assigned, so it can't read that field, and a value it
  // put there would be overwritten.
  T* action = btn.Add<T>(std::forward<Fn>(setUp)).Get();
  action->TouchObject = ev.Get();
  return action;
}

// Makes the object, its balloon and the opener that links them, but leaves the list of actions for
// the caller. Bench and Rack fill it through the returned control.
scr_03_95_TEC_BalloonMultiProcCtrl* MultiBalloon(engine::SceneBuilder& b, engine::NodeBuilder seqs,
                                                 const std::string& name, engine::Vec3 at, const std::string& picture) {
  auto o = pz::Panel(b.Node("Obj").Child(name).Pos(at), {0.9f, 0.6f}, look::kWood);
  LookQuad(o, {0.9f, 0.6f}, picture);
  auto bln = pz::Panel(o.Child("bln_" + name).Pos({0.0f, 0.8f, -0.1f}), {1.4f, 0.5f}, look::kCream);
  BalloonLook(bln, {1.4f, 0.5f});
  pz::AddBalloonOpener(o, seqs, name, bln.node());
  return bln
      .Add<scr_03_95_TEC_BalloonMultiProcCtrl>(
          [](scr_03_95_TEC_BalloonMultiProcCtrl& c) { c.MainQueType = Q::MAIN_Q_TYPE::NO_1; })
      .Get();
}

void Bench(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto* bln = MultiBalloon(b, seqs, "Bench", OnRamp(1.7f, 2.4f, 1.3f), "spr_03_04_Obj_Sta_Bench");
  // MultiBalloon returns only the control, so a builder is made again around its node to add the
  // buttons as children.
  engine::NodeBuilder n(bln->node(), &b.context());
  for (int i = 0; i < 3; ++i) {
    const RackRow& r = kRack[i];
    // The buttons stand at x -0.44, 0 and 0.44; being 0.36 wide, they leave 0.08 between
    // neighbours. The lambda captures the row by reference, and Button runs it within this call.
    bln->ArrayMultiProcList.emplace_back(Button<scr_03_95_BlnMul_AddProc_GeItemCtrl>(
        n, std::string("btn_") + r.name, -0.44f + 0.44f * float(i), r.picture,
        [&](scr_03_95_BlnMul_AddProc_GeItemCtrl& a) { a.GetItem.GetItemCodeKeyWord = r.item; }));
  }
}

// Works in two passes: first the three hidden things on the rack, then the slots. Each slot needs
// the full list of things, which does not exist until the first pass is over.
void Rack(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto* bln = MultiBalloon(b, seqs, "Rack", OnRamp(3.3f, 2.8f, 2.1f), "spr_03_04_Obj_Sta_Rack");
  engine::NodeBuilder n(bln->node(), &b.context());
  // The path exists only after MultiBalloon has created the object, so the order of these
  // statements matters.
  auto rack = b.Node("Obj/Rack");
  std::vector<engine::Ref<engine::Node>> set;
  for (int i = 0; i < 3; ++i) {
    auto on = rack.Child(kRack[i].name).Pos({-0.3f + 0.3f * float(i), 0.0f, -0.05f}).Active(false);
    LookQuad(on, {0.26f, 0.26f}, kRack[i].picture);
    set.emplace_back(on.node());
  }
  // One sequence is shared by the three slots, since a wrong item pops the whole balloon whichever
  // slot was touched.
  engine::Node* wrong = Pop(seqs, "seq_03_04_Rack_Wrong", 0.3, bln->node());
  for (int i = 0; i < 3; ++i) {
    // The index ties together slot, item and hidden thing: slot 1 takes the camera and shows the
    // camera.
    engine::Node* item = set[size_t(i)].Get();
    engine::Node* put = Pop(seqs, std::string("seq_03_04_Rack_Put_") + kRack[i].name, 0.4, item);
    bln->ArrayMultiProcList.emplace_back(Button<FullSet>(
        n, "slot_" + std::to_string(i), -0.44f + 0.44f * float(i), "spr_03_04_Obj_Sta_Rack_Slot", [&](FullSet& a) {
          a.MainQueType = Q::MAIN_Q_TYPE::NO_1;
          a.UseItem.UseItemCodeKeyWord = kRack[i].item;
          a.UseItem.SwitchObject.EnableObjectList = {item};
          a.UseItem.PlaySequence_Correct = put;
          a.UseItem.PlaySequence_Wrong = wrong;
          // All slots receive the same full list, so the player may fill them in any order and the
          // last one placed can complete the set.
          a.m_ListActiveGamneObj = set;
          a.Active_MainQueStep = Q::MAIN_Q_STEP::STEP_03;
        }));
  }
}
}  // namespace

// Panel 1 belongs to "key_0" and panel 2 to "key_1" through their keywords. Those appear here and
// in kKeys, so a change in one place needs the same change in the other.
void AddStationPieces(engine::SceneBuilder& b) {
  auto seqs = pz::SequenceRoot(b);
  GetBalloon(b, seqs, "Panel_1", OnRamp(-3.6f, 2.0f, 1.2f), look::kTeal, "spr_03_04_Obj_Sta_Panel_1", "STAGE04_PANEL_1",
             Q::MAIN_Q_TYPE::NO_1);
  GetBalloon(b, seqs, "Panel_2", OnRamp(-2.3f, 2.8f, 1.6f), look::kClay, "spr_03_04_Obj_Sta_Panel_2", "STAGE04_PANEL_2",
             Q::MAIN_Q_TYPE::NO_1);
  Window(b, seqs);
  Bench(b, seqs);
  Rack(b, seqs);
  // Arrives in the berth at place 0, while the doors from the dining car and the cabin use place
  // 1.
  TrainDoor(b, "Door_Beh", 4.0f, 2.6f, 1, 0, "spr_03_04_Obj_Door_Beh");
}

}  // namespace content::standin::train
