// Whole-record save and load: the round trip, the empty store, delete-all, reading
// rules and values that must not reach an index.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/FieldStageSaveData.h"
#include "data/scr_GameDataInfo_Json.h"
#include "platform/storage/Sqlite.h"
#include "tests/data/SampleRecord.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;
using Cloth = Info::eCLOTH_STATE_LIST;

// Puts records through the preference store and back: a test either fills the live record and
// saves it, or puts raw values into store.Prefs(), then loads and compares the result. R() is the
// live record, G() its owner and store the recording store set for each test. LoadIntoFreshRecord
// swaps in a new record first, so whatever it holds afterwards came from the store or from the
// load's own defaults. Tests about values that must survive a load call SaveDataManager::Load
// directly over the live record instead.
class SaveLoadTest : public savetest::SaveDataTest {
 protected:
  // A fresh record read from the store.
  void LoadIntoFreshRecord() {
    // Attach comes before Load because Load fills whichever record is live. A reference taken from
    // R() before this call belongs to the former record, so tests take theirs again afterwards.
    Info::_AtachUGDI(std::make_shared<Info::UserGameDataI>());
    SaveDataManager::Load();
  }
};

TEST_F(SaveLoadTest, SaveThenLoadGivesTheSameRecordBarDefaultItemsAndNoneNames) {
  savetest::FillSample(R(), 3);
  // Two rooms lose their names so that the save meets unset optionals, which come back as empty
  // text.
  R().m_RoomsSetWallSealNames[3].reset();
  R().m_RoomsSetFloorSealNames[8].reset();
  SaveDataManager::Save();
  // What a load is expected to give: Default costumes open (46..53 new unless already
  // set), every Default motion open, and none names read back as empty text.
  auto expected = G().m_AtachUGDI;
  // expected points to the live record itself, not to a copy, so these edits have to follow Save;
  // made earlier, they would be stored and the load would not have to supply them.
  expected->m_data_ClothesOpenFlag[0] = Cloth::OPEN;
  expected->m_data_ClothesOpenFlag[48] = Cloth::NEW;
  expected->m_data_ClothesOpenFlag[51] = Cloth::NEW;
  const std::string want = engine::json::ToJson(*expected);

  LoadIntoFreshRecord();
  // Guards the comparison: had the load run into the same object, the record would be compared
  // with itself.
  ASSERT_NE(G().m_AtachUGDI, expected);
  EXPECT_TRUE(savetest::SameText(engine::json::ToJson(R()), want));
  // want was made while these two names were still unset, so the match above does not tell an
  // unset name from an empty one; these checks do.
  EXPECT_EQ(R().m_RoomsSetWallSealNames[3], std::optional<std::string>(""));
  EXPECT_EQ(R().m_RoomsSetFloorSealNames[8], std::optional<std::string>(""));
}

// These defaults belong to keys missing from the store and differ from what _StartUpDataSet gives:
// wall and floor names are empty text rather than sprite names, for example.
TEST_F(SaveLoadTest, EmptyStoreGivesTheAbsentKeyDefaults) {
  SaveDataManager::Initialize();
  const auto& r = R();
  EXPECT_EQ(r.m_eOpenRoomId, Info::eROOMID::No101);  // not the start-up -1
  for (int room = 0; room < Info::kRoomCount; ++room) {
    EXPECT_EQ(r.m_RoomsSetWallSealNames[room], std::optional<std::string>("")) << room;
    EXPECT_EQ(r.m_RoomsSetFloorSealNames[room], std::optional<std::string>("")) << room;
    EXPECT_TRUE(r.m_RoomsSetItrSealSettingIList[room].m_InteriorSealSettingList->empty());
  }
  for (const auto& s : r.m_data_SealHaveUsedInfos) EXPECT_EQ(s, Info::SealHaveUsedInfo(0, 0));
  for (int s = 0; s < 9; ++s) {
    // A missing check level reads as 0 but a missing last clear as -1, while the start-up record
    // has -1 for both, so one set of defaults cannot stand in for the other.
    EXPECT_EQ(r.m_data_RecordCheckLv[s], 0);
    EXPECT_EQ(r.m_data_ExtraStageLastClear[s], -1);
  }
  EXPECT_EQ(r.m_iCheckedNewsIndex, -1);
  EXPECT_EQ(r.m_LocalOptionSoundBgmValue, 1.0f);
  EXPECT_EQ(r.m_LocalOptionSoundSeValue, 1.0f);
  EXPECT_EQ(r.m_data_ClothesOpenFlag[0], Cloth::OPEN);
  // 46 is the first costume that becomes NEW by default and 45 the last that stays LOCK, so the
  // pair pins the edge of the range.
  EXPECT_EQ(r.m_data_ClothesOpenFlag[46], Cloth::NEW);
  EXPECT_EQ(r.m_data_ClothesOpenFlag[45], Cloth::LOCK);
  EXPECT_TRUE(r.m_data_MotionsOpenFlag[10]);
  EXPECT_FALSE(r.m_data_MotionsOpenFlag[11]);
  EXPECT_TRUE(r.m_data_HaveGifts.empty());
}

// Flags follow two reading rules, told apart by values other than 0 and 1. Purchases and the
// sketch book mark are set by exactly 1, so 2 reads as false; motions, the tutorial and the ads
// flag are set by anything but 0, so 2 and -1 read as true.
TEST_F(SaveLoadTest, ExactlyOneVersusNotZero) {
  auto& p = store.Prefs();
  p.Put("PurchasedMotion0", int32_t(2));
  p.Put("PurchasedClothes1", int32_t(1));
  // Motion 11 is the one motion a load does not open by itself, so only here does the result show
  // how the stored value was read.
  p.Put("MotionsOpenFlag11", int32_t(2));
  p.Put("SketchBookNewMark", int32_t(2));
  p.Put("QuetionTutorial", int32_t(-1));
  p.Put("AdsDisable", int32_t(2));
  LoadIntoFreshRecord();
  EXPECT_TRUE(G()._order_GetAdsDisable());
  EXPECT_FALSE(G()._order_GetNowShopItemPurchased(Info::eShopItemTYPE::Motion, 0));
  EXPECT_TRUE(G()._order_GetNowShopItemPurchased(Info::eShopItemTYPE::Clothes, 1));
  EXPECT_TRUE(G()._order_GetMotionsOpenFlag(Info::eCharaMotionID::_11_SLEEP));
  EXPECT_FALSE(G()._order_GetSketchBookNewMark());
  EXPECT_TRUE(G()._order_GetQuestionTutorial());
}

TEST_F(SaveLoadTest, DeleteAllErasesForeignKeysAndWritesNothingBack) {
  savetest::FillSample(R());
  SaveDataManager::Save();
  auto& p = store.Prefs();
  p.Put("TermsOfService", int32_t(1));
  p.Put("GDPR_Etc", int32_t(1));
  p.Put("PushNoticeLang", "en");
  p.Put("MiniGameHowToPlay", int32_t(5));
  // Counted just before DeleteAll, so a default record written back would show as a longer list.
  const std::size_t writes = store.writes.size();

  SaveDataManager::DeleteAll();
  EXPECT_TRUE(p.Dump().empty());
  EXPECT_EQ(store.writes.size(), writes);
  // NONE rather than No101 shows that the record was rebuilt from the start-up defaults, not
  // loaded from the emptied store.
  EXPECT_EQ(R().m_eOpenRoomId, Info::eROOMID::NONE);  // the start-up record
  EXPECT_EQ(R().m_RoomsSetWallSealNames[0], std::optional<std::string>("spr_01_01_Img_Itr_Wal_00_00"));
}

// The stored text is used/held while SealHaveUsedInfo takes held first, so "3/4" becomes {4, 3}.
// One bad part voids both counts: "3/x" gives {0, 0}, not 3 used.
TEST_F(SaveLoadTest, SealCountsFollowTheObjectNameAndMalformedOnesReadZero) {
  struct Case {
    const char* text;
    Info::SealHaveUsedInfo want;  // owned, used
  };
  // Range is judged after parsing. "12/3" parses, its used count 12 comes down to 9 and the result
  // is {3, 9}. 2147483647 still fits 32 bits and is limited to 9, but 99999999999 does not fit, so
  // that text counts as malformed and reads zero.
  const Case cases[] = {
      {"3/4", {4, 3}}, {" 3 / 4 ", {4, 3}}, {"3", {0, 0}},
      {"3/x", {0, 0}}, {"1/2/3", {0, 0}},   {"", {0, 0}},      {"3/99999999999", {0, 0}},
      // Counts outside 0..9 are brought into it; used above held stays.
      {"-2/0", {0, 0}}, {"12/3", {3, 9}}, {"5/2147483647", {9, 5}}, {"9/9", {9, 9}},
  };
  for (const Case& c : cases) {
    store.Prefs().Put("SealHave_spr_01_01_Img_Itr_Wal_05_07", c.text);
    // The log keeps growing across the cases, so only lines added after this point may count for
    // the present one.
    const std::size_t before = LogLines().size();
    LoadIntoFreshRecord();
    EXPECT_EQ(R().m_data_SealHaveUsedInfos[468], c.want) << c.text;
    const auto lines = LogLines();
    const bool warned = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(), [](const std::string& l) {
      return l.starts_with("Warning: SealHave_spr_01_01_Img_Itr_Wal_05_07: held");
    });
    const std::string t = c.text;
    // The Warning belongs to counts that were parsed and then limited; malformed text reads zero
    // without it.
    EXPECT_EQ(warned, t == "-2/0" || t == "12/3" || t == "5/2147483647") << c.text;
  }
}

TEST_F(SaveLoadTest, ATakeOverRecordsSealCountsAreHeldToWhatAPlayerCanHold) {
  auto record = std::make_shared<Info::UserGameDataI>();
  // Held and used are limited separately to 0..9: {12, -1} becomes {9, 0}, while {2, 5} stays
  // although more are used than held.
  record->m_data_SealHaveUsedInfos[0] = {12, -1};
  record->m_data_SealHaveUsedInfos[1] = {2, 5};
  record->m_data_SealHaveUsedInfos[2] = {9, 8};
  Info::_AtachUGDI(record);
  EXPECT_EQ(R().m_data_SealHaveUsedInfos[0], Info::SealHaveUsedInfo(9, 0));
  EXPECT_EQ(R().m_data_SealHaveUsedInfos[1], Info::SealHaveUsedInfo(2, 5));
  EXPECT_EQ(R().m_data_SealHaveUsedInfos[2], Info::SealHaveUsedInfo(9, 8));
  const auto lines = LogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
              return l.starts_with("Warning: m_data_SealHaveUsedInfos spr_01_01_Img_Itr_Bed_00_Rug: held 12 and used -1");
            }),
            1);
}

// No open room (-1) is a value a record holds: it comes back as it went; one below it
// is out of range.
TEST_F(SaveLoadTest, NoOpenRoomSurvivesASaveAndALoad) {
  R().m_eOpenRoomId = Info::eROOMID::NONE;
  SaveDataManager::Save();
  // The fallback 0 differs from the expected -1, so a key that was never written fails here
  // instead of passing.
  EXPECT_EQ(store.Prefs().Int("OpenRoomId", 0), -1);
  LoadIntoFreshRecord();
  EXPECT_EQ(R().m_eOpenRoomId, Info::eROOMID::NONE);
  store.Prefs().Put("OpenRoomId", int32_t(-2));
  LoadIntoFreshRecord();
  EXPECT_EQ(R().m_eOpenRoomId, Info::eROOMID::No101);
}

// Each value lies outside what its field accepts and must come back as that field's default, not
// as the nearest valid value. Costume 54, for example, is one past the last id, 53, and reads as
// _00_Def.
TEST_F(SaveLoadTest, StoredValuesOutOfRangeReadAsDefaults) {
  auto& p = store.Prefs();
  p.Put("ClothesOpenFlag5", int32_t(7));
  p.Put("NowModelID", int32_t(54));
  p.Put("OpenRoomId", int32_t(12));
  p.Put("ExStageState_0", int32_t(-3));
  p.Put("QuestionRoomState8", int32_t(3));
  p.Put("MiniGameTrophy7", int32_t(4));
  p.Put("NowHomeBgm", int32_t(3));
  p.Put("Stage8ClearState", int32_t(9));
  p.Put("GiftNum", int32_t(-5));
  // The count claims 2147483647 seals while one row exists, and the list ends with that one seal.
  // The stored count therefore must not be used to size the list.
  p.Put("RoomEdit_2_SealNum", int32_t(2147483647));
  p.Put("RoomEdit_2_Itr0", "0,spr_01_01_Img_Itr_Bed_00_Bed,2,0,0,0");
  p.Put("FieldSaveData3", "{\"m_stStage\":{\"m_eSubStageID\":10}}");
  LoadIntoFreshRecord();
  const auto& r = R();
  EXPECT_EQ(r.m_data_ClothesOpenFlag[5], Cloth::LOCK);
  EXPECT_EQ(r.m_eNowCharaModelID, Info::eCharaModelID::_00_Def);
  EXPECT_EQ(r.m_eOpenRoomId, Info::eROOMID::No101);
  EXPECT_EQ(r.m_data_ExtraStageState[0], Info::eOMAKE_STATE_LIST::NONE);
  EXPECT_EQ(r.m_eQuestionRoom[8], Info::eQROOM_STATE_LIST::LOCK);
  EXPECT_EQ(r.m_data_BonusStageTrophy[7], Info::eMiniGameTrophyTYPE::NONE);
  EXPECT_EQ(r.m_eNowHomeBgm, Info::eBGM_LIST::COMP);
  EXPECT_EQ(r.m_eStage8ClearState, Info::eSTAGE8CLEAR_STATE_LIST::NONE);
  EXPECT_TRUE(r.m_data_HaveGifts.empty());
  EXPECT_EQ(r.m_RoomsSetItrSealSettingIList[2].m_InteriorSealSettingList->size(), 1u);
  EXPECT_EQ(r.m_data_FieldSaveDatas[3]->m_stStage.m_eSubStageID, scr_03_96_StageManagerCtrl_eSUB_STAGE::_00);
}

// Load runs over the live record here, because fresh slots would hold nothing to lose. The marks
// set beforehand show that neither cut-off JSON nor empty text resets a slot.
TEST_F(SaveLoadTest, EmptyOrMalformedFieldTextLeavesTheSlotUnchanged) {
  auto slot = G()._order_field_GetFieldSaveData(2);
  slot->m_IsPlaying = true;
  store.Prefs().Put("FieldSaveData2", "{\"m_IsPlaying\":fal");
  store.Prefs().Put("OmakeSaveData2_1", "");
  auto omake = G()._order_omake_GetFieldSaveData(2, 1);
  omake->m_stItem.m_iGetPaintFLAG = 5;
  SaveDataManager::Load();
  // The same pointer as before: the load did not put a new object in the slot, so pointers handed
  // out earlier still refer to it.
  EXPECT_EQ(G()._order_field_GetFieldSaveData(2), slot);
  EXPECT_TRUE(slot->m_IsPlaying);
  EXPECT_EQ(omake->m_stItem.m_iGetPaintFLAG, 5);
  // Kept for a support request, once, with one Warning naming where.
  EXPECT_EQ(store.Prefs().String("FieldSaveData2_unreadable"), "{\"m_IsPlaying\":fal");
  const auto lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Warning: Save record FieldSaveData2: the stage record is not readable and was kept under "
                       "FieldSaveData2_unreadable; the stage starts anew"),
            1);
}

// One value its field cannot take costs that value, with one Warning naming the key and
// the field; the rest of the stage record is read.
TEST_F(SaveLoadTest, AFieldTextWithOneBadValueKeepsTheRest) {
  scr_03_91_FieldStageSaveDataI good;
  good.m_stStage.m_eSubStageID = scr_03_96_StageManagerCtrl_eSUB_STAGE::_01;
  good.m_stItem.m_lstHavItmCodes = {5};
  good.m_stItem.m_lstHavItmEnableUseCnts = {1};
  good.m_stChar.m_vPos = {-5.0f, 0.5f, 2.0f};
  std::string text = good.ToJsonText();
  // 1e999 is well-formed JSON but too large for a float, so only this value fails, not the whole
  // text. The 7 is the length of "y":0.5 with its quotes; 0.5 has an exact short form, which lets
  // the search find it.
  text.replace(text.find("\"y\":0.5"), 7, "\"y\":1e999");
  store.Prefs().Put("FieldSaveData1", text);
  LoadIntoFreshRecord();
  const auto& slot = *G()._order_field_GetFieldSaveData(1);
  EXPECT_EQ(slot.m_stStage.m_eSubStageID, scr_03_96_StageManagerCtrl_eSUB_STAGE::_01);
  EXPECT_EQ(slot.m_stItem.m_lstHavItmCodes, std::vector<int32_t>{5});
  // Only y falls back to its fresh 0; x and z on either side keep their stored values.
  EXPECT_EQ(slot.m_stChar.m_vPos, engine::Vec3(-5.0f, 0.0f, 2.0f));
  const auto lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Warning: Save record FieldSaveData1: m_stChar.m_vPos.y took the fresh value; the rest of the "
                       "stage record is kept"),
            1);
  // No copy is put aside, since the text as a whole could be read.
  EXPECT_FALSE(store.Prefs().Has("FieldSaveData1_unreadable"));
}

// A save the store cannot commit (a write lock held elsewhere) stays pending, with the
// store's own Warning naming the cause as its one message.
TEST_F(SaveLoadTest, AFailedSaveLogsOneWarning) {
  auto prefs = engine::Prefs::Open(DataDir());
  // onDisk works through the raw pointer, so prefs is declared first and outlives it.
  SaveDataManager::PrefsStore onDisk(prefs.get());
  SaveDataManager::SetStore(&onDisk);
  engine::sql::Db other;
  ASSERT_EQ(other.Open((std::filesystem::path(DataDir()) / engine::Prefs::kDatabaseFile).string()), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without any write, so the commit inside
  // Save cannot get it.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  const std::size_t before = LogLines().size();
  SaveDataManager::Save();
  const std::vector<std::string> lines = LogLines();
  std::vector<std::string> added;
  for (std::size_t i = before; i < lines.size(); ++i) {
    if (lines[i].rfind("Warning: ", 0) == 0 || lines[i].rfind("Error: ", 0) == 0) added.push_back(lines[i]);
  }
  ASSERT_EQ(added.size(), 1u) << ::testing::PrintToString(added);
  EXPECT_EQ(added[0].rfind("Warning: Preferences: the save was not written", 0), 0u) << added[0];
  // The failed commit keeps its changes: once the other connection rolls back, a plain Commit
  // writes them without a second Save.
  EXPECT_TRUE(prefs->HasUncommittedChanges());
  ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
  EXPECT_TRUE(prefs->Commit());
  // Puts the fixture's store back before onDisk, a local, goes out of scope.
  SaveDataManager::SetStore(&store);
}

// Every write clamps the counts to 0..9999; a stored count outside is clamped as it is read.
TEST_F(SaveLoadTest, PigmentCountsOutsideTheRangeAreClampedWithAWarning) {
  store.Prefs().Put("PigmentNum3", int32_t(12000));
  store.Prefs().Put("PigmentNum2", int32_t(-3));
  store.Prefs().Put("PigmentNum1", int32_t(12));
  LoadIntoFreshRecord();
  EXPECT_EQ(G()._order_GetNowPigmentNum(3), 9999);
  EXPECT_EQ(G()._order_GetNowPigmentNum(2), 0);
  EXPECT_EQ(G()._order_GetNowPigmentNum(1), 12);
  int warnings = 0;
  // Each comparison adds 0 or 1. Two lines are expected for three stored counts, as 12 is in range
  // and gives no Warning.
  for (const auto& line : LogLines()) warnings += line.find("PigmentNum") != std::string::npos;
  EXPECT_EQ(warnings, 2);
}

}  // namespace
