// The press list of the push-order puzzles and the checks of restored integers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlOrderValues.h"

namespace {

using Ints = std::vector<int>;

// One case for the press list: a starting list, a series of presses and the press that should
// solve it. The tests call the pzl functions on plain integers, with no scene or engine. In the
// lists -1 stands for no press, and the same value is expected back for a switch or step outside
// its range.
struct OrderRow {
  const char* name;
  Ints order;
  Ints start;    // the list before the presses (as restored)
  Ints presses;  // -2: a reset
  int solvedAt;  // index of the press that solves it, -1: never
};

TEST(PzlOrderValues, PressesSolveOnlyWhenTheLatestEqualTheOrder) {
  const OrderRow rows[] = {
      {"older presses pushed out", {2, 0, 1}, {-1, -1, -1}, {1, 2, 0, 1}, 3},
      {"same switch twice after a reset", {0, 0}, {0, 1}, {-2, 0, 0}, 2},
      {"restored list", {2, 0, 1}, {-1, -1, 2}, {0, 1}, 1},
      {"wrong order", {2, 0, 1}, {-1, -1, -1}, {0, 1, 2}, -1},
  };
  for (const OrderRow& r : rows) {
    SCOPED_TRACE(r.name);
    Ints list = r.start;
    int solved = -1;
    // In the first row the presses 1, 2, 0, 1 push the oldest out of a list of three, leaving 2,
    // 0, 1 at index 3. A reset takes up an index too.
    for (size_t i = 0; i < r.presses.size() && solved < 0; ++i) {
      if (r.presses[i] == -2)
        pzl::ClearPresses(list);
      else
        pzl::AddPress(list, r.presses[i]);
      if (pzl::PressesMatch(r.order, list)) solved = int(i);
    }
    EXPECT_EQ(solved, r.solvedAt);
  }
  EXPECT_TRUE(pzl::PressesMatch({}, {-1}));
}

TEST(PzlOrderValues, RestoredPressOutsideTheSwitchesIsNoPress) {
  const int values[] = {5, 0, 9, -1, -7, 2};
  const int expected[] = {-1, 0, -1, -1, -1, 2};
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(values[i]);
    // With three switches the valid numbers are 0 to 2, so 5, 9 and -7 become -1.
    EXPECT_EQ(pzl::RestoredPress(values[i], 3), expected[i]);
  }
}

TEST(PzlOrderValues, RestoredStepOutsideTheOrderStartsAgain) {
  const int values[] = {0, 2, 3, 4, -1};
  const int expected[] = {0, 2, 3, 0, 0};
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(values[i]);
    // Step 3 equals the order's length and is kept; 4 and -1 fall outside and return to 0.
    EXPECT_EQ(pzl::RestoredStep(values[i], 3), expected[i]);
  }
}

TEST(PzlOrderValues, ExpectedSwitchIsReadOnlyInsideTheOrder) {
  const Ints order{1, 2, 0};
  EXPECT_EQ(pzl::ExpectedAt(order, 0), 1);
  EXPECT_EQ(pzl::ExpectedAt(order, 2), 0);
  EXPECT_EQ(pzl::ExpectedAt(order, 3), -1);
  EXPECT_EQ(pzl::ExpectedAt(order, -1), -1);
  EXPECT_EQ(pzl::ExpectedAt({}, 0), -1);
}

}  // namespace
