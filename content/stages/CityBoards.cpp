// The city's two power boards. The second board's solution, from its defaults
// [0,0,0,3, 1,0,0,0, 0,0,0,2, 2,0,0,3], is the place list [2,0,0,1, 3,0,0,1, 3,0,0,1,
// 0,1,1,0]: 18 taps, panel _3_3 (the feed) last. It shows once the first board is solved.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/animators/CityAnimators.h"
#include "content/stages/CityPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_00.h"
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin::city {
namespace {
namespace pz = parkpzl;
namespace tl = engine::timeline;
using engine::Vec2;
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Board01 = scr_03_05_PzlAddProc_Que03PowerBoard_01;
using Panel = Board01::SwitchInfo;
using Type = Panel::eTYPE;
using Side = Panel::eELECTRIC_LINE;

// Panel centres lie 0.6 apart and panels are 0.5 wide, so a gap of 0.1 stays between neighbours.
// The wire pieces are 0.1 long to fill it, so a change to either number also needs new wire sizes.
constexpr float kPitch = 0.6f;
constexpr float kPanel = 0.5f;
constexpr engine::Color kWireOff{0.35f, 0.35f, 0.4f, 1.0f};
constexpr engine::Color kWireOn{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kLine{0.25f, 0.2f, 0.15f, 1.0f};
// The order must follow the numeric values of Type: PanelSprites pushes one sprite per name and
// BoardPanel picks from that list by the type cast to an index.
constexpr const char* kTypeNames[] = {"Line", "Dogleg", "Trident"};

struct PanelRow {
  Type type;
  int def;
};
// Rows run from the top, columns from the left. The tap count in the header is the sum of
// (solution - default) modulo 4: the top right panel goes from 3 to 1, which is 2 taps. Changing a
// type or a default here makes that solution list out of date.
constexpr PanelRow kPanels[4][4] = {
    {{Type::DOGLEG, 0}, {Type::LINE, 0}, {Type::LINE, 0}, {Type::DOGLEG, 3}},
    {{Type::TRIDENT, 1}, {Type::DOGLEG, 0}, {Type::DOGLEG, 0}, {Type::TRIDENT, 0}},
    {{Type::TRIDENT, 0}, {Type::LINE, 0}, {Type::LINE, 0}, {Type::TRIDENT, 2}},
    {{Type::TRIDENT, 2}, {Type::LINE, 0}, {Type::LINE, 0}, {Type::TRIDENT, 3}},
};

// The activation clip covers only the second half of the sequence, and After keeps the node active
// once playing ends. For a length of 1.0 the node comes on at 0.5 s and stays.
engine::Node* ShowSequence(engine::NodeBuilder seqs, const std::string& name, double seconds, engine::Node* node) {
  tl::TimelineBuilder t(seconds);
  t.Activation("Target").Clip(seconds * 0.5, seconds).After(tl::AfterPlay::Active);
  auto seq = seqs.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    // The binding is found by the track's name, so this string has to match the one given to
    // Activation.
    d.SetBinding("Target", node);
  });
  return seq.node();
}

// Panel, picture and touch component share one node. The component is returned so that the caller
// can hand it to the puzzle that listens to it.
scr_03_95_TouchEventCtrl* Touchable(engine::NodeBuilder n, Vec2 size, const std::string& picture) {
  pz::Panel(n, size, look::kStone);
  LookQuad(n, size, picture);
  return n.Add<scr_03_95_TouchEventCtrl>().Get();
}

// Builds the battery slot and the switch, then the puzzle that joins them. `next` is the root of
// the second board, which stays inactive until this board's solved list enables it.
void Board00(engine::SceneBuilder& b, engine::NodeBuilder seqs, engine::Node* next) {
  auto root = RootNamed(b, "Question").Child("PowerBoard00").Pos(OnRamp(-0.2f, 2.8f, 3.1f));
  LookQuad(root.Child("Frame").Pos({0.0f, 0.0f, 0.1f}), {1.5f, 0.8f}, "spr_03_05_Pzl_Board00");
  auto solved = root.Child("Solved").Pos({0.0f, 0.0f, -0.05f}).Active(false);
  LookQuad(solved, {1.2f, 0.6f}, "spr_03_05_Pzl_Board00_Solved");
  auto pzl = root.Child("pzl_Board00");
  auto slot = pzl.Child("tch_Battery").Pos({-0.4f, 0.0f, -0.05f});
  auto* slotEv = Touchable(slot, {0.5f, 0.5f}, "spr_03_05_Pzl_Board00_Slot");
  auto battery = slot.Child("Battery").Pos({0.0f, 0.0f, -0.02f}).Active(false);
  LookQuad(battery, {0.4f, 0.4f}, "spr_03_05_Itm_Battery");
  auto sw = pzl.Child("tch_Switch").Pos({0.4f, 0.0f, -0.05f});
  auto* swEv = Touchable(sw, {0.5f, 0.5f}, "spr_03_05_Pzl_Board00_Switch");
  // The ON and OFF pictures share one place. ON starts hidden and OFF shown, so the switch first
  // reads as off; the puzzle gets both nodes to swap them.
  auto on = sw.Child("Switch_ON").Pos({0.0f, 0.0f, -0.02f}).Active(false);
  LookQuad(on, {0.36f, 0.36f}, "spr_03_05_Pzl_Board00_SwitchOn");
  auto off = sw.Child("Switch_OFF").Pos({0.0f, 0.0f, -0.02f});
  LookQuad(off, {0.36f, 0.36f}, "spr_03_05_Pzl_Board00_SwitchOff");
  // Has to come before the puzzle is added, because its setup looks up the clip data on this node.
  pz::AddPushSE(sw, "se_03_05_Pzl_Board00_Switch");
  engine::Node* put = ShowSequence(seqs, "seq_03_05_Board00_Battery", 1.0, battery.node());
  auto board = pzl.Add<scr_03_05_PzlAddProc_Que03PowerBoard_00>([&](scr_03_05_PzlAddProc_Que03PowerBoard_00& p) {
    p.BatteryTouchEvCtrl = slotEv;
    p.SwitchTouchEvCtrl = swEv;
    p.UseBatteryPlaySequenceObject = put;
    p.Switch_ON = on.node();
    p.Switch_OFF = off.node();
    p.SwitchPushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
  });
  engine::Node* solvedNode = solved.node();
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
    h.PzlAddProc = board.Get();
    // Both nodes were built inactive. Solving the board brings up its solved picture and the whole
    // second board together.
    h.SwitchObject.EnableObjectList = {solvedNode, next};
  });
}

// Centres the 4 by 4 grid on its parent, with row 0 at the top: (0, 0) gives x -0.9, y 0.9 and (3,
// 3) gives x 0.9, y -0.9. Indexes past the grid work too, which the outer wires use.
Vec3 PanelAt(int r, int c) { return {(static_cast<float>(c) - 1.5f) * kPitch, (1.5f - static_cast<float>(r)) * kPitch, -0.05f}; }

// The panel's lines as bars on its turning picture, from the centre to each side of the
// type's base mask.
void LineBars(engine::NodeBuilder pic, int mask) {
  // A quarter of the panel, 0.125, is half the way from centre to edge. A bar centred there and h
  // * 2 = 0.25 long runs exactly from the centre to the edge.
  constexpr float h = kPanel * 0.25f;
  // Listed as left, up, right, down, since the loop index is cast straight to Side. Another order
  // would draw bars on sides that the mask does not name.
  const Vec3 at[] = {{-h, 0.0f, -0.06f}, {0.0f, h, -0.06f}, {h, 0.0f, -0.06f}, {0.0f, -h, -0.06f}};
  for (int s = 0; s < 4; ++s) {
    if (!Panel::HasLine(mask, static_cast<Side>(s))) continue;
    const bool across = s == 0 || s == 2;
    LookBox(pic.Child(fmt::format("Line_{}", s)).Pos(at[s]), {across ? h * 2 : 0.08f, across ? 0.08f : h * 2, 0.02f}, kLine);
  }
}

// Touch event, animator and push sound go on the node before the Panel component, whose setup
// fetches all three. The picture is a child of its own, so a turn moves the art and its bars but
// not the touch area or the node's place.
engine::Ref<Panel> BoardPanel(engine::NodeBuilder grid, int r, int c, const Panel::Sprites& off) {
  auto n = grid.Child(fmt::format("pnl_{}_{}", r, c)).Pos(PanelAt(r, c));
  // Alpha 0 keeps this panel invisible; what the player sees is the picture below it.
  pz::Panel(n, {kPanel, kPanel}, {1.0f, 1.0f, 1.0f, 0.0f});
  auto ev = n.Add<scr_03_95_TouchEventCtrl>();
  n.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kCityPanelAnimator)); });
  pz::AddPushSE(n, "se_03_05_Pzl_Panel_Turn");
  auto pic = n.Child("Picture");
  const PanelRow& row = kPanels[r][c];
  auto view = pic.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize({kPanel, kPanel});
    v.SetSprite(off[static_cast<size_t>(row.type)]);
  });
  auto panel = n.Add<Panel>([&](Panel& p) {
    p.TouchEvent = ev.Get();
    p.PushSEData = n.node()->Get<scr_03_00_FieldAudioClipData>();
    p.PanelType = row.type;
    p.DefaultPanelIndex = row.def;
    p.RotateTargetObject = pic.node();
    p.SpriteRender = view.Get();
    p.ClickAnimator = n.node()->Get<engine::anim::Animator>();
  });
  // Runs after the setup above has filled in PanelType. The bars show the unturned base mask and
  // hang on the picture, so its rotation carries them to the current place.
  LineBars(pic, panel->BaseLineFlag());
  return panel;
}

// The dark box is always there and the bright one lies over it under "Lit", which starts hidden.
// The control sits below "Lit", not on the wire itself, so the returned reference leads to the
// part that is switched.
engine::Ref<Board01::EleLineCtrl> Wire(engine::NodeBuilder grid, const std::string& name, Vec3 at, Vec2 size) {
  auto w = grid.Child(name).Pos(at);
  LookBox(w, {size.x, size.y, 0.02f}, kWireOff);
  auto lit = w.Child("Lit").Pos({0.0f, 0.0f, -0.02f}).Active(false);
  LookBox(lit, {size.x, size.y, 0.02f}, kWireOn);
  return lit.Child("ctl").Add<Board01::EleLineCtrl>();
}

// A lamp is tied to one side of one panel, the side that faces it. The "Lit" picture starts hidden
// on the node that carries the animator.
engine::Ref<Board01::LmpCtrl> Lamp(engine::NodeBuilder grid, const std::string& name, Vec3 at, Panel* target, Side side) {
  auto n = grid.Child(name).Pos(at);
  LookQuad(n, {0.34f, 0.34f}, "spr_03_05_Pzl_Lamp_Off");
  LookQuad(n.Child("Lit").Pos({0.0f, 0.0f, -0.02f}).Active(false), {0.4f, 0.4f}, "spr_03_05_Pzl_Lamp_On");
  n.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kCityLampAnimator)); });
  return n.Add<Board01::LmpCtrl>([&](Board01::LmpCtrl& l) {
    l.TargetPanel = target;
    l.TargetLine = side;
  });
}

Panel::Sprites PanelSprites(const char* look) {
  Panel::Sprites s;
  for (const char* t : kTypeNames) s.push_back(engine::render::Sprites::Load(fmt::format("Sprites/Field/spr_03_05_Pzl_Panel_{}_{}", t, look)));
  return s;
}

// Builds the board inactive and returns its root, so that the first board can switch it on.
engine::Node* Board01Root(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto root = RootNamed(b, "Question").Child("PowerBoard01").Pos(OnRamp(2.4f, 2.8f, 2.05f)).Active(false);
  LookQuad(root.Child("Frame").Pos({0.0f, 0.0f, 0.1f}), {3.3f, 2.6f}, "spr_03_05_Pzl_Board01");
  // In the corner the lamps leave free, by the feed.
  auto solved = root.Child("Solved").Pos({1.45f, -0.9f, -0.1f}).Active(false);
  LookQuad(solved, {0.4f, 0.4f}, "spr_03_05_Pzl_Board01_Solved");
  auto grid = root.Child("Grid");
  const Panel::Sprites off = PanelSprites("Off");
  // Filled row by row, so panel (r, c) is at r * 4 + c; the lamps below rely on this. Panel (2,
  // 3), for example, is entry 11.
  std::vector<engine::Ref<Panel>> panels;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) panels.push_back(BoardPanel(grid, r, c, off));
  std::vector<engine::Ref<Board01::EleLineCtrl>> hori, vert;
  // Piece c lies half a pitch left of panel c. A column index of 4 therefore gives the piece right
  // of the last panel, at x 1.5 - 0.3 = 1.2.
  for (int r = 0; r < Board01::ELE_LINE_H_ROW_MAX; ++r)
    for (int c = 0; c < Board01::ELE_LINE_H_COL_MAX; ++c)
      hori.push_back(Wire(grid, fmt::format("wire_h_{}_{}", r, c), PanelAt(r, c) + Vec3(-kPitch * 0.5f, 0.0f, 0.0f), {0.1f, 0.06f}));
  // Piece r lies half a pitch below panel r: for row 0 that is y 0.9 - 0.3 = 0.6, midway between
  // the first two rows.
  for (int r = 0; r < Board01::ELE_LINE_V_ROW_MAX; ++r)
    for (int c = 0; c < Board01::ELE_LINE_V_COL_MAX; ++c)
      vert.push_back(Wire(grid, fmt::format("wire_v_{}_{}", r, c), PanelAt(r, c) + Vec3(0.0f, -kPitch * 0.5f, 0.0f), {0.06f, 0.1f}));
  std::vector<engine::Ref<Board01::LmpCtrl>> lamps;
  // Left lamps stand beside column 0, whose panels are entries 0, 4, 8 and 12.
  for (int r = 0; r < 4; ++r)
    lamps.push_back(Lamp(grid, fmt::format("L{}", r), PanelAt(r, 0) + Vec3(-kPitch * 0.95f, 0.0f, 0.0f),
                         panels[size_t(r * 4)].Get(), Side::LEFT));
  // Only rows 0 to 2 get a right lamp. Row 3 ends in the feed panel, and the place beside it,
  // around x 1.47 and y -0.9, is where the solved picture goes.
  for (int r = 0; r < 3; ++r)
    lamps.push_back(Lamp(grid, fmt::format("R{}", r), PanelAt(r, 3) + Vec3(kPitch * 0.95f, 0.0f, 0.0f),
                         panels[size_t(r * 4 + 3)].Get(), Side::RIGHT));
  auto pzl = root.Child("pzl_Board01");
  auto reset = pzl.Child("btn_Reset").Pos({0.0f, -1.5f, -0.05f});
  auto* resetEv = Touchable(reset, {0.36f, 0.36f}, "spr_03_05_Pzl_Reset");
  auto board = pzl.Add<Board01>([&](Board01& p) {
    p.ArraySwitchInfos = panels;
    p.ArraySwitchPanelOFFSprite = off;
    // Loaded in the same type order as the OFF list, so one type index fits both.
    p.ArraySwitchPanelONSprite = PanelSprites("On");
    p.ArrayLampCtrls = lamps;
    p.ArrayElectricLines_HORI = hori;
    p.ArrayElectricLines_VERT = vert;
    p.TchEvResetBtn = resetEv;
  });
  engine::Node* solvedNode = solved.node();
  // Needs the puzzle from just above as its PzlAddProc, so it is added last. Solving gives step 2
  // of quest 3 and shows only the solved picture.
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    h.PzlAddProc = board.Get();
    h.SwitchObject.EnableObjectList = {solvedNode};
  });
  (void)seqs;
  return root.node();
}
}  // namespace

void AddPowerBoards(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  // The second board has to exist first, because the first one stores its root in the list of
  // objects to enable.
  engine::Node* second = Board01Root(b, seqs);
  Board00(b, seqs, second);
}

}  // namespace content::standin::city
