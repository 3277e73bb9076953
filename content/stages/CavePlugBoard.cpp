// The plug board: five plugs over five sockets, each plug with a cord to every socket
// (shown only for the socket it sits in), a marker while picked up and its resting look.
#include <cmath>
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraAIptCtrl.h"

namespace content::standin::cave {
namespace {
using Board = scr_03_08_Que04_PzlAddProc_DraAIptCtrl;
using Piece = scr_03_08_Que04_PzlAddProc_SwInfo_DraAIptCtrl;
constexpr int kSockets = 5;
// Indexed by plug, with the socket as the value: plug 0 belongs in socket 2, plug 1 in socket 0,
// plug 2 in socket 4. Each socket appears once, so the plugs can all be right at the same time.
constexpr int kCorrect[Board::TOP_BTN_CNT] = {2, 0, 4, 1, 3};
constexpr float kRowY = 0.6f;
constexpr engine::Vec2 kPiece{0.42f, 0.42f};

// Plugs and sockets share these columns, at x -1.2, -0.6, 0, 0.6 and 1.2, which puts plug i
// straight above socket i.
float ColumnX(int i) { return -1.2f + 0.6f * float(i); }

// The looks of a piece lie on top of each other just in front of it; the flag says which are
// visible at the start.
engine::NodeBuilder Look(engine::NodeBuilder parent, const char* name, bool on, const std::string& picture) {
  auto n = parent.Child(name).Pos({0.0f, 0.0f, -0.03f}).Active(on);
  LookQuad(n, kPiece, picture);
  return n;
}

// Plugs and sockets are the same component; the caller turns the piece into one or the other
// through PLACE_TYPE. The touch event comes first because the piece refers to it.
Piece* MakePiece(engine::NodeBuilder bln, const std::string& name, float x, float y, const std::string& picture) {
  auto n = Button(bln, name, {x, y, -0.05f}, kPiece, picture);
  auto* ev = n.Add<scr_03_95_TouchEventCtrl>().Get();
  auto* p = n.Add<Piece>().Get();
  p->TouchEvent_Forward = ev;
  return p;
}

// A thin cord from the plug's node to socket k, drawn in the plug's space.
engine::Node* Cord(engine::NodeBuilder plug, int plugIdx, int k) {
  // Plug 0 to socket 2 gives dx 1.2 and dy -1.2, hence an angle of -45 degrees and a length of
  // about 1.7. The cord is centred on the midpoint, (0.6, -0.6), so it reaches from one piece to
  // the other.
  const float dx = ColumnX(k) - ColumnX(plugIdx);
  const float dy = -2.0f * kRowY;
  const float deg = std::atan2(dy, dx) * 57.29578f;
  auto c = plug.Child("Cord_" + std::to_string(k)).Pos({dx * 0.5f, dy * 0.5f, 0.02f}).Rot({0.0f, 0.0f, deg}).Active(false);
  LookQuad(c, {std::sqrt(dx * dx + dy * dy), 0.05f}, "spr_03_08_Pzl_Plug_Cord");
  return c.node();
}
}  // namespace

void AddPlugBoard(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto bln = PuzzleBalloon(b, seqs, "Plug", 2.6f, {3.3f, 1.9f}, "spr_03_08_Obj_Plug");
  std::vector<engine::Ref<Piece>> pieces;
  for (int i = 0; i < Board::TOP_BTN_CNT; ++i) {
    Piece* plug = MakePiece(bln, "Plug_" + std::to_string(i), ColumnX(i), kRowY, "spr_03_08_Pzl_Plug_" + std::to_string(i));
    // MakePiece returns the component, so its node is wrapped in a builder again to take children.
    engine::NodeBuilder n(plug->node(), &b.context());
    plug->PLACE_TYPE = Piece::eBTN_PLACE_TYPE::TOP;
    plug->SelectObject = Look(n, "Select", false, "spr_03_08_Pzl_Plug_Connected").node();
    // The resting look starts on for a plug, since no plug is in a socket yet; a socket's
    // StickObject starts off for the same reason.
    plug->StickObject = Look(n, "Stick", true, "spr_03_08_Pzl_Plug_Rest").node();
    plug->TopBtnInfo.SelectEffObject = Look(n, "Eff", false, "spr_03_08_Pzl_Plug_Picked").node();
    // The position in this list is the socket's index, so the cords must be added in socket order.
    // They all start hidden.
    for (int k = 0; k < kSockets; ++k) plug->TopBtnInfo.ArrayLineObjects.emplace_back(Cord(n, i, k));
    plug->TopBtnInfo.CorrectBottomBtnIndex = kCorrect[i];
    pieces.emplace_back(plug);
  }
  // Sockets follow the plugs in the same list, which puts socket k at index TOP_BTN_CNT + k.
  for (int k = 0; k < kSockets; ++k) {
    Piece* s = MakePiece(bln, "Socket_" + std::to_string(k), ColumnX(k), -kRowY, "spr_03_08_Pzl_Socket");
    engine::NodeBuilder n(s->node(), &b.context());
    s->PLACE_TYPE = Piece::eBTN_PLACE_TYPE::BTM;
    s->SelectObject = Look(n, "Select", false, "spr_03_08_Pzl_Socket_Lit").node();
    s->StickObject = Look(n, "Stick", false, "spr_03_08_Pzl_Plug_Connected").node();
    pieces.emplace_back(s);
  }
  // Each sound gets a node of its own, so that looking up the clip data on a node yields the
  // intended one of the two.
  auto connect = bln.Child("se_Connect");
  parkpzl::AddPushSE(connect, "se_03_08_Pzl_Plug_Connect");
  auto push = bln.Child("se_Push");
  parkpzl::AddPushSE(push, "se_03_08_Pzl_Plug_Push");
  bln.Add<Board>([&](Board& board) {
    board.ArraySwitchInfos = pieces;
    board.ClickWaitSecNoAnimation = 0.2f;
    board.SE_PlugConnect = connect.node()->Get<scr_03_00_FieldAudioClipData>();
    board.SE_Push = push.node()->Get<scr_03_00_FieldAudioClipData>();
  });
  // Has to come after the Board is added, because the host looks the puzzle up on the balloon's
  // node.
  HostOnQuestFour(bln, seqs, 2);
}

}  // namespace content::standin::cave
