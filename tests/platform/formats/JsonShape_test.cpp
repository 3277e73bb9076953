// A value read in its written shape, in one pass, is the value ReadValue gives; a text in
// any other shape is refused with the reader untouched, so that ReadValue reads it after.
#include "platform/formats/JsonShape.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/formats/JsonRecord.h"
#include "tests/support/DamagedText.h"

namespace wf_shape_test {

enum class Kind : int { A = 0, B = 1 };

struct Leaf {
  std::string m_strName;
  std::vector<int32_t> m_lst;
};
ENGINE_RECORD(Leaf, m_strName, m_lst)

struct Node {
  int32_t m_i = 7;
  float m_f = 0.5f;
  bool m_b = false;
  Kind m_e = Kind::A;
  std::string m_s = "x";
  std::vector<float> m_reals;
  engine::FloatList m_few;
  std::array<int32_t, 3> m_a{1, 2, 3};
  std::optional<std::string> m_o;
  std::optional<std::vector<Leaf>> m_leaves;
  std::vector<Leaf> m_list;
  engine::Vec3 m_pos{0.0f};
  engine::Quat m_rot = engine::QuatIdentity;
};
ENGINE_RECORD(Node, m_i, m_f, m_b, m_e, m_s, m_reals, m_few, m_a, m_o, m_leaves, m_list, m_pos, m_rot)

}  // namespace wf_shape_test

namespace {

using engine::json::RecordReader;
using wf_shape_test::Leaf;
using wf_shape_test::Node;

Node Full() {
  Node n;
  n.m_i = -2147483647 - 1;
  n.m_f = -0.0f;
  n.m_b = true;
  n.m_e = wf_shape_test::Kind::B;
  n.m_s = "caf\xC3\xA9 \"q\"\\\n";
  n.m_reals = {1.5f, -1e-45f, 3.4028235e38f};
  n.m_few = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  n.m_a = {2147483647, 0, -1};
  n.m_o = "o";
  n.m_leaves = std::vector<Leaf>{{"a", {1, -2}}, {"", {}}};
  n.m_list = {{"b", {3}}};
  n.m_pos = {1.5f, -2.25f, 1e-7f};
  n.m_rot = engine::QuatXYZW(0.1f, -0.7f, 0.0f, 0.70710677f);
  return n;
}

struct Outcome {
  bool read = false;
  std::string values;
};

// ReadValue, as a reader of a record reads its root.
Outcome ByValues(std::string_view text, std::size_t* badValues = nullptr) {
  Node n;
  RecordReader r(text);
  r.TolerateOverflow();
  Outcome o;
  if (r.Peek() == RecordReader::Kind::Object) {
    engine::json::ReadValue(r, n);
    o.read = r.AtEnd() && !r.NeedsTree();
  }
  if (badValues) *badValues = r.BadValues();
  if (o.read) o.values = engine::json::ToJson(n);
  return o;
}

// In the written shape if it can be; otherwise ReadValue on the same reader.
Outcome ByShapeFirst(std::string_view text, bool& inShape) {
  Node n;
  RecordReader r(text);
  r.TolerateOverflow();
  inShape = engine::json::ReadInWrittenShape(r, n);
  Outcome o;
  if (inShape) {
    o.read = r.AtEnd();
  } else if (r.Peek() == RecordReader::Kind::Object) {
    n = Node();
    engine::json::ReadValue(r, n);
    o.read = r.AtEnd() && !r.NeedsTree();
  }
  if (o.read) o.values = engine::json::ToJson(n);
  return o;
}

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(JsonShape, WrittenTextsReadInOnePassToTheirValues) {
  Node few = Full();
  few.m_reals.clear();
  few.m_few = {0.25f};
  few.m_leaves = std::vector<Leaf>{};
  few.m_list.clear();
  for (const Node& n : {Node(), Full(), few}) {
    const std::string text = engine::json::ToJson(n);
    SCOPED_TRACE(text);
    Node read;
    RecordReader r(text);
    ASSERT_TRUE(engine::json::ReadInWrittenShape(r, read));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(engine::json::ToJson(read), text);
  }
}

// Near-copies of a written text: those still in the shape (spacing, escapes, number forms)
// read in one pass, the others are refused and read value by value; either way the
// values are those of ReadValue.
TEST(JsonShape, NearCopiesReadAsValueByValue) {
  const std::string good = engine::json::ToJson(Full());
  struct Row {
    std::string text;
    bool inShape;
  };
  const Row rows[] = {
      {" \xEF\xBB\xBF" + good, false},  // a byte-order mark only leads the text
      {"\xEF\xBB\xBF" + good + " \n", true},
      {Replaced(good, "\"m_i\":-2147483648,", "\"m_i\" : -2147483648 ,\n"), true},
      {Replaced(good, "\"m_s\":", "\"m_\\u0073\":"), true},
      {Replaced(good, "\"m_a\":[2147483647,0,-1]", "\"m_a\":[2147483647,0.0,-1e0]"), true},
      {Replaced(good, "\"m_b\":true", "\"m_b\":false"), true},
      {Replaced(good, "\"m_i\":-2147483648", "\"m_i\":-2147483649"), false},
      {Replaced(good, "\"m_i\":-2147483648", "\"m_i\":1.5"), false},
      {Replaced(good, "\"m_i\":-2147483648", "\"m_i\":\"1\""), false},
      {Replaced(good, "\"m_f\":-0", "\"m_f\":1e39"), false},
      {Replaced(good, "\"m_f\":-0", "\"m_f\":1e999"), false},
      {Replaced(good, "\"m_f\":-0", "\"m_f\":null"), false},
      {Replaced(good, "\"m_b\":true", "\"m_b\":1"), false},
      {Replaced(good, "\"m_e\":1", "\"m_e\":[1]"), false},
      {Replaced(good, "\"m_o\":\"o\"", "\"m_o\":null"), false},
      {Replaced(good, "\"m_a\":[2147483647,0,-1]", "\"m_a\":[2147483647,0]"), false},
      {Replaced(good, "\"m_a\":[2147483647,0,-1]", "\"m_a\":[2147483647,0,-1,5]"), false},
      {Replaced(good, "\"m_reals\":[1.5,", "\"m_reals\":[true,"), false},
      {Replaced(good, "\"m_few\":[1,", "\"m_few\":[1e40,"), false},
      {Replaced(good, "{\"m_strName\":\"a\",", "{\"m_strName\":\"a\",\"x\":0,"), false},
      {Replaced(good, "{\"m_strName\":\"a\",\"m_lst\":[1,-2]}", "{\"m_lst\":[1,-2],\"m_strName\":\"a\"}"), false},
      {Replaced(good, "{\"m_strName\":\"a\",\"m_lst\":[1,-2]}", "{\"m_strName\":\"a\"}"), false},
      {Replaced(good, "{\"m_strName\":\"a\",\"m_lst\":[1,-2]},", "7,"), false},
      {Replaced(good, "\"m_pos\":{\"x\":1.5,", "\"m_pos\":{\"X\":1.5,"), false},
      {Replaced(good, "\"m_pos\":{\"x\":1.5,", "\"m_pos\":{\"x\":1.5,\"x\":1.5,"), false},
      {Replaced(good, "\"w\":0.70710677}", "\"w\":0.70710677,\"v\":0}"), false},
      {Replaced(good, "\"m_i\":-2147483648,", ""), false},
      {Replaced(good, "\"m_i\":-2147483648,", "\"m_i\":-2147483648,\"m_i\":-2147483648,"), false},
      {Replaced(good, "\"m_i\":-2147483648,", "\"unknown\":{},\"m_i\":-2147483648,"), false},
      {"{}", false},
      {"[]", false},
      {good.substr(0, good.size() - 1), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    bool inShape = false;
    const Outcome first = ByShapeFirst(row.text, inShape);
    std::size_t badValues = 0;
    const Outcome byValues = ByValues(row.text, &badValues);
    EXPECT_EQ(inShape, row.inShape);
    if (inShape) {
      EXPECT_EQ(badValues, 0u);
    }
    EXPECT_EQ(first.read, byValues.read);
    EXPECT_EQ(first.values, byValues.values);
  }
}

// Damaged copies of a written text, one byte changed, dropped or doubled, from a fixed
// seed: whatever is still read in one pass reads as ReadValue reads it.
TEST(JsonShape, DamagedTextsReadAsValueByValue) {
  const std::string good = engine::json::ToJson(Full());
  const char kBytes[] = "{}[]\",:0123456789.eE-+tfnul\\ xyzw";
  std::mt19937_64 rng(2468);
  int inShapeCount = 0;
  for (int n = 0; n < 3000; ++n) {
    const std::string t = wftest::DamagedCopy(good, kBytes, rng);
    bool inShape = false;
    const Outcome first = ByShapeFirst(t, inShape);
    std::size_t badValues = 0;
    const Outcome byValues = ByValues(t, &badValues);
    if (inShape) {
      ++inShapeCount;
      ASSERT_EQ(badValues, 0u) << t;
    }
    ASSERT_EQ(first.read, byValues.read) << t;
    ASSERT_EQ(first.values, byValues.values) << t;
  }
  // Digits changed within a number, say, keep the shape.
  EXPECT_GT(inShapeCount, 100);
}

}  // namespace
