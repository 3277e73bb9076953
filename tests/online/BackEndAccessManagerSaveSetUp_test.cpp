// How the automatic login sets the save record up for this start: a new account, a
// played save, a take-over record, the pigment counts from the server once, and the
// daily gift committed with its day.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "online/zorvNCMBInheritanceSaveData.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "tests/data/ForwardingStore.h"
#include "tests/online/AccessFixture.h"

namespace accesstest {
namespace {

// The wall seal that the start-up record puts into room 0.
constexpr const char* kWall = "spr_01_01_Img_Itr_Wal_00_00";
constexpr const char* kFloor = "spr_01_01_Img_Itr_Flo_00_00";

// Counts reads of keys that start with a prefix.
class CountingStore : public savetest::ForwardingStore {
 public:
  CountingStore(SaveDataManager::Store& inner, std::string prefix)
      : ForwardingStore(inner), m_prefix(std::move(prefix)) {}
  // The comma operator runs Note first and then returns the forwarded value, so counting does not
  // change what the caller reads.
  int32_t GetInt(std::string_view k, int32_t d) override { return Note(k), ForwardingStore::GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return Note(k), ForwardingStore::GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override {
    return Note(k), ForwardingStore::GetString(k, d);
  }
  std::string_view GetStringView(std::string_view k, std::string_view d) override {
    return Note(k), ForwardingStore::GetStringView(k, d);
  }
  int reads = 0;
  // Counts reads of every key. A test needs it to show that the store was in use at all, since
  // zero matching reads would otherwise prove nothing.
  int allReads = 0;

 private:
  // substr shortens itself to the key's length, so a key shorter than the prefix simply does not
  // match. The underscore at the end of a prefix matters: "RoomEdit_1_" does not match a key that
  // starts with "RoomEdit_10_".
  void Note(std::string_view k) {
    ++allReads;
    if (k.substr(0, m_prefix.size()) == m_prefix) ++reads;
  }
  std::string m_prefix;
};

// Drives the save set-up in two ways: Login runs the complete sequence, while EndLogin hands a
// chosen login result to the step that waits for it. Both expect exactly one result, so a test
// that logs in repeatedly must clear the results in between.
class BackEndAccessManagerSaveSetUp : public AccessTest {
 protected:
  // The login's end as the automatic login hands it over, at the step that waits for it.
  void EndLogin(bool isCreateUser, std::shared_ptr<zorvNCMB::InheritanceSaveData> save,
                std::shared_ptr<zorvNCMB::ServerPlayerData> server) {
    Mgr::_RequestAccess(Code::AutoLogin, Handler());
    mgr->m_NowCtrlStatus = 1;  // as if step 0 had started a login that answers now
    mgr->_AutoLoginEndCallBack(isCreateUser, std::move(save), std::move(server), zorvNCMB::AutoLogin::eERROR_LIST::NONE);
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
  }
  void Login() {
    Mgr::_RequestAccess(Code::AutoLogin, Handler());
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
  }
  // Checks the number of install gifts and also the content of each one: 10 units of pigment 8,
  // the slot that ExpectPigments treats as the rare one.
  void ExpectInstallGift(int count) {
    EXPECT_EQ(GiftsWithCode(Gift::kCodeInstallOrClear), count);
    for (const auto& g : info->_order_GetNowOneGiftDataIList()) {
      if (g->m_GiftCode != Gift::kCodeInstallOrClear) continue;
      EXPECT_EQ(g->m_GiftItemTYPE, scr_GameDataInfo::eItemTYPE::Pigment);
      EXPECT_EQ(g->m_GiftItemID, 8);
      EXPECT_EQ(g->m_GiftItemNUM, 10);
      EXPECT_EQ(static_cast<int>(g->m_eMsg), 49);
    }
  }
  void SetPigments(int n) {
    // Nine slots are filled: 0 to 7 for the colours and 8 for the rare pigment.
    for (int c = 0; c <= 8; ++c) info->_order_SetPigmentNum(c, n);
  }
  void ExpectPigments(int colours, int rare) {
    for (int c = 0; c < 8; ++c) EXPECT_EQ(info->_order_GetNowPigmentNum(c), colours) << c;
    EXPECT_EQ(info->_order_GetNowPigmentNum(8), rare);
  }
};

TEST_F(BackEndAccessManagerSaveSetUp, ANewAccountOnAnUnplayedSaveGetsTheStartUpRecordAndOneInstallGift) {
  info->_SetParam_LocalOptionSoundBGMValue(0.25f);
  info->_SetParam_LocalOptionSoundSEValue(0.75f);
  info->_order_SetCheckedNewsIndex(5);
  info->_order_SetShareCount(4);  // anything else goes
  // The wall name is removed beforehand, so finding kWall after the login shows that the start-up
  // record was really applied. The sound values and the news index are the ones that must survive
  // it.
  info->_gdiUtil_SetWallSealName(0, std::nullopt);
  SaveDataManager::Save();
  Login();
  EXPECT_EQ(info->_GetParam_LocalOptionSoundBGMValue(), 0.25f);
  EXPECT_EQ(info->_GetParam_LocalOptionSoundSEValue(), 0.75f);
  EXPECT_EQ(info->_order_GetCheckedNewsIndex(), 5);
  EXPECT_EQ(info->_order_GetShareCount(), 0);
  EXPECT_EQ(info->_gdiUtil_GetWallSealName(0), kWall);
  EXPECT_TRUE(info->_order_GetIsLoadPigFromSvr());
  ExpectInstallGift(1);
  EXPECT_EQ(DailyGifts(), 1);
}

TEST_F(BackEndAccessManagerSaveSetUp, AnyFirstPlayBitKeepsTheDeviceRecord) {
  for (int bits : {1, 4, 0x100}) {
    SCOPED_TRACE(bits);
    results.clear();
    // Each round has to start without the login date that the round before it stored. Gifts do
    // pile up over the rounds, which is why the install gifts are compared with their earlier
    // number.
    engine::Prefs::Instance().Erase("LastLoginDate");
    info->_order_SetFirstPlayFlag(bits);
    info->_order_SetShareCount(9);
    SaveDataManager::Save();
    const int installBefore = GiftsWithCode(Gift::kCodeInstallOrClear);
    Login();  // the offline answer says "new account"
    EXPECT_EQ(info->_order_GetShareCount(), 9);
    EXPECT_EQ(info->_order_GetFirstPlayFlag(), bits);
    EXPECT_EQ(GiftsWithCode(Gift::kCodeInstallOrClear), installBefore);
  }
}

TEST_F(BackEndAccessManagerSaveSetUp, ATakeOverRecordReplacesTheLiveOneBeforeTheFirstPlayTest) {
  struct Case {
    const char* what;
    int takenBits;
    int shareCount;
    int installGifts;
  };
  // Both records arrive with a share count of 42. Bits 2 mark the first as played, so it stays at
  // 42 without a gift. Bits 0 leave the second unplayed, so the start-up record replaces it: the
  // count falls to 0 and one install gift is added.
  const Case cases[] = {{"played record taken over", 2, 42, 0}, {"unplayed record taken over", 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    results.clear();
    info->_StartUpDataSet();  // the device's own record: never played
    SaveDataManager::Save();
    auto taken = std::make_shared<scr_GameDataInfo::UserGameDataI>();
    taken->m_data_FirstPlayFlag = c.takenBits;
    taken->m_data_ShareCount = 42;
    auto save = std::make_shared<zorvNCMB::InheritanceSaveData>();
    save->m_UserGameDataI = taken;
    EndLogin(true, save, std::make_shared<zorvNCMB::ServerPlayerData>());
    EXPECT_EQ(info->_order_GetFirstPlayFlag(), c.takenBits);
    EXPECT_EQ(info->_order_GetShareCount(), c.shareCount);
    ExpectInstallGift(c.installGifts);
    EXPECT_EQ(engine::Prefs::Instance().Int("ShareCount"), c.shareCount);
  }
}

TEST_F(BackEndAccessManagerSaveSetUp, TheHubRoomsLayoutIsNeverRead) {
  PlayedSave();
  SaveDataManager::PrefsStore prefs;
  CountingStore counting(prefs, "RoomEdit_1_");
  // The counting store goes in after PlayedSave, so only reads made by the login are counted. It
  // is a local object and has to be taken out before the test ends; a fatal assertion inside Login
  // leaves only Login, so the reset still runs.
  SaveDataManager::SetStore(&counting);
  Login();
  SaveDataManager::SetStore(nullptr);
  EXPECT_GT(counting.allReads, 0);
  EXPECT_EQ(counting.reads, 0);
}

TEST_F(BackEndAccessManagerSaveSetUp, PigmentCountsComeOnlyFromARecordTheServerSentWithCounts) {
  struct Case {
    const char* what;
    std::shared_ptr<zorvNCMB::ServerPlayerData> server;
    bool alreadyTaken;
    int colours, rare;
    bool takenAfter;
  };
  auto withCounts = std::make_shared<zorvNCMB::ServerPlayerData>();
  withCounts->pig = {7, 7, 7, 7, 7, 7, 7, 7};
  withCounts->rare = 3;
  auto shortList = std::make_shared<zorvNCMB::ServerPlayerData>();
  shortList->pig = {7};
  shortList->rare = 3;
  // All cases start at 50. Counts of 7 and 3 replace that only if the list is not empty and the
  // flag is still false; taking them sets the flag, so a later login leaves the player's counts
  // alone.
  const Case cases[] = {
      {"offline answer's empty record", std::make_shared<zorvNCMB::ServerPlayerData>(), false, 50, 50, false},
      {"no record at all", nullptr, false, 50, 50, false},
      {"server counts", withCounts, false, 7, 3, true},
      {"server counts, already taken", withCounts, true, 50, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    results.clear();
    engine::Prefs::Instance().Erase("LastLoginDate");
    SetPigments(50);
    info->_order_SetIsLoadPigFromSvr(c.alreadyTaken);
    PlayedSave();
    EndLogin(false, nullptr, c.server);
    ExpectPigments(c.colours, c.rare);
    EXPECT_EQ(info->_order_GetIsLoadPigFromSvr(), c.takenAfter);
  }
  // A shorter list gives 0 for the colours it lacks.
  results.clear();
  SetPigments(50);
  info->_order_SetIsLoadPigFromSvr(false);
  PlayedSave();
  EndLogin(false, nullptr, shortList);
  // The list {7} fills colour 0 only. Colours 1 to 7 become 0 and do not keep their 50, because a
  // list that is not empty counts as a full answer.
  EXPECT_EQ(info->_order_GetNowPigmentNum(0), 7);
  for (int c = 1; c < 8; ++c) EXPECT_EQ(info->_order_GetNowPigmentNum(c), 0) << c;
}

TEST_F(BackEndAccessManagerSaveSetUp, APlayedSaveKeepsItsCountsAfterAnOfflineLogin) {
  SetPigments(50);
  info->_order_SetIsLoadPigFromSvr(false);
  PlayedSave();
  Login();
  ExpectPigments(50, 50);
  // Loading again replaces the values in memory with the stored ones, so the second check would
  // catch a login that wrote wrong counts to storage only.
  SaveDataManager::Load();  // as stored
  ExpectPigments(50, 50);
  EXPECT_FALSE(info->_order_GetIsLoadPigFromSvr());
}

TEST_F(BackEndAccessManagerSaveSetUp, TheDailyGiftIsCommittedWithItsDay) {
  PlayedSave();
  Login();
  // Another store over the same folder sees only what was committed.
  auto other = engine::Prefs::Open(DataDir());
  EXPECT_EQ(other->Int("TotalLoginDay"), 1);
  EXPECT_EQ(other->Int("GiftNum"), 1);
  EXPECT_NE(other->String("Gift_0").find(std::to_string(Gift::kCodeDailyLogin)), std::string::npos)
      << other->String("Gift_0");
}

}  // namespace
}  // namespace accesstest
