// The garden's question room (sub-stage 1): the honeycomb and the ball window, each a
// puzzle balloon of quest 4 opened from its object under "Question", and the door back.
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/FlowersPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_HnyPzlCtrl.h"
#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_WinSquACtrl.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"

namespace content::standin {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Hny = scr_03_09_Que04_PzlAddProc_HnyPzlCtrl;
using HnyPiece = Hny::Piece;
using Side = Hny::eCONNECT_TO;
using Cell = Hny::eSET_POS;
using Win = scr_03_09_Que04_PzlAddProc_WinSquACtrl;
// Keeps the overlap boxes from catching the pointer in front of the pieces' touch panels.
constexpr int kIgnoreRaycastLayer = 2;
constexpr engine::Vec2 kHex{0.44f, 0.44f};
constexpr engine::Vec2 kPieceSize{0.3f, 0.3f};

// The puzzle object at x under "Question/<name>" and its closed balloon "pzl_<name>" over
// the room's middle, solved into the quest-4 step.
engine::NodeBuilder QuestionBalloon(engine::SceneBuilder& b, engine::NodeBuilder seqs, const std::string& name, float x,
                                    engine::Vec2 size, int step) {
  const engine::Vec3 at = OnRamp(x, 3.0f, 0.4f);
  auto o = RootNamed(b, "Question").Child(name).Pos(at);
  parkpzl::Panel(o, {0.7f, 0.6f}, look::kStone);
  LookQuad(o, {0.7f, 0.6f}, "spr_03_09_Obj_" + name);
  // Subtracting the object's own position cancels it out, so both balloons open at the same spot
  // in the room whichever x their object has. The balloon starts inactive and waits for its
  // opener.
  auto bln = parkpzl::Panel(o.Child("pzl_" + name).Pos(engine::Vec3{0.0f, 3.1f, 2.3f} - at).Active(false), size, look::kCream);
  LookQuad(bln.Child("Look").Pos({0.0f, 0.0f, 0.05f}), size, "spr_03_09_Bln_Pzl");
  parkpzl::AddBalloonOpener(o, seqs, name, bln.node());
  // The host is returned without its puzzle: the caller has to set PzlAddProc once the puzzle
  // component is built.
  auto* host = bln.Add<scr_03_95_TEC_BalloonPzlCtrl>().Get();
  host->MainQueType = Q::MAIN_Q_TYPE::NO_4;
  // The number is cast straight to the enum, so callers pass the step's enumerator value.
  host->Achieve_MainQueStep = static_cast<Q::MAIN_Q_STEP>(step);
  // The closing sequence switches the balloon off, which is what the false in the pair stands for.
  host->PlaySequence_Correct =
      cave::ShowSequence(seqs, "seq_03_09_" + name + "_Correct", 0.5, {{bln.node(), false}}).node();
  return bln;
}

// A trigger box off the pointer's layer: the honeycomb's overlaps.
void Trigger(engine::NodeBuilder n, engine::Vec3 size) {
  n.Layer(kIgnoreRaycastLayer).Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) {
    c.SetSize(size);
    // As a trigger the box reports overlaps without blocking the pieces.
    c.SetTrigger(true);
  });
}

// Cells in rows of three, four and three; the outer rows sit half a cell to the right.
engine::Vec3 CellAt(int c) {
  // Cells 0 to 2 are the top row, 3 to 6 the middle and 7 to 9 the bottom. Cell 5 is row 1, column
  // 2, so x is -0.75 + 1.0 - 0.3 = -0.05 and y is 0.
  const int row = c < 3 ? 0 : (c < 7 ? 1 : 2);
  const int col = row == 1 ? c - 3 : (row == 0 ? c : c - 7);
  const float x = row == 1 ? -0.75f + 0.5f * float(col) : -0.5f + 0.5f * float(col);
  // The shift of 0.3 to the left makes room for the tray: the rightmost cell, 6, lies at x 0.45
  // and the tray starts at 1.05.
  return {x - 0.3f, 0.45f - 0.45f * float(row), -0.05f};
}

// One loose piece: the cell it belongs on and the sides where it sticks out or is cut in. Cell 5
// has no row in the table below because the fixed piece lies there.
struct PieceRow {
  int cell;
  std::vector<Side> bumps, dents;
};
// The binding pieces: 7's TOP_L bump needs 3's BTM_R dent, 3's R bump needs 4's L dent
// (whichever of a pair comes first, the other is tested against it).
const PieceRow kPieces[] = {{0, {}, {}},
                            {1, {}, {}},
                            {2, {}, {}},
                            {3, {Side::R}, {Side::BTM_R}},
                            {4, {}, {Side::L}},
                            {6, {}, {}},
                            {7, {Side::TOP_L}, {}},
                            {8, {}, {}},
                            {9, {}, {}}};

// Builds the picture's suffix from the enum values of the sides, bumps first, then dents. A piece
// without either gets an empty suffix and so shares the plain picture. Renumbering the sides would
// change the sprite names asked for.
std::string SideMarks(const PieceRow& r) {
  std::string s;
  for (Side b : r.bumps) s += "_B" + std::to_string(static_cast<int>(b));
  for (Side d : r.dents) s += "_D" + std::to_string(static_cast<int>(d));
  return s;
}

// Builds the board first, then the sounds, then the fixed piece and the nine loose ones, and last
// hands the puzzle to the balloon's host.
void Honeycomb(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto bln = QuestionBalloon(b, seqs, "Honeycomb", -1.8f, {3.4f, 1.8f}, 2);
  auto* hny = bln.Add<Hny>().Get();
  for (int c = 0; c < Hny::kCells; ++c) {
    auto m = bln.Child("SetPos_" + std::to_string(c)).Pos(CellAt(c)).Tag(HnyPiece::kSetPosTag);
    LookQuad(m.Child("Look").Pos({0.0f, 0.0f, 0.02f}), kHex, "spr_03_09_Pzl_Hny_Cell");
    // Deep enough for a piece in the tray's plane and one lifted by a drag.
    Trigger(m, {0.3f, 0.3f, 4.0f});
    // The cell's number is also its Pos, and the same number serves as a loose piece's
    // CorrectSetPos, so CellAt, the table and the enum must keep one order.
    m.Add<scr_03_09_Que04_HnyPzl_SetPosCtrl>([c](scr_03_09_Que04_HnyPzl_SetPosCtrl& s) { s.Pos = static_cast<Cell>(c); });
    hny->ArraySetPos.emplace_back(m.node());
  }
  // The three sounds are made once on the balloon and shared by all pieces.
  auto select = bln.Child("se_Select");
  parkpzl::AddPushSE(select, "se_03_09_Pzl_Hny_Select");
  auto set = bln.Child("se_Set");
  parkpzl::AddPushSE(set, "se_03_09_Pzl_Hny_Set");
  auto unset = bln.Child("se_Unset");
  parkpzl::AddPushSE(unset, "se_03_09_Pzl_Hny_Unset");
  // Makes what the fixed and the loose pieces have in common: look, body, overlap area and sounds.
  // It also enters the piece in the puzzle's list, so the fixed one, made first, is at index 0.
  auto piece = [&](const std::string& name, engine::Vec3 at, const std::string& picture) {
    auto n = bln.Child(name).Pos(at);
    LookQuad(n.Child("Look").Pos({0.0f, 0.0f, 0.01f}), kPieceSize, picture);
    // Kinematic and without gravity, the piece stays where it is put and moves only when code
    // moves it.
    n.Add<engine::physics3d::Body3D>([](engine::physics3d::Body3D& body) {
      body.SetKinematic(true);
      body.SetUseGravity(false);
    });
    // Cells in a row are 0.5 apart and 0.3 wide, which leaves 0.2 between them, so this box can't
    // reach into two of them at once. Between rows the gap is only 0.15, so there it can overlap
    // two cells.
    Trigger(n.Child("Area"), {0.2f, 0.2f, 0.2f});
    auto* p = n.Add<HnyPiece>().Get();
    p->SE_PanelSelect = select.node()->Get<scr_03_00_FieldAudioClipData>();
    p->SE_PanelSet = set.node()->Get<scr_03_00_FieldAudioClipData>();
    p->SE_PanelUnset = unset.node()->Get<scr_03_00_FieldAudioClipData>();
    hny->ArraySwitchs.emplace_back(p);
    return std::pair{n, p};
  };
  // The fixed piece, dented towards 9: a TOP_L bump may lie there.
  auto [fixedNode, fixed] = piece("Piece_Fixed", CellAt(5), "spr_03_09_Pzl_Hny_Fixed");
  // Unlike the loose pieces, this one gets no touch panel, touch event or CorrectSetPos.
  fixed->ListDents = {Side::BTM_R};
  // The tray: two columns beside the board, in the order of the cells.
  int i = 0;
  for (const PieceRow& r : kPieces) {
    // The first five pieces fill the left column, the other four the right. For i of 6 the place
    // is x 1.5, y 0.6 - 0.3 = 0.3.
    const engine::Vec3 tray{i < 5 ? 1.05f : 1.5f, 0.6f - 0.3f * float(i % 5), -0.08f};
    auto [n, p] = piece("Piece_" + std::to_string(r.cell), tray, "spr_03_09_Pzl_Hny" + SideMarks(r));
    // With an alpha of 0 the panel is invisible and serves only to take the pointer, which the
    // Area box does not.
    parkpzl::Panel(n.Child("Touch"), {0.28f, 0.28f}, {1.0f, 1.0f, 1.0f, 0.0f});
    auto* ev = n.node()->FindPath("Touch")->Add<scr_03_95_TouchEventCtrl>().Get();
    ev->TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_CLICK;
    p->TouchEvent_Forward = ev;
    p->CorrectSetPos = static_cast<Cell>(r.cell);
    p->ListBumps = r.bumps;
    p->ListDents = r.dents;
    ++i;
  }
  bln.node()->Get<scr_03_95_TEC_BalloonPzlCtrl>()->PzlAddProc = hny;
}

// Builds five slots, then five balls with their resting places, then the selection mark and the
// reset button. Solving it achieves step 3, which the garden's end icon waits for.
void WinBall(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto bln = QuestionBalloon(b, seqs, "WinBall", 1.8f, {3.4f, 1.8f}, 3);
  auto* win = bln.Add<Win>().Get();
  static const char* const kAnimal[5] = {"Cat", "Bear", "Pig", "Monkey", "Duck"};
  // Cat and bear take the left window's pair, either way round.
  constexpr Win::eSET_POS kCorrect[5] = {Win::eSET_POS::L_LTOP, Win::eSET_POS::L_LBTM, Win::eSET_POS::L_R,
                                         Win::eSET_POS::R_L, Win::eSET_POS::R_R};
  // Slot s is cast to eSET_POS, so these places must stay in the order of that enum.
  const engine::Vec3 kSlotAt[5] = {{-1.2f, 0.3f, -0.05f}, {-1.2f, -0.2f, -0.05f}, {-0.6f, 0.05f, -0.05f},
                                   {0.5f, 0.05f, -0.05f}, {1.1f, 0.05f, -0.05f}};
  auto se = [&](const char* name, const char* clip) {
    auto n = bln.Child(name);
    parkpzl::AddPushSE(n, clip);
    return n.node()->Get<scr_03_00_FieldAudioClipData>();
  };
  win->SE_HandBall = se("se_Hand", "se_03_09_Pzl_Ball_Hand");
  win->SE_SetBall = se("se_Set", "se_03_09_Pzl_Ball_Set");
  for (int s = 0; s < 5; ++s) {
    auto n = cave::Button(bln, "Slot_" + std::to_string(s), kSlotAt[s], {0.4f, 0.4f}, "spr_03_09_Pzl_Ball_Slot");
    auto* slot = n.Add<Win::Slot>().Get();
    slot->TouchEvent_Forward = n.Add<scr_03_95_TouchEventCtrl>().Get();
    slot->SetPos = static_cast<Win::eSET_POS>(s);
    // The slot and its node go into two lists side by side, so index s means the same slot in
    // both.
    win->ArraySetSwitchs.emplace_back(slot);
    win->ArraySetPos.emplace_back(n.node());
  }
  for (int t = 0; t < 5; ++t) {
    // The balls rest in a row below the slots, from x -1.2 to 1.2 in steps of 0.6.
    const engine::Vec3 rest{-1.2f + 0.6f * float(t), -0.65f, -0.05f};
    win->ArrayBallPos.emplace_back(bln.Child(std::string("Rest_") + kAnimal[t]).Pos({rest.x, rest.y, -0.04f}).node());
    auto n = cave::Button(bln, std::string("Ball_") + kAnimal[t], rest, {0.32f, 0.32f},
                          std::string("spr_03_09_Pzl_Ball_") + kAnimal[t]);
    // Brings the ball nearer than the slots at -0.05. The selection mark at -0.07 fits between the
    // two.
    n.node()->SetLocalPosition({rest.x, rest.y, -0.1f});
    auto* ball = n.Add<Win::Ball>().Get();
    ball->TouchEvent_Forward = n.Add<scr_03_95_TouchEventCtrl>().Get();
    // t indexes the animal names, the ball types and kCorrect alike, so all three must keep the
    // same order.
    ball->BallType = static_cast<Win::eBALL_TYPE>(t);
    ball->CorrectSetPos = kCorrect[t];
    win->ArrayBallSwitchs.emplace_back(ball);
  }
  // There is one selection mark for all the balls; it starts hidden and is handed to the puzzle.
  auto select = bln.Child("Select").Pos({0.0f, 0.0f, -0.07f}).Active(false);
  LookQuad(select, {0.4f, 0.4f}, "spr_03_09_Pzl_Ball_Select");
  win->SelectBallObject = select.node();
  auto reset = cave::Button(bln, "sw_Reset", {1.4f, 0.6f, -0.05f}, {0.36f, 0.3f}, "spr_03_09_Pzl_Ball_Reset");
  auto* sw = reset.Add<scr_03_95_PzllAddProc_ResetSwCtrl>().Get();
  sw->TouchEvent_Forward = reset.Add<scr_03_95_TouchEventCtrl>().Get();
  // The puzzle learns of the reset button only through this reference.
  win->ResetSwitchCtrl = sw;
  bln.node()->Get<scr_03_95_TEC_BalloonPzlCtrl>()->PzlAddProc = win;
}
}  // namespace

// The two puzzles don't depend on each other while being built; their steps, 2 and 3 of quest 4,
// put them in order in play.
void AddFlowersQuestion(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  Honeycomb(b, seqs);
  WinBall(b, seqs);
  cave::Door(b.Node("Obj"), 0, 1, OnRamp(4.2f, 5.5f, 0.75f));
}

}  // namespace content::standin
