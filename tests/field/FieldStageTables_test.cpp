// The stage tables as one table of cases, and lookups outside them.
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldStageTables.h"
#include "tests/support/EngineFixture.h"

namespace {
using Hub = scr_03_91_FieldManagerCtrl;

// Reduces a table to the number of sub-stages per stage, with the stage's index as the position,
// so that one comparison covers the shape of the whole table.
std::vector<size_t> RowCounts(const fieldtables::StageRows& t) {
  std::vector<size_t> out;
  for (const auto& rows : t) out.push_back(rows.size());
  return out;
}

TEST(FieldStageTables, RowsScenesAndPackages) {
  // Ten stages here and nine in the extra table below: the tutorial, at index 9, has no extra row.
  // The lengths also differ within a stage, as index 7 has nine sub-stages here and one there.
  EXPECT_EQ(RowCounts(Hub::ArrayStageScnInfoList()), (std::vector<size_t>{1, 3, 1, 4, 1, 3, 4, 9, 2, 1}));
  EXPECT_EQ(RowCounts(Hub::ArrayExStageScnInfoList()), (std::vector<size_t>{1, 3, 1, 4, 1, 1, 1, 1, 2}));
  struct Row {
    const fieldtables::StageRows& table;
    int stage, sub;
    const char *scene, *scenePackage, *dataPackage;
  };
  // Each extra row listed here expects the park's two packages whatever its scene is called, while
  // the ordinary rows have a scene package of their own. The data package can be shared by a whole
  // stage, as for the train.
  const Row rows[] = {
      {Hub::ArrayStageScnInfoList(), 0, 0, "scn_03_01_Park", "field_scn_03_01_park", "field_data_03_01_park"},
      {Hub::ArrayStageScnInfoList(), 3, 2, "scn_03_04_02_Train_Din", "field_scn_03_04_02_train_din",
       "field_data_03_04_train"},
      {Hub::ArrayStageScnInfoList(), 7, 8, "scn_03_08_05_Gate", "field_scn_03_08_05_gate", "field_data_03_08_cave"},
      {Hub::ArrayStageScnInfoList(), 9, 0, "scn_03_10_Tutorial", "field_scn_03_10_tutorial",
       "field_data_03_10_tutorial"},
      {Hub::ArrayExStageScnInfoList(), 3, 0, "scn_ex_03_04_00_Train_Din", "field_scn_03_01_park",
       "field_data_03_01_park"},
      {Hub::ArrayExStageScnInfoList(), 3, 1, "scn_ex_03_04_01_Train_Beh", "field_scn_03_01_park",
       "field_data_03_01_park"},
      {Hub::ArrayExStageScnInfoList(), 3, 2, "scn_ex_03_04_02_Train_Sta", "field_scn_03_01_park",
       "field_data_03_01_park"},
      {Hub::ArrayExStageScnInfoList(), 3, 3, "scn_ex_03_04_03_Train_Cab", "field_scn_03_01_park",
       "field_data_03_01_park"},
      {Hub::ArrayExStageScnInfoList(), 8, 1, "scn_ex_03_09_01_Flowers", "field_scn_03_01_park",
       "field_data_03_01_park"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scene);
    const st_03_91_FieldStageScnInfo* info = fieldtables::Row(r.table, r.stage, r.sub);
    // Stops the test on a missing row, because the lines below read through the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_strStageScnName, r.scene);
    EXPECT_EQ(info->m_strScnAssetBundleName, r.scenePackage);
    EXPECT_EQ(info->m_strDataAssetBundleName, r.dataPackage);
  }
}

TEST(FieldStageTables, LookupsOutsideTheTablesAnswerNone) {
  struct Row {
    const fieldtables::StageRows& table;
    int stage, sub;
  };
  // Most of these lie one step past an edge: stage 10 of ten, sub 1 of a single row, sub 9 of
  // nine. The last one, stage 5 sub 1, exists in the ordinary table but not in the extra one, so
  // it shows that the limit is taken from the table passed in.
  for (const Row& r : {Row{Hub::ArrayStageScnInfoList(), -1, 0}, Row{Hub::ArrayStageScnInfoList(), 10, 0},
                       Row{Hub::ArrayStageScnInfoList(), 0, 1}, Row{Hub::ArrayStageScnInfoList(), 7, 9},
                       Row{Hub::ArrayStageScnInfoList(), 2, -1}, Row{Hub::ArrayExStageScnInfoList(), 9, 0},
                       Row{Hub::ArrayExStageScnInfoList(), 5, 1}}) {
    SCOPED_TRACE(testing::Message() << r.stage << "," << r.sub);
    EXPECT_EQ(fieldtables::Row(r.table, r.stage, r.sub), nullptr);
  }
}

TEST(FieldStageTables, RewardColoursAreTheStageColoursThenAllColours) {
  std::vector<int> colours;
  for (int s = 0; s < 9; ++s) colours.push_back(fieldtables::StageRewardColor(s));
  // The first eight stages answer their own index, but index 8 answers 9, so the colour can't be
  // replaced by the stage number.
  EXPECT_EQ(colours, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
  EXPECT_EQ(fieldtables::StageRewardColor(-1), -1);
  EXPECT_EQ(fieldtables::StageRewardColor(9), -1);
}

// The hub is a component on a node, so these tests run on the engine fixture, unlike the plain
// table tests above.
class FieldHubTables : public wftest::EngineTest {};

TEST_F(FieldHubTables, EventSlotsOnlyAtStage4And6AndNoneForTheTutorial) {
  auto hub = engine::Node::Create("Hub")->Add<Hub>();
  const auto& slots = hub->ArrayStageEventScnInfoList;
  std::vector<size_t> counts;
  for (const auto& s : slots) counts.push_back(s.size());
  // The same counts as the first nine stages of the ordinary table. A slot exists for each of
  // their sub-stages even where it holds no event.
  EXPECT_EQ(counts, (std::vector<size_t>{1, 3, 1, 4, 1, 3, 4, 9, 2}));
  // Runs one step past both ends of the ten stages, so the tutorial and the ids outside the table
  // must answer null as well as the empty slots.
  for (int st = -1; st <= 10; ++st) {
    for (int sub = -1; sub <= 10; ++sub) {
      auto e = hub->GetStageEventInfo(st, sub);
      // The indices count from zero: 3 is stage 4 and 5 is stage 6, which is also how the two
      // scene names number them.
      const bool filled = (st == 3 && sub == 0) || (st == 5 && sub == 1);
      ASSERT_EQ(e != nullptr, filled) << st << "," << sub;
      if (!e) continue;
      EXPECT_EQ(e->m_strStageScnName, st == 3 ? "scn_10_07_04_Event_00" : "scn_10_07_06_Event_00");
      EXPECT_EQ(e->m_colFadeOut, engine::Color::White);
      EXPECT_EQ(e->m_aryAssetBundleNames.size(), st == 3 ? 7u : 8u);
    }
  }
}

TEST_F(FieldHubTables, StartSceneNamesResetAnIdOfTenAndTheTutorialHasNoExtraStage) {
  auto hub = engine::Node::Create("Hub")->Add<Hub>();
  EXPECT_EQ(hub->m_eStageID, Hub::eFieldStageID::_nMAX);
  // This getter writes to the hub: an id still at _nMAX becomes _01 and the park is answered. The
  // id therefore has to be checked before the call as well as after it.
  EXPECT_EQ(hub->GetStageStartSceneName(), "scn_03_01_Park");
  EXPECT_EQ(hub->m_eStageID, Hub::eFieldStageID::_01);
  hub->m_eStageID = Hub::eFieldStageID::_Tutorial;
  EXPECT_EQ(hub->GetStageStartSceneName(), "scn_03_10_Tutorial");
  EXPECT_EQ(hub->GetExStageStartSceneName(), std::nullopt);
  hub->m_eStageID = Hub::eFieldStageID::_04;
  EXPECT_EQ(hub->GetExStageStartSceneName(), "scn_ex_03_04_00_Train_Din");
}

}  // namespace
