#pragma once
// A check that a question room can be solved with the seal pictures as bound: the start
// layout as the editor lays it out (each pre-placed seal at the candidate nearest its start
// cell, in table order, flipped where it starts mirrored), then a depth-first search for an
// order of drags through the room's own drag handler: each move takes one row's seal (a
// pre-placed one, or a must-make one made on the NoPlace layer) to its answer cell and
// flips it when its answer orientation needs it; a move counts only when that row then
// matches on a layer (not left on NoPlace). The search ends when the room's answer check
// gives SUC.
//
//   QuestionRoomSolver solver(makeRoom);
//   const auto result = solver.Solve(eROOMID::No101);
//   if (!result.solved) FAIL() << result.Report();
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_02_QuestionData.h"

namespace roomtest {

class QuestionRoomSolver {
 public:
  using RoomId = scr_01_00_HomeBaseControl_eROOMID;
  using Layout = scr_GameDataInfo::ItrSealList;
  // Makes the room from the layout (a fresh room each call; the old one is destroyed).
  using MakeRoomFn = std::function<scr_01_01_RoomBaseCtrl*(RoomId, const Layout&)>;

  struct Result {
    RoomId room = RoomId::NONE;
    bool solved = false;
    std::vector<std::string> start;  // where the pre-placed seals were put
    std::vector<std::string> moves;  // the order found, or the longest partial one
    std::vector<const scr_01_02_QuestionData*> order;  // the rows of those moves
    int firstUnplaced = -1;          // table row of the first row the search never placed
    std::string failure;
    std::string Report() const;
  };

  explicit QuestionRoomSolver(MakeRoomFn makeRoom) : m_MakeRoom(std::move(makeRoom)) {}
  Result Solve(RoomId room);

  // The row's seal dragged from where it stands to its answer cell through the room's own
  // pointer actions, then flipped with a tap when its answer orientation needs it.
  static void DragToAnswer(scr_01_01_RoomBaseCtrl& room, scr_01_01_RoomInteriorCtrl* c,
                           const scr_01_02_QuestionData& row);

 private:
  scr_01_01_RoomBaseCtrl* Restore(const Layout& layout);
  bool LayStart(Result& r);
  // Whether the row's first copy matches it in the live room.
  bool Matches(const scr_01_02_QuestionData& row) const;
  int CountMatched() const;
  // One move: the row's seal dragged to its answer cell, flipped when needed.
  std::string Move(const scr_01_02_QuestionData& row);
  bool Search(Result& r, std::vector<std::string>& moves, std::vector<const scr_01_02_QuestionData*>& order, int depth);
  scr_01_01_RoomInteriorCtrl* FirstCopy(const std::string& name) const;

  MakeRoomFn m_MakeRoom;
  RoomId m_RoomId = RoomId::NONE;
  scr_01_01_RoomBaseCtrl* m_Room = nullptr;
  std::vector<const scr_01_02_QuestionData*> m_Rows;
  std::set<std::string> m_Seen;
  int m_BestMatched = -1;
  std::vector<std::string> m_BestMoves;
  Layout m_BestLayout;
};

}  // namespace roomtest
