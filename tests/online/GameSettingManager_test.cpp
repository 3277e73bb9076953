// The server game settings: loaded after a login and on demand, partial records, errors
// and the one wait the login bonus and the news use.
#include <gtest/gtest.h>

#include "data/ConstantDefines.h"
#include "platform/backend/Seed.h"
#include "tests/online/BackendLoginFixture.h"

namespace logintest {
namespace {

using Step = GameSettingManager::eLOAD_LIST;
using engine::backend::Record;
using Key = ConstantDefines::NCMBDataStoreKey;

// Waits as the settings' users do, from a task of its own.
class SettingsUser : public engine::Component {
 public:
  bool done = false;
  // WaitLoadEnd fills this by reference while the task is suspended, so it is a member and not a
  // local of the caller.
  bool loaded = false;
  void Begin() { StartTask(Run()); }

 private:
  engine::Task Run() {
    co_await GameSettingManager::WaitLoadEnd(loaded);
    // Set after a failed load too; loaded tells the two endings apart.
    done = true;
  }
};

// Drives the settings directly with a successful login result, so most tests need no real login.
class GameSettingManagerTest : public BackendLoginTest {
 protected:
  void PutSetting(engine::backend::Fields fields) {
    Record r(ConstantDefines::NCMBDataStoreClass::GAMESETTING);
    // The fixed ID makes each put address the same record, and ReplaceFields swaps the whole set,
    // so a partial row holds just the fields it names.
    r.SetObjectId("GameSetting0001");
    r.ReplaceFields(std::move(fields));
    // These loads run without a logged-in user, so the record has to be readable by everyone.
    r.SetAccessList(engine::backend::Acl::PublicRead());
    ASSERT_TRUE(client->GetServer()->PutRecord(r).Ok());
  }
  void LoadToEnd() {
    settings->Load(AutoLogin::eERROR_LIST::NONE);
    // Loading must begin inside the call. For that reason this helper does not suit settings that
    // have already loaded, where Load does nothing.
    EXPECT_TRUE(settings->IsLoad());
    // The wait also ends when the load fails, so callers check m_eLoadStep themselves.
    ASSERT_TRUE(RunUntil([&] { return !settings->IsLoad(); }, 10));
  }
};

TEST_F(GameSettingManagerTest, BuiltInValuesUntilALoad) {
  EXPECT_EQ(settings->m_NewDay, 0);
  // The partial-record test depends on these two starting values, 0 and 4.
  EXPECT_EQ(settings->m_ChangeHour, 4);
  EXPECT_EQ(settings->m_eLoadStep, Step::NONE);
  EXPECT_FALSE(settings->IsLoadEnd());
}

TEST_F(GameSettingManagerTest, ARecordWithBothValuesEndsLoaded) {
  // The hour is 2^32 + 6, of which the low 32 bits, 6, are kept.
  PutSetting({{Key::NEW_DAY, int64_t{3}}, {Key::CHANGE_HOUR, (int64_t(1) << 32) + 6}});
  LoadToEnd();
  EXPECT_EQ(settings->m_eLoadStep, Step::END);
  EXPECT_EQ(settings->m_NewDay, 3);
  EXPECT_EQ(settings->m_ChangeHour, 6);
  settings->Load(AutoLogin::eERROR_LIST::NONE);  // loaded stays loaded
  // Still one query: the second Load returned without asking the server.
  EXPECT_EQ(client->CallCount(Call::FindRecords), 1);
}

TEST_F(GameSettingManagerTest, PartialOrMissingRecordsLeaveParamError) {
  struct Row {
    const char* name;
    std::optional<engine::backend::Fields> fields;
    int newDay;
    int changeHour;
  };
  const Row rows[] = {
      {"only the hour", engine::backend::Fields{{Key::CHANGE_HOUR, int64_t{6}}}, 0, 6},
      {"only the days", engine::backend::Fields{{Key::NEW_DAY, int64_t{9}}}, 9, 4},
      {"hour not a number", engine::backend::Fields{{Key::NEW_DAY, int64_t{9}}, {Key::CHANGE_HOUR, std::string("6")}},
       9, 4},
      {"no record", std::nullopt, 0, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removes the previous row's record; without this the "no record" row would find one.
    client->GetServer()->Reset();
    // A field missing from the record leaves the member as it was, so the built-in values are
    // restored before each row. The step needs no reset, because a load that ended in PARAM_ERROR
    // can be started again.
    settings->m_NewDay = 0;
    settings->m_ChangeHour = 4;
    if (row.fields) PutSetting(*row.fields);
    LoadToEnd();
    EXPECT_EQ(settings->m_eLoadStep, Step::PARAM_ERROR);
    EXPECT_EQ(settings->m_NewDay, row.newDay);
    EXPECT_EQ(settings->m_ChangeHour, row.changeHour);
  }
}

TEST_F(GameSettingManagerTest, AQueryErrorIsLoggedAndLoadsAgainLater) {
  client->FailNthCall(Call::FindRecords, 1);
  LoadToEnd();
  EXPECT_EQ(settings->m_eLoadStep, Step::SERVER_ERROR);
  const auto log = LogLines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    // The line must carry both the server's error code and its message.
    return l.find("Load GameSetting error!!【E500001】injected failure") != std::string::npos;
  }));
  PutSetting({{Key::NEW_DAY, int64_t{1}}, {Key::CHANGE_HOUR, int64_t{2}}});
  // The fault covers one query only, and SERVER_ERROR does not block another load, so this one
  // gets through.
  LoadToEnd();
  EXPECT_EQ(settings->m_eLoadStep, Step::END);
}

TEST_F(GameSettingManagerTest, ALoginEventWithAnErrorStartsNoQuery) {
  for (auto e : {AutoLogin::eERROR_LIST::LOGIN, AutoLogin::eERROR_LIST::REGIST_MEMBER,
                 AutoLogin::eERROR_LIST::INHERITANCE, AutoLogin::eERROR_LIST::LOGOUT}) {
    // Raised by hand, as the login would do it. The settings listen to this event and must ignore
    // every result other than success.
    login->m_LoginEvent(e);
  }
  // Gives a query that starts late the time to be counted.
  RunFrames(3);
  EXPECT_EQ(client->CallCount(Call::FindRecords), 0);
  EXPECT_EQ(settings->m_eLoadStep, Step::NONE);
}

TEST_F(GameSettingManagerTest, LoadWhileLoadingAddsNoQuery) {
  // The delay keeps the first query pending, so the repeated calls fall both in the same frame and
  // in a later one.
  client->SetLatencyFrames(3);
  settings->Load(AutoLogin::eERROR_LIST::NONE);
  settings->Load(AutoLogin::eERROR_LIST::NONE);
  RunFrames(1);
  ASSERT_TRUE(settings->IsLoad());
  settings->Load(AutoLogin::eERROR_LIST::NONE);
  RunFrames(3);
  EXPECT_FALSE(settings->IsLoad());
  EXPECT_EQ(client->CallCount(Call::FindRecords), 1);
}

TEST_F(GameSettingManagerTest, TheSeededRecordIsLoadedAfterALogin) {
  ASSERT_TRUE(engine::backend::Seed::ApplyFile(*client->GetServer(),
                                               std::filesystem::path(WF_SOURCE_ASSETS) / "backend" / "seed.json",
                                               WF_SOURCE_ASSETS));
  UseServer(true);
  ASSERT_TRUE(LoginToAnswer());
  // No Load is called here: the successful login starts it through the login event. The step check
  // below makes sure that a load really ran.
  ASSERT_TRUE(RunUntil([&] { return !settings->IsLoad(); }, 10));
  EXPECT_EQ(settings->m_eLoadStep, Step::END);
  EXPECT_EQ(settings->m_NewDay, 7);
  EXPECT_EQ(settings->m_ChangeHour, 4);
}

TEST_F(GameSettingManagerTest, TheWaitLoadsWhenNeededAndSaysWhetherLoaded) {
  auto* user = engine::Node::Create("User")->Add<SettingsUser>().Get();
  PutSetting({{Key::NEW_DAY, int64_t{5}}, {Key::CHANGE_HOUR, int64_t{3}}});
  user->Begin();
  // The task runs up to its first wait inside Begin, so the load it asks for is already under way.
  EXPECT_TRUE(settings->IsLoad());
  ASSERT_TRUE(RunUntil([&] { return user->done; }, 10));
  EXPECT_TRUE(user->loaded);
  EXPECT_EQ(settings->m_ChangeHour, 3);

  // Loaded: the wait asks nothing and ends at once.
  auto* again = engine::Node::Create("Again")->Add<SettingsUser>().Get();
  again->Begin();
  // No frame has run since Begin, so the wait did not suspend at all.
  EXPECT_TRUE(again->done);
  EXPECT_TRUE(again->loaded);
  EXPECT_EQ(client->CallCount(Call::FindRecords), 1);
}

TEST_F(GameSettingManagerTest, TheWaitReportsAFailedLoad) {
  auto* user = engine::Node::Create("User")->Add<SettingsUser>().Get();
  user->Begin();  // no record on the server
  ASSERT_TRUE(RunUntil([&] { return user->done; }, 10));
  // The wait ends without a retry when the load fails, and the caller learns of it through this
  // flag.
  EXPECT_FALSE(user->loaded);
  EXPECT_EQ(settings->m_eLoadStep, Step::PARAM_ERROR);
}

}  // namespace
}  // namespace logintest
