// The stage, extra-stage and story-event tables and the reward colours.
#include "field/core/scr_03_91_FieldStageTables.h"

#include <algorithm>
#include <cctype>

namespace fieldtables {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Packages follow the scene: "field_" + the scene in lower case, and the stage's data
// package "field_data_03_" + stage number + "_" + area.
st_03_91_FieldStageScnInfo Scn(const char* scene, const char* dataArea) {
  // For example, "scn_03_02_01_House_Kit" with "02_house" gives "field_scn_03_02_01_house_kit" and
  // "field_data_03_02_house". The scene name itself keeps its capitals, and the sub-stages of one
  // stage share the data package.
  return {scene, "field_" + Lower(scene), std::string("field_data_03_") + dataArea};
}

// Extra-stage rows all carry the park's packages, whatever their scene.
st_03_91_FieldStageScnInfo ExScn(const char* scene) {
  return {scene, "field_scn_03_01_park", "field_data_03_01_park"};
}

}  // namespace

// Position is the key: the outer index is the stage id and the inner one the sub-stage, so
// reordering rows changes which scene an index means. Ids start at 0 while scene names count from
// 1, so id 3 is the train, "03_04". The table is built on the first call and lives until the
// program ends, so references to it stay valid.
const StageRows& StageScnInfoList() {
  static const StageRows table = {
      {Scn("scn_03_01_Park", "01_park")},
      {Scn("scn_03_02_00_House_Liv", "02_house"), Scn("scn_03_02_01_House_Kit", "02_house"),
       Scn("scn_03_02_02_House_Kid", "02_house")},
      {Scn("scn_03_03_Prairie", "03_prairie")},
      {Scn("scn_03_04_00_Train_Sta", "04_train"), Scn("scn_03_04_01_Train_Beh", "04_train"),
       Scn("scn_03_04_02_Train_Din", "04_train"), Scn("scn_03_04_03_Train_Cab", "04_train")},
      {Scn("scn_03_05_City", "05_city")},
      {Scn("scn_03_06_00_Avenue_Plz", "06_avenue"), Scn("scn_03_06_01_Avenue_Lst", "06_avenue"),
       Scn("scn_03_06_02_Avenue_Fls", "06_avenue")},
      {Scn("scn_03_07_00_ClockTower_Ent", "07_clocktower"), Scn("scn_03_07_01_ClockTower_Tw1", "07_clocktower"),
       Scn("scn_03_07_02_ClockTower_Tw2", "07_clocktower"), Scn("scn_03_07_03_ClockTower_Obs", "07_clocktower")},
      {Scn("scn_03_08_00_Gate", "08_cave"), Scn("scn_03_08_01_00_Liv", "08_cave"),
       Scn("scn_03_08_01_01_Kit", "08_cave"), Scn("scn_03_08_01_02_Kid", "08_cave"),
       Scn("scn_03_08_02_Pra", "08_cave"), Scn("scn_03_08_03_00_Frst", "08_cave"),
       Scn("scn_03_08_03_01_Frst", "08_cave"), Scn("scn_03_08_04_ORoom", "08_cave"),
       Scn("scn_03_08_05_Gate", "08_cave")},
      {Scn("scn_03_09_00_Flowers", "09_flowers"), Scn("scn_03_09_01_Flowers", "09_flowers")},
      {Scn("scn_03_10_Tutorial", "10_tutorial")},
  };
  return table;
}

// This table has nine stages, ids 0 to 8, and some have fewer sub-stages than in the stage table.
// Id 5 has one row here and three there, so an index valid in one table may be outside the other.
const StageRows& ExStageScnInfoList() {
  // On stage 4 the dining car comes first and the station third, the reverse of the stage table.
  static const StageRows table = {
      {ExScn("scn_ex_03_01_Park")},
      {ExScn("scn_ex_03_02_00_House_Liv"), ExScn("scn_ex_03_02_01_House_Kit"), ExScn("scn_ex_03_02_02_House_Kid")},
      {ExScn("scn_ex_03_03_Prairie")},
      {ExScn("scn_ex_03_04_00_Train_Din"), ExScn("scn_ex_03_04_01_Train_Beh"), ExScn("scn_ex_03_04_02_Train_Sta"),
       ExScn("scn_ex_03_04_03_Train_Cab")},
      {ExScn("scn_ex_03_05_City")},
      {ExScn("scn_ex_03_06_00_Avenue_Plz")},
      {ExScn("scn_ex_03_07_ClockTower")},
      {ExScn("scn_ex_03_08_ORoom")},
      {ExScn("scn_ex_03_09_00_Flowers"), ExScn("scn_ex_03_09_01_Flowers")},
  };
  return table;
}

EventSlots MakeStageEventScnInfoList() {
  EventSlots slots;
  // Each number is a stage's sub-stage count, matching the first nine rows of StageScnInfoList,
  // and makes that many null slots. The tutorial, id 9, gets no list. The slots must exist before
  // the two assignments below index into them.
  for (size_t n : {1u, 3u, 1u, 4u, 1u, 3u, 4u, 9u, 2u}) slots.emplace_back(n);
  // The package names of the two events are carried but never read.
  slots[3][0] = std::make_shared<scr_03_91_FieldStageEventInfo>(
      "scn_10_07_04_Event_00",
      std::vector<std::string>{"field_scn_10_07_04_event_00", "field_data_03_04_train", "field_scn_03_04_00_train_sta",
                               "field_scn_03_04_01_train_beh", "field_scn_03_04_02_train_din",
                               "field_scn_03_04_03_train_cab", "field_audio_03_04_train"},
      engine::Color::White);
  // Indices start at 0, so this is the avenue's second sub-stage, "scn_03_06_01_Avenue_Lst".
  slots[5][1] = std::make_shared<scr_03_91_FieldStageEventInfo>(
      "scn_10_07_06_Event_00",
      std::vector<std::string>{"field_scn_10_07_06_event_00", "field_data_03_06_avenue",
                               "field_scn_03_06_00_avenue_plz", "field_scn_03_06_01_avenue_lst",
                               "field_scn_03_06_02_avenue_fls", "field_audio_03_06_avenue", "field_data_03_06_event",
                               "field_audio_03_06_event"},
      engine::Color::White);
  return slots;
}

// The stage is checked before its row list is touched, because the sub-stage limit depends on it.
// In the stage table (1, 2) gives the "House_Kid" row and (1, 3) gives null. The pointer leads
// into the table passed in, so it is good only as long as that table is.
const st_03_91_FieldStageScnInfo* Row(const StageRows& table, int stageId, int subStage) {
  if (stageId < 0 || subStage < 0 || static_cast<size_t>(stageId) >= table.size()) return nullptr;
  const auto& rows = table[static_cast<size_t>(stageId)];
  if (static_cast<size_t>(subStage) >= rows.size()) return nullptr;
  return &rows[static_cast<size_t>(subStage)];
}

int StageRewardColor(int stageId) {
  // The colour equals the id up to 7, but id 8 gives 9, so the id cannot stand in for the colour.
  // Id 9, the tutorial, gives -1.
  static constexpr int kColors[9] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  return stageId >= 0 && stageId < 9 ? kColors[stageId] : -1;
}

}  // namespace fieldtables
