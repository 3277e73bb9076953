// Every question room can be solved with the committed seal pictures: the start layout as
// the editor lays it, then an order of drags through the room's drag handler reaching the
// answer check's SUC. Each room's order is printed; a failure names the room and the first
// row the search could not place.
#include <gtest/gtest.h>

#include <iostream>

#include "home/scr_01_02_RoomEditController.h"
#include "platform/render/Sprite.h"
#include "tests/home/QuestionRoomSolver.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;

class QuestionRoomsSolvable : public RoomTest {
 protected:
  QuestionRoomSolver Solver() {
    return QuestionRoomSolver([this](RoomId id, const QuestionRoomSolver::Layout& layout) -> Room* {
      if (current) engine::Destroy(current->node());
      current = MakeRoom(layout, id);
      return current;
    });
  }
  Room* current = nullptr;
};

TEST_F(QuestionRoomsSolvable, EveryQuestionRoomWithTheCommittedPictures) {
  QuestionRoomSolver solver = Solver();
  for (RoomId id : {RoomId::No101, RoomId::No103, RoomId::No201, RoomId::No202, RoomId::No203, RoomId::No301,
                    RoomId::No302, RoomId::No303}) {
    const auto result = solver.Solve(id);
    std::cout << result.Report() << "\n";
    EXPECT_TRUE(result.solved) << result.Report();
    RunFrames(1);
  }
  EXPECT_EQ(scr_01_02_RoomEditController::m_eNowMode, scr_01_02_RoomEditController::eMODE_LIST::NORMAL);
}

TEST_F(QuestionRoomsSolvable, AFlatChestLeavesTheAlarmWithoutItsPlace) {
  // Two rows high, the chest's top is row 4: the alarm's answer (16, 6) stands on nothing.
  const int idx = Info::_GetSealUniqueIndex(Seal("Bed_01_Chest"));
  const auto& tex = Record("Bed_01_Chest")->m_RefSprRsrcBase->GetTexture();
  Info::_SetRpfSprRsrc(idx, std::make_shared<engine::render::Sprite>(Seal("Bed_01_Chest"), tex, engine::Rect{0, 0, 107, 55}),
                       false);
  const auto result = Solver().Solve(RoomId::No101);
  std::cout << result.Report() << "\n";
  EXPECT_FALSE(result.solved);
  EXPECT_EQ(result.firstUnplaced, 3);
  EXPECT_NE(result.Report().find("room No101: row 3 Bed_00_Alarm cannot reach (16,6)"), std::string::npos)
      << result.Report();
}

}  // namespace
