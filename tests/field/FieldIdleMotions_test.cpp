// Idle-motion lines: their fields, and the weights per stage and sub-stage of the hub's
// stage table.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_00_IdolingMotionInfo.h"
#include "platform/storage/Asset.h"

namespace {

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
  for (int i = 0; i < 29; ++i) line += "," + std::to_string(i);
  const scr_03_00_IdolingMotionInfo m(line);
  struct Row {
    int stage, sub, weight;
  };
  for (const Row& r : {Row{0, 0, 0}, Row{1, 0, 1}, Row{1, 2, 3}, Row{1, 3, 1}, Row{1, 5, 3}, Row{3, 3, 8},
                       Row{7, 8, 25}, Row{9, 0, 28}, Row{9, 1, 28}, Row{1, 6, 0}, Row{10, 0, 0}, Row{-1, 0, 0},
                       Row{2, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << r.stage << "," << r.sub);
    EXPECT_EQ(m.GetArrayRatio(r.stage, r.sub), r.weight);
  }
  EXPECT_EQ(scr_03_00_IdolingMotionInfo("DEF,1,2,5").GetArrayRatio(9, 0), 0);  // fewer weights than sub-stages
}

TEST(FieldIdleMotions, AListHasOneEntryALine) {
  const std::string text = "A,1,2,3\n\nB,,,\n";
  auto list = scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(
      std::make_shared<engine::TextAsset>("idle", engine::crypto::Bytes(text.begin(), text.end())));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->m_strName, "A");
  EXPECT_EQ(list[1]->m_strName, "");
  EXPECT_EQ(list[2]->m_aryRatio, (std::vector<int>{0}));
  EXPECT_TRUE(scr_03_00_IdolingMotionInfoMng::LoadIdolMotList(nullptr).empty());
}

}  // namespace
