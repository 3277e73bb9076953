/*
 * Looks for an order of moves that solves a room by driving the live room through its pointer
 * callbacks. Solve makes an empty room, LayStart puts the seals that have a start cell, and Search
 * recurses over the rows not yet met. Move plays one drag, Matches judges it on the layout read
 * back from the room, and Restore rebuilds the room before the next row is tried. All of them work
 * on m_Room, which Restore replaces, so no interior pointer may be kept across a Restore.
 */
#include "tests/home/QuestionRoomSolver.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Node.h"

namespace roomtest {
namespace {
using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Q = scr_01_02_QuestionData;
using Res = Room::LayerSetCheckRES_I;
using Layer = Room::eSetBaseLayer;
using Code = Interior::InteriorPointerActionCode;

// Cuts 18 characters without checking what they are, so it needs a full seal name;
// "spr_01_01_Img_Itr_Bed_00_Rug" becomes "Bed_00_Rug".
std::string Short(const std::string& name) { return name.substr(std::string("spr_01_01_Img_Itr_").size()); }

// Text form of a layout for m_Seen, with children nested in brackets. A lone rug on FloorPiece_04
// at (11, 0) ends in "Rug:5:11,0:false[]". The order of the entries counts, so the same seals
// listed in another order are another state.
std::string Key(const QuestionRoomSolver::Layout& list) {
  std::string out;
  for (const auto& n : list) {
    out += fmt::format("{}:{}:{},{}:{}[{}]", n->m_ItrSealObjName, static_cast<int>(n->m_SetBaseLyaer), n->m_set_upx,
                       n->m_set_upy, n->m_IsFlip, Key(n->m_Children));
  }
  return out;
}

// The first node of that seal, as the answer check looks for it.
const Room::InteriorSealSettingI* FirstNode(QuestionRoomSolver::Layout& list, const std::string& name) {
  // The returned pointer belongs to the list, which must outlive its use.
  for (const auto& top : list) {
    if (const auto* n = top->GetInteriorSeal(name)) return n;
  }
  return nullptr;
}
}  // namespace

std::string QuestionRoomSolver::Result::Report() const {
  std::string out = fmt::format("room {}: {}", engine::EnumName(room), solved ? "solved" : failure);
  out += "\n  start:";
  for (const auto& s : start) out += " " + s + ";";
  out += solved ? "\n  moves:" : "\n  longest partial order:";
  for (const auto& m : moves) out += " " + m + ";";
  return out;
}

// The layout does not carry the control mode, so each rebuilt room is put into Edit_Move again
// before drags are played on it.
Room* QuestionRoomSolver::Restore(const Layout& layout) {
  m_Room = m_MakeRoom(m_RoomId, layout);
  if (m_Room) m_Room->_ChangeReq_RoomCtrlMode(Room::eRoomCtrlMode::Edit_Move);
  return m_Room;
}

bool QuestionRoomSolver::LayStart(Result& r) {
  for (const Q* row : m_Rows) {
    // A negative start marks a seal the player has to make; Move creates it later.
    if (row->m_StartPos.x < 0) continue;
    const auto* info = scr_SealInteriorInfo::_GetSearchSealDataInfo(row->m_Name);
    Interior* c = info ? m_Room->_NewCreateRoomInteriorCtrl(info, nullptr, row->m_StartPos.x, row->m_StartPos.y) : nullptr;
    if (!c) {
      r.failure = fmt::format("row {} {} has no picture", row - Q::QuestionDataTable().data(), Short(row->m_Name));
      return false;
    }
    // The editor's direct put: the nearest candidate over the whole grid, the last on ties.
    std::optional<Res> best;
    // With y as the outer loop, a tie goes to the candidate found from the highest y, and within
    // that row from the highest x.
    for (int y = 0; y < Room::m_EditUnitHeight; ++y) {
      for (int x = 0; x < Room::m_EditUnitWidth; ++x) {
        for (Res& cand : m_Room->_LayerSetCheck(x, y, c)) {
          cand._CalcSortDistance(row->m_StartPos.x, row->m_StartPos.y, engine::Vec2(c->m_UnitSize()), true);
          if (!best || best->m_SortDistacne >= cand.m_SortDistacne) best = cand;
        }
      }
    }
    if (!best) {
      // The interior was never put on a layer, so it is removed here instead of being left behind.
      engine::Destroy(c->node());
      r.failure = fmt::format("row {} {} has no place for its start", row - Q::QuestionDataTable().data(),
                              Short(row->m_Name));
      return false;
    }
    // Only a Tenmen candidate with a parent stands on another interior; otherwise support is null
    // and the layer alone places the seal.
    engine::Node* support = best->m_OkType == Res::eOKTYPE::Tenmen && best->m_TenmenParentCtrl
                                ? best->m_TenmenParentCtrl->node()
                                : nullptr;
    m_Room->_RoomItrCtrl_NewPut(c, best->m_CheckUpx, best->m_CheckUpy, best->m_SetBaseLayer, true, support);
    // Flipped after the put, once its place is settled; NORMAL and BOTH rows stay as created.
    if (row->m_eFlipInit == Q::eFLIP_LIST::FLIP) c->Flip();
    r.start.push_back(fmt::format("{} ({},{}) {}{}", Short(row->m_Name), best->m_CheckUpx, best->m_CheckUpy,
                                  Room::LayerName(best->m_SetBaseLayer),
                                  row->m_eFlipInit == Q::eFLIP_LIST::FLIP ? " flipped" : ""));
  }
  return true;
}

// Walks the layer bases in array order, so with several copies the one on the earliest layer is
// taken.
Interior* QuestionRoomSolver::FirstCopy(const std::string& name) const {
  for (const auto& base : m_Room->m_ArryItrSetBase) {
    if (!base) continue;
    for (Interior* c : base->FindAllInSubtree<Interior>(true)) {
      if (c->m_ItrSealObjName == name) return c;
    }
  }
  return nullptr;
}

bool QuestionRoomSolver::Matches(const Q& row) const {
  // Held in a local because n points into it.
  Layout layout = m_Room->_GetSearchSealSetteingInfo();
  const auto* n = FirstNode(layout, row.m_Name);
  // The answer check would take a seal left on NoPlace at its cell; a solution places it.
  return n && n->m_SetBaseLyaer != Layer::NoPlace && row.IsCheckAnswer(n->m_set_upx, n->m_set_upy, n->m_IsFlip, n->m_SetBaseLyaer);
}

int QuestionRoomSolver::CountMatched() const {
  int n = 0;
  for (const Q* row : m_Rows) n += Matches(*row);
  return n;
}

namespace {
// Whether the interior must be flipped to face as the row's answer wants.
bool NeedsFlip(Interior& c, const Q& row) {
  // Mirroring is read from a negative x scale; an interior without a sprite transform counts as
  // not flipped. A BOTH answer never asks for a flip.
  const bool flipped = c.GetSpriteTransform() && c.GetSpriteTransform()->LocalScale().x < 0.0f;
  return (row.m_eFlipAns == Q::eFLIP_LIST::NORMAL && flipped) || (row.m_eFlipAns == Q::eFLIP_LIST::FLIP && !flipped);
}
}  // namespace

void QuestionRoomSolver::DragToAnswer(Room& room, Interior* c, const Q& row) {
  const bool flip = NeedsFlip(*c, row);
  const glm::ivec2 cells = row.m_AnsPos - c->m_UnitWorldPosition();
  // A little past the cell edge in the direction of the move, as a finger would be.
  const auto along = [](int d) { return static_cast<float>(d) * 0.25f + (d > 0 ? 0.01f : d < 0 ? -0.01f : 0.0f); };
  const engine::Vec2 from{0.0f, 0.0f};
  // A quarter unit per cell plus the small overshoot: 3 cells give 0.76, -2 give -0.51, and 0
  // stays 0.
  const engine::Vec2 to{along(cells.x), along(cells.y)};
  room._InteriorPointerActionCallBackFunc(Code::Down, c, from);
  room._InteriorPointerActionCallBackFunc(Code::Move, c, to);
  room._InteriorPointerActionCallBackFunc(Code::Up, c, to);
  if (!flip) return;
  // A tap is Down, Up and Click at one point with no Move between, sent only after the drag has
  // ended.
  room._InteriorPointerActionCallBackFunc(Code::Down, c, from);
  room._InteriorPointerActionCallBackFunc(Code::Up, c, from);
  room._InteriorPointerActionCallBackFunc(Code::Click, c, from);
}

std::string QuestionRoomSolver::Move(const Q& row) {
  Interior* c = FirstCopy(row.m_Name);
  std::string what = "drag";
  if (!c) {
    // A must-make seal: made where it is wanted, then dropped there.
    const auto* info = scr_SealInteriorInfo::_GetSearchSealDataInfo(row.m_Name);
    // Made on NoPlace, which Matches refuses, so the drop has to bring it onto a real layer before
    // the move can count.
    c = info ? m_Room->_NewCreateRoomInteriorCtrl(info, m_Room->m_ArryItrSetBase[static_cast<int>(Layer::NoPlace)],
                                                  row.m_AnsPos.x, row.m_AnsPos.y)
             : nullptr;
    if (!c) return {};
    what = "make";
  }
  // Read before the drag, since DragToAnswer flips the seal and the answer would be lost
  // afterwards.
  const bool flip = NeedsFlip(*c, row);
  DragToAnswer(*m_Room, c, row);
  // Layer and support are read after the drop and only describe where the seal ended up; whether
  // the move succeeded is for Search to decide.
  const int layer = m_Room->_RoomItrCtrl_GetNowSetLayer(c->node());
  const Interior* support = c->m_ParentNode() ? c->m_ParentNode()->Get<Interior>() : nullptr;
  return fmt::format("{} {} to ({},{}) {}{}{}", what, Short(row.m_Name), row.m_AnsPos.x, row.m_AnsPos.y,
                     Room::LayerName(static_cast<Layer>(layer)), support ? " on " + Short(support->m_ItrSealObjName) : "",
                     flip ? " flipped" : "");
}

bool QuestionRoomSolver::Search(Result& r, std::vector<std::string>& moves, std::vector<const Q*>& order, int depth) {
  const Layout here = m_Room->_GetSearchSealSetteingInfo();
  // A layout already visited ends the branch, even when it is reached now with more depth left.
  if (!m_Seen.insert(Key(here)).second) return false;
  const int matched = CountMatched();
  // Strictly greater, so the first state with the best count is kept; m_BestMatched starts at -1,
  // which makes the start layout the first best even with 0 matches.
  if (matched > m_BestMatched) {
    m_BestMatched = matched;
    m_BestMoves = moves;
    m_BestLayout = here;
  }
  if (matched == static_cast<int>(m_Rows.size())) {
    // The room has the last word: matching rows alone do not end the search without SUC.
    m_Room->CheckAnswer();
    if (m_Room->GetResult() == Room::eRESULT_LIST::SUC) return true;
  }
  if (depth <= 0) return false;
  for (const Q* row : m_Rows) {
    // A met row is left alone, but if a later move disturbs it, it stops matching and may be moved
    // again.
    if (Matches(*row)) continue;
    const std::string move = Move(*row);
    if (!move.empty() && Matches(*row)) {
      moves.push_back(move);
      order.push_back(row);
      if (Search(r, moves, order, depth - 1)) return true;
      moves.pop_back();
      order.pop_back();
    }
    // Needed after a refused move as well as after a failed branch, since both have changed the
    // room; the next row must start from the same layout.
    Restore(here);
  }
  return false;
}

QuestionRoomSolver::Result QuestionRoomSolver::Solve(RoomId room) {
  Result r;
  r.room = room;
  m_RoomId = room;
  m_Rows = Q::GetQustionData(room);
  m_Seen.clear();
  m_BestMatched = -1;
  m_BestMoves.clear();
  // The mode is static and outlives the solver, so it is saved here and put back at the end; the
  // branches below set failure instead of returning early.
  const auto mode = scr_01_02_RoomEditController::m_eNowMode;
  scr_01_02_RoomEditController::m_eNowMode = scr_01_02_RoomEditController::eMODE_LIST::QUESTION;
  if (m_Rows.empty()) {
    r.failure = "no question rows";
  } else if (!Restore({})) {
    r.failure = "the room was not made";
  } else if (LayStart(r)) {
    std::vector<std::string> moves;
    std::vector<const Q*> order;
    // Two moves for each row: a room with 7 rows may use up to 14.
    r.solved = Search(r, moves, order, 2 * static_cast<int>(m_Rows.size()));
    r.moves = r.solved ? moves : m_BestMoves;
    if (r.solved) r.order = order;
    if (!r.solved) {
      // The first row the best state still misses.
      Restore(m_BestLayout);
      for (const Q* row : m_Rows) {
        if (Matches(*row)) continue;
        // The index counts through the whole table, not within the room, so No101's alarm is row 3
        // because No101 comes first.
        r.firstUnplaced = static_cast<int>(row - Q::QuestionDataTable().data());
        r.failure = fmt::format("row {} {} cannot reach ({},{})", r.firstUnplaced, Short(row->m_Name), row->m_AnsPos.x,
                                row->m_AnsPos.y);
        break;
      }
      if (r.failure.empty()) r.failure = "every row matches but the answer check does not give SUC";
    }
  }
  scr_01_02_RoomEditController::m_eNowMode = mode;
  return r;
}

}  // namespace roomtest
