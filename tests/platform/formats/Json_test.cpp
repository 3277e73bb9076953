/*
 * Exercises JSON values from both ends: integers are written as text, and whole texts go through
 * Parse to an optional Value that Dump writes back or Get reads member by member. Failure shows as
 * an empty optional, not an exception, both for a text that does not parse and for a member that
 * is absent or does not fit the requested type.
 */
#include "platform/formats/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/formats/JsonTraits.h"

namespace {

using engine::json::Dump;
using engine::json::Get;
using engine::json::Parse;
using engine::json::Value;

// Integers in decimal at the edges of each digit count and of their types.
TEST(JsonValue, IntegersAreWrittenInDecimal) {
  const std::int64_t ints[] = {0, 1, 9, 10, 99, 100, 101, 999, 1000, -1, -9, -10, -99, -100, 2147483647, -2147483648LL,
                               std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
  for (const std::int64_t v : ints) {
    // Starting from "x" shows that WriteInt appends to the string and leaves what it already
    // holds.
    std::string out = "x";
    engine::json::WriteInt(out, v);
    EXPECT_EQ(out, "x" + std::to_string(v));
  }
  const std::uint64_t uints[] = {0, 7, 42, 100, 4294967295u, std::numeric_limits<std::uint64_t>::max()};
  for (const std::uint64_t v : uints) {
    std::string out;
    engine::json::WriteUInt(out, v);
    EXPECT_EQ(out, std::to_string(v));
  }
}

TEST(JsonValue, ParseKeepsKeyOrderAndDumpIsCompact) {
  const std::string text = R"({"z":1,"a":[true,null,"s"],"m":{"y":2.5,"b":{}}})";
  auto v = Parse(" \n" + text + "\t");
  ASSERT_TRUE(v);
  EXPECT_EQ(Dump(*v), text);
  std::vector<std::string> keys;
  for (auto it = v->begin(); it != v->end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
}

TEST(JsonValue, ParseRefusesBadTextWithoutThrowing) {
  // The byte 0xFF occurs in no UTF-8 text, and "1 2" has a second value after a complete first
  // one.
  const std::string cases[] = {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"\xff\"", "1 2", "[\"\\x\"]"};
  for (const auto& text : cases) {
    std::optional<Value> v;
    EXPECT_NO_THROW(v = Parse(text)) << text;
    EXPECT_FALSE(v) << text;
  }
  // Any JSON value is accepted at the root here; only records insist on an object.
  EXPECT_TRUE(Parse("[1]"));
  EXPECT_TRUE(Parse("3"));
}

TEST(JsonValue, NestingIsLimited) {
  // nest(2) gives "[[]]", so n is the exact depth.
  auto nest = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  EXPECT_TRUE(Parse(nest(256)));
  EXPECT_FALSE(Parse(nest(257)));
  EXPECT_TRUE(Parse(nest(257), 300));
  // Brackets inside strings do not count.
  EXPECT_TRUE(Parse("[\"" + std::string(1000, '[') + "\\\"[\"]"));
}

TEST(JsonValue, GetReadsPresentValuesOfTheRightKind) {
  auto v = Parse(R"({"n":5,"f":0.5,"s":"x","big":4294967296,"list":[1,2]})");
  ASSERT_TRUE(v);
  EXPECT_EQ(Get<int>(*v, "n"), 5);
  EXPECT_EQ(Get<float>(*v, "n"), 5.0f);
  EXPECT_EQ(Get<float>(*v, "f"), 0.5f);
  EXPECT_EQ(Get<std::string>(*v, "s"), "x");
  EXPECT_EQ(Get<std::vector<int>>(*v, "list"), (std::vector<int>{1, 2}));
  EXPECT_FALSE(Get<int>(*v, "f"));
  EXPECT_FALSE(Get<int>(*v, "s"));
  // 4294967296 is 2^32, one more than 32 bits can hold; the read fails instead of wrapping to 0.
  EXPECT_FALSE(Get<int>(*v, "big"));
  EXPECT_EQ(Get<std::int64_t>(*v, "big"), 4294967296);
  EXPECT_FALSE(Get<int>(*v, "missing"));
  EXPECT_FALSE(Get<int>(Value::array({1}), "n"));
}

TEST(JsonValue, DumpNeverThrowsOnInvalidText) {
  Value v = Value::object();
  v["k"] = std::string("a\xff");
  std::string out;
  EXPECT_NO_THROW(out = Dump(v));
  EXPECT_TRUE(Parse(out));
}

}  // namespace
