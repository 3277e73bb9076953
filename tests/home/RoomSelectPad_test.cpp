// What a pad push would do on room select (the pad manager reports none in this system).
#include <gtest/gtest.h>

#include "home/scr_01_03_RoomSelectController.h"

namespace {
using Ctl = scr_01_03_RoomSelectController;
using Move = Ctl::PadMove;
using RoomId = Ctl::eROOMID;

TEST(RoomSelectPad, StepsChooseOrMoveWithWrapAround) {
  struct Case {
    int pushed, x, y;
    Move want;
  };
  const Case cases[] = {
      {Ctl::kPadA, 1, 2, {Move::Choose, 7, 1, 2}},
      {Ctl::kPadB, 0, 0, {Move::Choose, 4, 0, 0}},  // the start room
      {Ctl::kPadUp, 0, 0, {Move::Focus, 3, 0, 1}},  // up is the floor above
      {Ctl::kPadDown, 0, 0, {Move::Focus, 6, 0, 2}},
      {Ctl::kPadRight, 2, 1, {Move::Focus, 3, 0, 1}},
      {Ctl::kPadLeft | Ctl::kPadRight, 1, 0, {Move::Focus, 0, 0, 0}},  // left first
      {Ctl::kPadUp | Ctl::kPadLeft, 0, 2, {Move::Focus, 2, 2, 0}},
      {0, 1, 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ctl::PadStep(c.pushed, c.x, c.y, RoomId::No202), c.want) << "pushed " << c.pushed << " at " << c.x << "," << c.y;
  }
}
}  // namespace
