// Keys and short stored texts put together from parts: every kind of part, numbers at
// the edges of their forms, and texts too long for the buffer in place.
#include "data/SaveKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(SaveKey, PartsOneAfterAnother) {
  SaveKey key;
  const std::string name = "spr_01_01_Img_Itr_Bed_00_Bed";
  const std::string_view sep = "\\,\\";
  const std::string longName(200, 'n');
  const struct {
    std::string got;
    std::string want;
  } cases[] = {
      {std::string(key("Gift_", 0)), "Gift_0"},
      {std::string(key("Gift_", 9)), "Gift_9"},
      {std::string(key("Gift_", 10)), "Gift_10"},
      {std::string(key("Gift_", std::size_t{123456})), "Gift_123456"},
      {std::string(key(-1, "/", -9)), "-1/-9"},
      {std::string(key(0, ",", name, ",", 7, ",", -3, ",", 99, ",", 1)), "0," + name + ",7,-3,99,1"},
      {std::string(key(std::numeric_limits<int32_t>::min(), sep, std::numeric_limits<int32_t>::max())),
       "-2147483648\\,\\2147483647"},
      {std::string(key(std::numeric_limits<uint64_t>::max())), "18446744073709551615"},
      {std::string(key("", std::string_view(), "")), ""},
      {std::string(key("RoomEdit_", 3, "_Itr", 12)), "RoomEdit_3_Itr12"},
      // Past the buffer in place: the text moves to the heap, numbers and literals too.
      {std::string(key(longName, 5, ",", 12345, "/", longName)), longName + "5,12345/" + longName},
      {std::string(key("x", 8)), "x8"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// After a text that moved to the heap, the next one is put together in place again.
TEST(SaveKey, ALongTextLeavesNothingBehind) {
  SaveKey key;
  const std::string longName(120, 'q');
  EXPECT_EQ(key(longName, 1), longName + "1");
  EXPECT_EQ(key("a", 2, "b"), "a2b");
  std::vector<std::string> many;
  for (int i = 0; i < 30; ++i) many.emplace_back(key(i % 2 ? longName : std::string("s"), i));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(many[i], (i % 2 ? longName : std::string("s")) + std::to_string(i));
}

}  // namespace
