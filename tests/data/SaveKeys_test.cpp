// The keys one whole save writes, in order and with their kinds, against a list written
// from the store's key table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SaveKeysTest : public savetest::SaveDataTest {};

TEST_F(SaveKeysTest, OneSaveWritesTheGoldenKeysInOrderThenCommitsOnce) {
  savetest::FillSample(R(), /*gifts=*/2);
  SaveDataManager::Save();

  // From the source root: a compiler cache may make __FILE__ relative to the build folder.
  const auto golden = ReadLines(std::filesystem::path(WF_SOURCE_DIR) / "tests/data/golden/save_keys_2gifts_3seals.txt");
  ASSERT_EQ(golden.size(), 860u + 5u);
  EXPECT_EQ(store.writes, golden);
  EXPECT_EQ(store.commits, 1);
}

TEST_F(SaveKeysTest, AnEmptyRecordWritesThe860FixedKeys) {
  G()._StartUpDataSet();
  SaveDataManager::Save();
  EXPECT_EQ(store.writes.size(), 860u);
}

TEST_F(SaveKeysTest, StoredTextForms) {
  savetest::FillSample(R(), 2);
  R().m_data_HaveGifts[0] = savetest::Gift(1, scr_GameDataInfo::eItemTYPE::Pigment, 8, 10, 49);
  SaveDataManager::Save();
  auto& p = store.Prefs();
  EXPECT_EQ(p.String("Gift_0"), "1\\,\\0\\,\\8\\,\\10\\,\\49");
  EXPECT_EQ(p.String("SealHave_spr_01_01_Img_Itr_Bed_00_Bed"), "1/2");  // used/owned of row 1
  EXPECT_EQ(p.String("RoomEdit_0_Itr0"), "0,spr_01_01_Img_Itr_Bed_00_Bed,2,10,4,0");
  EXPECT_EQ(p.String("RoomEdit_0_Itr1"), "1,spr_01_01_Img_Itr_Bed_00_Tea_set,7,11,9,1");
  EXPECT_EQ(p.Int("RoomEdit_0_SealNum"), 2);
  EXPECT_EQ(p.Int("OpenAnimRoomId"), static_cast<int32_t>(0x80000105u));
  EXPECT_EQ(p.Float("StagePlayTime_0"), 35999.9f);
  EXPECT_EQ(p.Int("QuetionTutorial"), 1);
}

}  // namespace
