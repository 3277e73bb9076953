// Reading records straight from text gives what reading them through the tree gives:
// the same texts accepted, the same values read, and a repeated key sent to the tree.
#include "platform/formats/JsonReader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/formats/JsonRecord.h"
#include "tests/support/DamagedText.h"

namespace wf_reader_test {

enum class Kind : int { A = 0, B = 1 };

struct Inner {
  std::string m_strName;
  std::vector<int32_t> m_lst;
};
ENGINE_RECORD(Inner, m_strName, m_lst)

struct Sample {
  // Several defaults are non-zero, so a value the reader leaves alone shows up in the written
  // text. With "m_i":1.5, which an int32_t cannot take, both ways must still write 7.
  int32_t m_i = 7;
  uint8_t m_u8 = 1;
  int64_t m_i64 = 0;
  float m_f = 0.5f;
  double m_d = 0.25;
  bool m_b = false;
  Kind m_e = Kind::A;
  std::string m_s = "x";
  // vector<bool> hands out proxy objects instead of bool&, so its elements cannot be filled
  // through a plain reference as those of other lists can.
  std::vector<bool> m_bits;
  // Distinct defaults show which entries a text reached: [9,8] leaves 3 in the last place, while
  // [9,8,7,6,5] fills all three and the rest is dropped.
  std::array<float, 3> m_a{1.0f, 2.0f, 3.0f};
  std::optional<std::string> m_o;
  std::shared_ptr<Inner> m_p;
  std::vector<std::shared_ptr<Inner>> m_list;
  engine::Vec3 m_pos{0.0f};
  engine::Color m_col{};
};
ENGINE_RECORD(Sample, m_i, m_u8, m_i64, m_f, m_d, m_b, m_e, m_s, m_bits, m_a, m_o, m_p, m_list, m_pos, m_col)

// Lists of plain numbers, which the reader takes in one pass.
struct Lists {
  // Neither list starts empty, so a list read as [] can be told from one never touched, which
  // still holds 5.
  std::vector<int32_t> m_ints{5};
  std::vector<float> m_reals{5.0f};
};
ENGINE_RECORD(Lists, m_ints, m_reals)

}  // namespace wf_reader_test

namespace {

using wf_reader_test::Sample;
using engine::json::RecordReader;

// What one way of reading made of a text. values is filled only when read is true, so two refusals
// compare equal whatever the record held at the error.
struct Outcome {
  bool read = false;
  bool needsTree = false;
  std::string values;
};

Outcome ByTree(std::string_view text) {
  Sample s;
  Outcome o;
  o.read = engine::json::FromJson(text, s);
  if (o.read) o.values = engine::json::ToJson(s);
  return o;
}

// Runs the reader alone: a request for the tree is reported in needsTree, not acted on, so the
// tests can see when it is made.
Outcome ByText(std::string_view text) {
  Sample s;
  Outcome o;
  RecordReader r(text);
  // Empty text is ruled out before Peek is called, and a top level that is not an object is
  // refused here, as FromJson refuses "[]" and "null".
  if (!text.empty() && r.Peek() == RecordReader::Kind::Object) {
    engine::json::ReadValue(r, s);
    // An object that reads well is not enough: "{} {}" and "{}x" both start with one, and the text
    // left over must make the read fail.
    o.read = r.AtEnd();
  }
  o.needsTree = r.NeedsTree();
  if (o.read) o.values = engine::json::ToJson(s);
  return o;
}

TEST(JsonReader, ReadsAsTheTreeDoes) {
  const std::vector<std::string> texts = {
      "{}", " {} \n", "\xEF\xBB\xBF{}", "{\"m_i\":-12,\"m_u8\":255,\"m_f\":1e-3,\"m_d\":-0.0}",
      "{\"m_i\":3.0,\"m_u8\":256,\"m_i64\":-9223372036854775808,\"m_f\":1e39,\"m_d\":1e-400}",
      "{\"m_i\":2147483648,\"m_i64\":9223372036854775808,\"m_u8\":-1,\"m_f\":123456789012345678901234567890}",
      "{\"m_i\":1.5,\"m_i64\":18446744073709551616,\"m_f\":\"1\",\"m_b\":true,\"m_e\":1}",
      "{\"m_s\":\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\\u0000\\u00e9\\u20ac\\ud83d\\ude00\\u00E9\"}",
      "{\"m_s\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\",\"m_o\":\"o\",\"m_b\":1}",
      "{\"m_bits\":[true,false,1,null,true],\"m_a\":[9,8],\"m_list\":[{\"m_strName\":\"n\"},7,null,{}]}",
      "{\"m_a\":[9,8,7,6,5],\"m_p\":{\"m_lst\":[1,2,\"3\",4.0]},\"m_pos\":{\"x\":1,\"z\":-2},\"m_col\":{\"r\":0.5}}",
      "{\"m_p\":null,\"m_o\":null,\"m_s\":5,\"m_bits\":{},\"m_a\":{},\"m_pos\":[1,2,3],\"unknown\":{\"a\":[1,{}]}}",
      "{\"m_\\u0069\":42}",
      // Malformed: every one refused by both.
      "", "{", "}", "[]", "null", "{\"m_i\":}", "{\"m_i\":1,}", "{\"m_i\" 1}", "{m_i:1}", "{\"m_i\":01}",
      "{\"m_i\":-}", "{\"m_i\":1.}", "{\"m_i\":.5}", "{\"m_i\":+1}", "{\"m_i\":1e}", "{\"m_i\":1e999}",
      "{\"m_i\":tru}", "{\"m_i\":nul}", "{\"m_s\":\"\\x\"}", "{\"m_s\":\"\\u12\"}", "{\"m_s\":\"\\udc00\"}",
      "{\"m_s\":\"\\ud800\"}", "{\"m_s\":\"\\ud800\\u0041\"}", "{\"m_s\":\"tab\there\"}", "{\"m_s\":\"\xC0\xAF\"}",
      "{\"m_s\":\"\xED\xA0\x80\"}", "{\"m_s\":\"\xF4\x90\x80\x80\"}", "{\"m_s\":\"\xE2\x82\"}", "{} {}", "{}x",
      "\xEF\xBB{}", "{\"m_a\":[1,,2]}", "{\"m_a\":[1 2]}", "{\"m_a\":[1,]}", std::string("{\"m_s\":\"a\0b\"}", 12),
      "{\"unknown\":" + std::string(300, '[') + std::string(300, ']') + "}",
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t.substr(0, 120));
    const Outcome tree = ByTree(t);
    const Outcome text = ByText(t);
    // No text here repeats a key, so the reader has to settle each one itself, the malformed ones
    // included.
    EXPECT_FALSE(text.needsTree);
    EXPECT_EQ(text.read, tree.read);
    EXPECT_EQ(text.values, tree.values);
  }
}

// Damaged copies of a full text: one byte changed, dropped or doubled, from a fixed seed.
TEST(JsonReader, DamagedTextsReadAsTheTreeDoes) {
  Sample full;
  full.m_s = "caf\xC3\xA9 \"q\"";
  full.m_bits = {true, false, true};
  full.m_o = "o";
  full.m_p = std::make_shared<wf_reader_test::Inner>(wf_reader_test::Inner{"n", {1, -2, 3}});
  full.m_list = {full.m_p, nullptr};
  full.m_pos = {1.5f, -2.25f, 1e-7f};
  const std::string good = engine::json::ToJson(full);
  // Characters that mean something in JSON, so damage tends to hit the grammar, plus two bytes
  // that are not valid UTF-8 alone: 0x80 is a continuation byte and 0xC3 the lead of a pair.
  const char kBytes[] = "{}[]\",:0123456789.eE-+tfnul\\ \x80\xC3";
  std::mt19937_64 rng(12345);
  for (int n = 0; n < 3000; ++n) {
    const std::string t = wftest::DamagedCopy(good, kBytes, rng);
    const Outcome text = ByText(t);
    // Damage can turn one key into another, as when the i of "m_i" becomes f and "m_f" appears
    // twice. The reader then gives no verdict of its own to compare.
    if (text.needsTree) continue;
    const Outcome tree = ByTree(t);
    ASSERT_EQ(text.read, tree.read) << t;
    ASSERT_EQ(text.values, tree.values) << t;
  }
}

TEST(JsonReader, ARepeatedKeyAsksForTheTree) {
  for (const char* t : {"{\"m_i\":1,\"m_i\":2}", "{\"m_pos\":{\"x\":1,\"x\":2}}", "{\"m_p\":{\"m_lst\":[],\"m_lst\":[1]}}"}) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(ByText(t).needsTree);
    EXPECT_TRUE(ByTree(t).read);
  }
  // A repeated key that matches no field stores nothing, so it does not matter which of the two
  // counts.
  EXPECT_FALSE(ByText("{\"unknown\":1,\"unknown\":2}").needsTree);
}

// Each number kind the parser gives, at the edges of what an element takes: a list with one
// it cannot take is read element by element, as the tree reads it.
TEST(JsonReader, NumberListsReadAsTheTreeDoes) {
  // The edges: 2147483648 is one above int32_t, 18446744073709551615 is the largest uint64_t, and
  // 3.5e38 is above FLT_MAX. 3.0 and 1e2 are written as reals but hold whole numbers.
  const char* texts[] = {
      "{\"m_ints\":[],\"m_reals\":[]}",
      "{\"m_ints\":[0,-1,2147483647,-2147483648],\"m_reals\":[0,-0.0,1.5,-2,1e-45,3.4028235e38]}",
      "{\"m_ints\":[3.0,-4.0,1e2,-0.0],\"m_reals\":[9223372036854775807,18446744073709551615]}",
      "{\"m_ints\":[2147483648],\"m_reals\":[3.5e38]}",
      "{\"m_ints\":[1,-2147483649,3],\"m_reals\":[1,1e39,2]}",
      "{\"m_ints\":[9223372036854775807,18446744073709551615,1.5],\"m_reals\":[1e400]}",
      "{\"m_ints\":[1,true,null,\"2\",[3]],\"m_reals\":[{},2.5,false]}",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    wf_reader_test::Lists tree, text;
    const bool byTree = engine::json::FromJson(t, tree);
    RecordReader r(t);
    engine::json::ReadValue(r, text);
    EXPECT_EQ(r.AtEnd(), byTree);
    EXPECT_EQ(engine::json::ToJson(text), engine::json::ToJson(tree));
  }
}

TEST(JsonReader, NestingIsLimitedAsInTheParser) {
  // Twenty arrays inside one object make 21 levels, so a limit of 10 must fail and a limit of
  // exactly 21 must pass.
  const std::string deep = "{\"unknown\":" + std::string(20, '[') + std::string(20, ']') + "}";
  RecordReader shallow(deep, 10);
  shallow.Skip();
  EXPECT_TRUE(shallow.Failed());
  EXPECT_FALSE(engine::json::Parse(deep, 10).has_value());
  RecordReader enough(deep, 21);
  enough.Skip();
  EXPECT_TRUE(enough.AtEnd());
  EXPECT_TRUE(engine::json::Parse(deep, 21).has_value());
}

}  // namespace
