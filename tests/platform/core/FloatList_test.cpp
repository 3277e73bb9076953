// Lists kept in place and on the heap keep their values through copies, moves, growth
// and assignment across the two.
#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "platform/core/FloatList.h"

namespace engine {
namespace {

std::vector<float> Counting(std::size_t n) {
  std::vector<float> v(n);
  std::iota(v.begin(), v.end(), 1.5f);
  return v;
}

class FloatListLengths : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FloatListLengths, CopiesMovesAndAssignmentsKeepTheValues) {
  const std::vector<float> want = Counting(GetParam());
  const FloatList list = want;
  EXPECT_EQ(list.size(), want.size());
  EXPECT_TRUE(list == want);

  FloatList copy = list;
  EXPECT_TRUE(copy == want);
  FloatList moved = std::move(copy);
  EXPECT_TRUE(moved == want);
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
  copy.push_back(9.0f);
  EXPECT_TRUE(copy == std::vector<float>{9.0f});

  // Over lists of either kind, both ways.
  for (std::size_t other : {std::size_t{0}, std::size_t{3}, std::size_t{7}}) {
    FloatList to = Counting(other);
    to = list;
    EXPECT_TRUE(to == want) << other;
    FloatList from = Counting(other);
    FloatList over = list;
    over = std::move(from);
    EXPECT_TRUE(over == Counting(other)) << other;
  }

  FloatList grown;
  for (float v : want) grown.push_back(v);
  EXPECT_TRUE(grown == list);
  grown.resize(want.size() + 3);
  std::vector<float> padded = want;
  padded.resize(want.size() + 3);
  EXPECT_TRUE(grown == padded);
  EXPECT_FALSE(grown == list);
}

INSTANTIATE_TEST_SUITE_P(InPlaceAndOnTheHeap, FloatListLengths, ::testing::Values(0, 1, 4, 5, 9));

TEST(FloatList, AtRefusesAnIndexPastTheEnd) {
  FloatList list{1.0f, 2.0f};
  EXPECT_EQ(list.at(1), 2.0f);
  EXPECT_THROW(list.at(2), std::out_of_range);
}

}  // namespace
}  // namespace engine
