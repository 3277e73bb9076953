// Idle-motion lines: their fields, and the weights per stage and sub-stage of the hub's
// stage table.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "platform/storage/Asset.h"
#include "tests/support/EngineFixture.h"

namespace {

// A line is a name, the minimum and maximum loop seconds, then the weights. An empty or absent
// number becomes -1, and a line that ends after the third field has no weights.
TEST(FieldIdleMotions, FieldsOfALine) {
  const scr_03_00_IdolingMotionInfo full("LOOK_A,2.5,,1,2,3,4");
  EXPECT_EQ(full.m_strName, "LOOK_A");
  EXPECT_EQ(full.m_fLoopSecMin, 2.5f);
  EXPECT_EQ(full.m_fLoopSecMax, -1.0f);  // empty field
  EXPECT_EQ(full.m_aryRatio, (std::vector<int>{1, 2, 3, 4}));
  const scr_03_00_IdolingMotionInfo shortLine("SQUAT,1,2");
  EXPECT_TRUE(shortLine.m_aryRatio.empty());
  const scr_03_00_IdolingMotionInfo empty("");
  EXPECT_EQ(empty.m_strName, "");
  EXPECT_EQ(empty.m_fLoopSecMin, -1.0f);
  EXPECT_TRUE(empty.m_aryRatio.empty());
}

TEST(FieldIdleMotions, WeightsFollowTheStageTableAndWrapPastTheLastSubStage) {
  // Stages with 1, 3, 1, 4, ... sub-stages: stage 1's sub-stages are weights 1..3.
  std::string line = "DEF,1,2";
  // Each weight equals its own position, so a result reads directly as the index that was picked.
  for (int i = 0; i < 29; ++i) line += "," + std::to_string(i);
  const scr_03_00_IdolingMotionInfo m(line);
  struct Row {
    int stage, sub, weight;
  };
  // Stage 3 starts after 1 + 3 + 1 = 5 weights, so its sub-stage 3 is weight 8. A sub-stage past
  // the end is reduced once by the stage's count: in stage 1, 5 becomes 2 and picks weight 3,
  // while 6 becomes 3, is still outside and gives 0. Stages outside the table and negative
  // sub-stages give 0 as well.
  for (const Row& r : {Row{0, 0, 0}, Row{1, 0, 1}, Row{1, 2, 3}, Row{1, 3, 1}, Row{1, 5, 3}, Row{3, 3, 8},
                       Row{7, 8, 25}, Row{9, 0, 28}, Row{9, 1, 28}, Row{1, 6, 0}, Row{10, 0, 0}, Row{-1, 0, 0},
                       Row{2, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << r.stage << "," << r.sub);
    EXPECT_EQ(m.GetArrayRatio(r.stage, r.sub), r.weight);
  }
  EXPECT_EQ(scr_03_00_IdolingMotionInfo("DEF,1,2,5").GetArrayRatio(9, 0), 0);  // fewer weights than sub-stages
}

// Every number brings its own leading comma, so the result can be appended directly to a line's
// third field: Weights(3, 1) is ",1,2,3".
std::string Weights(int n, int from = 0) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "," + std::to_string(from + i);
  return out;
}

std::shared_ptr<engine::TextAsset> List(const std::string& name, const std::string& text) {
  return std::make_shared<engine::TextAsset>(name, engine::crypto::Bytes(text.begin(), text.end()));
}

struct ListCase {
  const char* what;
  std::string text;
  size_t entries;      // 0 with an error: rejected
  std::string error;   // part of the one Error line; empty: none
};

class FieldIdleMotionLists : public wftest::EngineTest, public testing::WithParamInterface<ListCase> {};

// Rejection covers the whole list: one bad line leaves no entries, even when the lines before it
// are good, and writes exactly one error.
TEST_P(FieldIdleMotionLists, AreReadWholeOrRejectedWithTheLine) {
  const ListCase& c = GetParam();
  const auto list = scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(List("idle", c.text));
  EXPECT_EQ(list.size(), c.entries);
  std::vector<std::string> errors;
  for (const auto& l : LogLines()) {
    if (l.rfind("Error: ", 0) == 0) errors.push_back(l);
  }
  if (c.error.empty()) {
    EXPECT_TRUE(errors.empty());
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

// A line passes with 3 fields or with 3 + 29 = 32. The row with ",x" has 28 weights before it, so
// its field count is right and only the number check can reject it.
INSTANTIATE_TEST_SUITE_P(
    Rows, FieldIdleMotionLists,
    testing::Values(ListCase{"name and two empty fields", "SQUAT,,\n", 1, ""},
                    ListCase{"empty line between", "A,1,2\n\nB,,\n", 3, ""},
                    ListCase{"a line with all weights", "A,1,2" + Weights(29) + "\n", 1, ""},
                    ListCase{"31 fields", "A,1,2\nB,1,2" + Weights(28) + "\n", 0, "idle line 2"},
                    ListCase{"a weight that is not an integer", "A,1,2" + Weights(28) + ",x\n", 0, "idle line 1"},
                    ListCase{"two fields", "A,1\n", 0, "idle line 1"}),
    [](const testing::TestParamInfo<ListCase>& i) {
      std::string n = i.param.what;
      // GoogleTest accepts only letters, digits and underscores in these names. The cast is needed
      // because isalnum is undefined for negative char values.
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(FieldIdleMotions, ALineOfTheListKeepsItsFields) {
  const auto list = scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(List("idle", "SQUAT,,\n\nA,1,2" + Weights(29) + "\n"));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->m_strName, "SQUAT");
  EXPECT_EQ(list[0]->m_fLoopSecMin, -1.0f);
  EXPECT_EQ(list[0]->m_fLoopSecMax, -1.0f);
  EXPECT_TRUE(list[0]->m_aryRatio.empty());
  // The blank line keeps its place as an entry with default values, so later entries keep their
  // line positions; the final newline adds none.
  EXPECT_EQ(list[1]->m_strName, "");
  EXPECT_EQ(list[1]->m_fLoopSecMin, -1.0f);
  EXPECT_TRUE(list[1]->m_aryRatio.empty());
  EXPECT_EQ(list[2]->m_aryRatio.size(), 29u);
  EXPECT_EQ(list[2]->GetArrayRatio(7, 8), 25);  // stage 7 starts at weight 17
  EXPECT_TRUE(scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(nullptr).empty());
}

class FieldIdleMotionWeights : public wftest::EngineTest {};

TEST_F(FieldIdleMotionWeights, ASubStageStillOutsideAfterOneReductionWarnsAndWeighsNothing) {
  // The weights start at 1 here, so a result of 0 can only mean that no weight was found.
  const scr_03_00_IdolingMotionInfo m("A,1,2" + Weights(29, 1));
  EXPECT_EQ(m.GetArrayRatio(1, 3), m.GetArrayRatio(1, 0));
  // Checked before the second lookup, so the single warning below must come from sub-stage 6 and
  // not from the ordinary wrap of 3 to 0.
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(m.GetArrayRatio(1, 6), 0);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Warning: ", 0), 0u) << lines[0];
}

}  // namespace
