// The catalogues the save record is sized by: seals, costumes and motions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/CharaModelCatalogue.h"
#include "data/scr_SealInteriorInfo.h"

namespace {

using Seals = scr_SealInteriorInfo;
using Chara = CharaModelCatalogue;

// Checks the two ways to find a seal by its object name, one returning the row and one returning
// the record and filling in the row. The cases sit at the edges of the table: 0 is the first row,
// 373 the first floor seal, 421 the first wall seal and 468 the last row. Names are
// case-sensitive, so Rug is found and rug is not.
TEST(SealCatalogueTest, RowsAndLookups) {
  const std::pair<const char*, int> cases[] = {
      {"spr_01_01_Img_Itr_Bed_00_Rug", 0},     {"spr_01_01_Img_Itr_Kit_00_Fan", 37},
      {"spr_01_01_Img_Itr_Lan_00_Steps", 107}, {"spr_01_01_Img_Itr_Rar_05_Shelf_B", 372},
      {"spr_01_01_Img_Itr_Flo_00_00", 373},    {"spr_01_01_Img_Itr_Wal_00_00", 421},
      {"spr_01_01_Img_Itr_Wal_05_07", 468},    {"spr_01_01_Img_Itr_Bed_00_rug", -1},
      {"", -1},
  };
  for (auto [name, row] : cases) EXPECT_EQ(Seals::_GetSealUniqueIndex(name), row) << name;
  // Starts at a value that is neither a row nor the usual -1, so the check below can tell that a
  // failed search leaves the caller's variable untouched.
  int idx = -7;
  EXPECT_EQ(Seals::_GetSearchSealDataInfo("nothing", idx), nullptr);
  EXPECT_EQ(idx, -7);
  const auto* rec = Seals::_GetSearchSealDataInfo("spr_01_01_Img_Itr_Wal_05_07", idx);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(idx, 468);
  EXPECT_EQ(rec->m_GrpID, Seals::eSealSheetGrpID::GrpS0038);
  EXPECT_EQ(rec->m_LocalID, 7);
  EXPECT_EQ(rec->m_SealType, Seals::eSealType::Wal);
}

TEST(SealCatalogueTest, InvariantsOfTheTable) {
  std::set<std::string> names;
  // A seal is also identified by its sheet and its place on that sheet, so this pair must be as
  // unique as the name.
  std::set<std::pair<int, int>> slots;
  std::map<int, int> perSheet;
  for (std::size_t row = 0; row < Seals::m_SearDataInfoTable.size(); ++row) {
    const auto& r = Seals::m_SearDataInfoTable[row];
    EXPECT_TRUE(names.insert(r.m_SealObjectName).second) << r.m_SealObjectName;
    EXPECT_TRUE(slots.insert({static_cast<int>(r.m_GrpID), r.m_LocalID}).second) << row;
    EXPECT_EQ(r.m_SealObjectName.find_first_of(",/"), std::string::npos);
    // The types lie in three unbroken blocks: rows 0 to 372 are Itr, 373 to 420 Flo and 421 to 468
    // Wal. A row inserted in the middle moves these borders.
    const auto type = row < 373 ? Seals::eSealType::Itr : row < 421 ? Seals::eSealType::Flo : Seals::eSealType::Wal;
    EXPECT_EQ(r.m_SealType, type) << row;
    ++perSheet[static_cast<int>(r.m_GrpID)];
  }
  EXPECT_EQ(names.size(), 469u);
  // Seals on sheets 1 to 26. They add up to 373, the length of the first block; the twelve sheets
  // of eight below add 96, which makes the 469 rows.
  const int sizes[] = {14, 11, 12, 18, 18, 17, 17, 10, 14, 15, 15, 15, 13, 11, 14, 12, 13, 13, 18, 14,
                       12, 16, 9, 13, 19, 20};
  // Sheets count from 1 and the array from 0, so sheet 1 is compared with sizes[0], which is 14.
  for (int sheet = 1; sheet <= 26; ++sheet) EXPECT_EQ(perSheet[sheet], sizes[sheet - 1]) << sheet;
  for (int sheet = 27; sheet <= 38; ++sheet) EXPECT_EQ(perSheet[sheet], 8) << sheet;
  // Uses count because indexing the map would create the very entry that must be absent.
  EXPECT_EQ(perSheet.count(0), 0u);
}

// Each row's position must equal its id in both tables, so a row added out of order fails here.
// Ids just past the end and below zero must give null instead of a neighbouring row.
TEST(CharaCatalogueTest, RowsFollowTheirIds) {
  for (std::size_t i = 0; i < Chara::m_CharaModelDataInfoTable.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(Chara::m_CharaModelDataInfoTable[i].m_CharaModelId), i);
  }
  for (std::size_t i = 0; i < Chara::m_CharaMotionDataInfoTable.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(Chara::m_CharaMotionDataInfoTable[i].m_CharaMotionId), i);
  }
  EXPECT_EQ(Chara::GetCharaModelDateInfo(Chara::eCharaModelID::_nMAX), nullptr);
  EXPECT_EQ(Chara::GetCharaModelDateInfo(static_cast<Chara::eCharaModelID>(-1)), nullptr);
  EXPECT_EQ(Chara::GetCharaMotionDateInfo(Chara::eCharaMotionID::_nMAX), nullptr);
  EXPECT_EQ(Chara::GetCharaModelDateInfo(Chara::eCharaModelID::_09_kit)->m_ModelCateId, Chara::eModelCateID::Default);
  EXPECT_EQ(engine::EnumName(Chara::eCharaModelID::_09_kit), "_09_kit");
  // The number in an enumerator's name is not its value: _02_Nmk stands for 45. Code that needs
  // the id must convert the enumerator and not read its name.
  EXPECT_EQ(static_cast<int>(Chara::eCharaModelID::_02_Nmk), 45);
}

TEST(CharaCatalogueTest, Categories) {
  std::map<Chara::eModelCateID, std::vector<int>> ids;
  // Ids are gathered in table order, which the test above shows to be ascending, so the lists
  // below can be compared without sorting.
  for (const auto& r : Chara::m_CharaModelDataInfoTable) ids[r.m_ModelCateId].push_back(static_cast<int>(r.m_CharaModelId));
  EXPECT_EQ(ids[Chara::eModelCateID::Default], (std::vector<int>{0, 46, 47, 48, 49, 50, 51, 52, 53}));
  EXPECT_EQ(ids[Chara::eModelCateID::Shop], (std::vector<int>{37, 38, 39, 40, 41, 42, 43, 44, 45}));
  // Only the size is checked here. With nine default and nine shop costumes it accounts for 54
  // rows.
  EXPECT_EQ(ids[Chara::eModelCateID::Event].size(), 36u);
  EXPECT_EQ(Chara::m_CharaMotionDataInfoTable[11].m_ModelCateId, Chara::eModelCateID::NotRelease);
  EXPECT_EQ(Chara::m_CharaMotionDataInfoTable[10].m_ModelCateId, Chara::eModelCateID::Default);
}

}  // namespace
