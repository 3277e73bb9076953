// The server data store: reachability, the player record's read and write, the
// account's deletion, the connection check and records kept as JSON preferences.
#include <gtest/gtest.h>

#include "data/ConstantDefines.h"
#include "online/zorvNCMBPlayerPrefsUtils.h"
#include "platform/net/Http.h"
#include "platform/net/Hosts.h"
#include "platform/storage/Assets.h"
#include "tests/online/BackendLoginFixture.h"

namespace logintest {

struct NewsMarks {
  std::vector<int> list;
};
// The prefs test below expects the field name "list" as the JSON key, so renaming the field
// changes the stored text.
ENGINE_RECORD(NewsMarks, list)

namespace {

using Err = DataStoreManager::eERROR_LIST;
using Class = ConstantDefines::NCMBDataStoreClass;
using Key = ConstantDefines::NCMBDataStoreKey;
using engine::backend::Record;
using engine::net::NetworkReach;

// Turns the store's callbacks into plain return values: Load and Remove start a request, run
// frames until it answers and return what arrived. Tests that need records on the server call
// SignedUp first, which also fills playerId.
class DataStoreManagerTest : public BackendLoginTest {
 protected:
  // A first run on the server; the player's records exist afterwards.
  void SignedUp() {
    UseServer(true);
    ASSERT_TRUE(LoginToAnswer());
    ASSERT_EQ(answers.back().error, AutoLogin::eERROR_LIST::NONE);
    auto ref = zorvNCMB::PlayerDataReference(*client->CurrentUser());
    ASSERT_TRUE(ref);
    // Kept here because the deletion tests look the record up after its user is gone.
    playerId = ref->objectId;
  }
  // The lookup result is dereferenced unchecked, so the record must exist. What comes back is a
  // copy; changing it does nothing on the server until it is put back.
  Record PlayerRecord() { return *client->GetServer()->PeekRecord(Class::PLAYER_DATA, playerId); }
  // Puts the record back changed, as the operator would.
  void ChangePlayerRecord(const std::function<void(Record&)>& change) {
    Record r = PlayerRecord();
    change(r);
    ASSERT_TRUE(client->GetServer()->PutRecord(r).Ok());
  }
  // The called flag tells "no answer yet" apart from an answer of NONE, which is also the starting
  // value of error.
  struct Loaded {
    bool called = false;
    std::shared_ptr<ServerPlayerData> data;
    Err error = Err::NONE;
  };
  Loaded Load() {
    Loaded l;
    store->LoadServerPlayerDataAsync([&](bool always, std::shared_ptr<ServerPlayerData> d, Err e) {
      // The first argument is expected to be true for failed loads too, since every test goes
      // through here.
      EXPECT_TRUE(always);
      l = {true, std::move(d), e};
    });
    // The callback writes to the local l by reference, so the answer has to arrive before this
    // function returns.
    EXPECT_TRUE(RunUntil([&] { return l.called; }, 10));
    return l;
  }
  // Counts the answers instead of setting a flag, so that a second one is noticed.
  struct Removed {
    int calls = 0;
    Err error = Err::NONE;
    std::string supportId;
  };
  Removed Remove() {
    Removed r;
    store->RemovePlayerData([&](Err e, const std::string& id) {
      ++r.calls;
      r.error = e;
      r.supportId = id;
    });
    // The limit is far higher than for a load because a deletion logs in and then makes a chain of
    // server calls, one after another.
    RunUntil([&] { return r.calls > 0; }, 200);
    // A few more frames give a wrongly repeated answer time to arrive; the tests then expect calls
    // to be 1.
    RunFrames(5);
    return r;
  }

  std::string playerId;
};

TEST_F(DataStoreManagerTest, SwitchOffSaveAnswersNoneAndRemoveDeletesNothing) {
  std::vector<Err> saved;
  store->SaveServerPlayerData(ServerPlayerData(), [&](Err e) { saved.push_back(e); });
  // No frame has run, so the answer came from inside the call. With the server switched off a save
  // counts as done, while a removal is refused below because it would otherwise claim to have
  // deleted something.
  EXPECT_EQ(saved, std::vector<Err>{Err::NONE});
  const Removed r = Remove();
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(r.error, Err::NOT_LOGIN);
  EXPECT_EQ(r.supportId, "");
  EXPECT_EQ(TotalCalls(), 0);
}

TEST_F(DataStoreManagerTest, ReachabilityAnswersBeforeReturning) {
  struct Row {
    NetworkReach reach;
    Err expected;
  };
  for (const Row& row : {Row{NetworkReach::NotReachable, Err::SERVER}, Row{NetworkReach::LocalNetwork, Err::NONE},
                         Row{NetworkReach::CarrierData, Err::NONE}}) {
    SCOPED_TRACE(std::string(engine::net::Network::ModeName(row.reach)));
    engine::net::Network::SetOverride(row.reach);
    std::vector<Err> got;
    DataStoreManager::CheckInternetReachability([&](Err e) { got.push_back(e); });
    // No frames are run here either: the answer is in the list when the call returns. Any kind of
    // connection is good enough, and only the lack of one gives SERVER.
    EXPECT_EQ(got, std::vector<Err>{row.expected});
  }
}

TEST_F(DataStoreManagerTest, NoUserMeansNotLogin) {
  UseServer(true);
  std::vector<Err> saved;
  store->SaveServerPlayerData(ServerPlayerData(), [&](Err e) { saved.push_back(e); });
  // The server is switched on but nobody has logged in, so unlike the switched-off case the save
  // must report that nothing was stored.
  EXPECT_EQ(saved, std::vector<Err>{Err::NOT_LOGIN});
  const Loaded l = Load();
  EXPECT_EQ(l.error, Err::NOT_LOGIN);
  EXPECT_FALSE(l.data);
}

TEST_F(DataStoreManagerTest, ThePlayerRecordIsReadAsItIs) {
  SignedUp();
  ChangePlayerRecord([](Record& r) {
    r.Set(Key::PIGMENT, engine::backend::IntArray{3, (int64_t(1) << 32) + 5, -1});
    r.Set(Key::RARE_PIG, int64_t{0x7fffffff} + 3);
  });
  const Loaded l = Load();
  EXPECT_EQ(l.error, Err::NONE);
  ASSERT_TRUE(l.data);
  EXPECT_EQ(l.data->pig, (std::vector<int>{3, 5, -1}));  // the low 32 bits
  EXPECT_EQ(l.data->rare, static_cast<int>(0x80000002u));
}

TEST_F(DataStoreManagerTest, ValuesOfTheWrongKindCountAsAbsent) {
  SignedUp();
  // One field has the wrong type and the other is missing. Both must end as the default value with
  // a warning, and the load as a whole still succeeds.
  ChangePlayerRecord([](Record& r) {
    r.Set(Key::PIGMENT, std::string("12"));
    r.Remove(Key::RARE_PIG);
  });
  const Loaded l = Load();
  ASSERT_TRUE(l.data);
  EXPECT_TRUE(l.data->pig.empty());
  EXPECT_EQ(l.data->rare, 0);
  auto mentions = [&](const std::string& key) {
    // Copied once, so that begin and end below belong to the same list.
    const auto log = LogLines();
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      // The quotes are part of the search, so a longer key that contains this one does not count.
      return line.starts_with("Warning") && line.find("'" + key + "'") != std::string::npos;
    });
  };
  EXPECT_TRUE(mentions("pig"));
  EXPECT_TRUE(mentions("rare"));

  // A user whose "playerID" is not a reference has no record to read.
  client->CurrentUser()->Set(Key::PLAYER_ID, std::string("abc"));
  // Without a usable reference there is nothing to fall back on, so this is an error, unlike the
  // two bad fields above.
  EXPECT_EQ(Load().error, Err::SERVER);
  EXPECT_TRUE(mentions("playerID"));
}

TEST_F(DataStoreManagerTest, SaveWritesTheCountsIntoThePlayerRecord) {
  SignedUp();
  ServerPlayerData data;
  data.pig = {1, 2, 3, 4, 5, 6, 7, 8};
  data.rare = 9;
  std::vector<Err> saved;
  store->SaveServerPlayerData(data, [&](Err e) { saved.push_back(e); });
  ASSERT_TRUE(RunUntil([&] { return !saved.empty(); }, 10));
  EXPECT_EQ(saved, std::vector<Err>{Err::NONE});
  // Read straight from the server, not through Load, so a fault shared by saving and loading
  // cannot hide.
  EXPECT_EQ(PlayerRecord().GetIntArray(Key::PIGMENT), (engine::backend::IntArray{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(PlayerRecord().GetInt(Key::RARE_PIG), 9);

  // The count starts when the fault is set: the save above has already been made, and 1 means the
  // next one.
  client->FailNthCall(Call::SaveRecord, 1);
  saved.clear();
  store->SaveServerPlayerData(ServerPlayerData(), [&](Err e) { saved.push_back(e); });
  ASSERT_TRUE(RunUntil([&] { return !saved.empty(); }, 10));
  EXPECT_EQ(saved, std::vector<Err>{Err::SERVER});
}

TEST_F(DataStoreManagerTest, DeletionRemovesEveryRecordAndTheUser) {
  SignedUp();
  // Taken before the removal, because the contact record is looked up by this ID afterwards.
  const std::string support = login->GetSupportID();
  const Removed r = Remove();
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(r.error, Err::NONE);
  EXPECT_EQ(r.supportId, "");
  EXPECT_FALSE(client->GetServer()->PeekRecord(Class::PLAYER_DATA, playerId));
  EXPECT_FALSE(client->GetServer()->PeekRecord(Class::CONTACT_DATA, support));
  EXPECT_FALSE(client->GetServer()->UserIdOf(login->m_UserName));
  // The log, player and contact records. The user is removed by a different call and is not part
  // of this count.
  EXPECT_EQ(client->CallCount(Call::DeleteRecord), 3);
}

TEST_F(DataStoreManagerTest, APlayerWithoutALogRecordStillLosesTheRest) {
  SignedUp();
  const std::string support = login->GetSupportID();
  // The log record's ID is not known to the test, so it is found through a session opened directly
  // on the server.
  auto logs = client->GetServer()->FindRecords(
      client->GetServer()->LogIn(login->m_UserName, login->m_Password).value.session,
      engine::backend::Query(Class::LOG_DATA));
  ASSERT_TRUE(logs.Ok());
  ASSERT_EQ(logs.value.size(), 1u);
  bool gone = false;
  client->Delete(std::make_shared<Record>(logs.value[0]), [&](const engine::backend::Error& e) { gone = !e; });
  // The log record has to be gone before the removal starts, otherwise the removal would still
  // find it.
  ASSERT_TRUE(RunUntil([&] { return gone; }, 10));
  const Removed r = Remove();
  // A missing log record is not an error; the remaining steps run as usual.
  EXPECT_EQ(r.error, Err::NONE);
  EXPECT_FALSE(client->GetServer()->PeekRecord(Class::PLAYER_DATA, playerId));
  EXPECT_FALSE(client->GetServer()->PeekRecord(Class::CONTACT_DATA, support));
  EXPECT_FALSE(client->GetServer()->UserIdOf(login->m_UserName));
}

struct FaultRow {
  const char* name;
  Call call;
  int ordinal;  // counted from the deletion's start, its login included
  Err expected;
  bool withSupportId;
};

class DataStoreManagerDeletionFaults : public DataStoreManagerTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(DataStoreManagerDeletionFaults, ReportTheStepReached) {
  SignedUp();
  const std::string support = login->GetSupportID();
  const FaultRow& row = GetParam();
  // Set after the sign-up, so the sign-up's own calls do not use up the ordinal.
  client->FailNthCall(row.call, row.ordinal);
  const Removed r = Remove();
  EXPECT_EQ(r.calls, 1);
  // Until the first delete nothing is lost, so a failure there answers DEL_RETRY. From the first
  // delete on the data may be half gone, and the answer is DEL_FAIL with the support ID. A failed
  // login is reported as NOT_LOGIN.
  EXPECT_EQ(r.error, row.expected);
  EXPECT_EQ(r.supportId, row.withSupportId ? support : "");
  // The user is deleted last, so a fault at any step leaves an account that can still log in.
  EXPECT_TRUE(client->GetServer()->UserIdOf(login->m_UserName));  // the user stays
}

// The login's status check reads the player record first (fetch 1); the deletion then
// fetches the player (2) and contact (3) records and deletes the log (1), player (2) and
// contact (3) records.
const FaultRow kFaults[] = {
    {"PlayerFetch", Call::FetchRecord, 2, Err::DEL_RETRY, false},
    {"ContactFetch", Call::FetchRecord, 3, Err::DEL_RETRY, false},
    {"LogQuery", Call::FindRecords, 2, Err::DEL_RETRY, false},
    {"LogDelete", Call::DeleteRecord, 1, Err::DEL_FAIL, true},
    {"PlayerDelete", Call::DeleteRecord, 2, Err::DEL_FAIL, true},
    {"ContactDelete", Call::DeleteRecord, 3, Err::DEL_FAIL, true},
    {"UserDelete", Call::DeleteUser, 1, Err::DEL_FAIL, true},
    {"Login", Call::LogIn, 1, Err::NOT_LOGIN, false},
};
// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(DataStoreManagerDeletion, DataStoreManagerDeletionFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DataStoreManagerTest, ConnectionCheckAnswersBetweenFrames) {
  // Stands in for the network: /ok answers 200 and any other path 503. The token is needed to take
  // the handler away again at the end.
  auto token = engine::net::Http::RegisterHost("check.wispfell.test", [](const engine::net::HostRequest& rq) {
    return engine::net::HostResponse::Text(rq.path == "/ok" ? 200 : 503, "answer");
  });
  struct Row {
    const char* name;
    std::string uri;
    Err expected;
  };
  // Used by the last row, whose empty address makes the check fall back to the setting.
  ASSERT_TRUE(ConstantDefines::Settings::Set(ConstantDefines::Settings::kNetworkCheckUrl,
                                             "https://check.wispfell.test/ok"));
  for (const Row& row : {Row{"given", "https://check.wispfell.test/ok", Err::NONE},
                         Row{"error status", "https://check.wispfell.test/down", Err::SERVER},
                         Row{"not https", "http://check.wispfell.test/ok", Err::SERVER},
                         Row{"the setting", "", Err::NONE}}) {
    SCOPED_TRACE(row.name);
    std::vector<Err> got;
    DataStoreManager::CheckNetworkConnect([&](Err e) { got.push_back(e); }, row.uri);
    // Unlike the reachability check, this one does not answer inside the call, not even for an
    // address it refuses outright.
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 10));
    EXPECT_EQ(got, std::vector<Err>{row.expected});
  }
  engine::net::Http::UnregisterHost("check.wispfell.test", token);
}

TEST_F(DataStoreManagerTest, ConnectionCheckWithoutAnAddressIsServer) {
  wftest::TempDir noSettings;  // the address has no built-in value
  engine::Assets::SetRoot(noSettings.Path());
  // The root must be changed first, or the reload would find the address in the normal assets
  // again.
  ConstantDefines::Settings::Reload();
  std::vector<Err> got;
  DataStoreManager::CheckNetworkConnect([&](Err e) { got.push_back(e); });
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 10));
  EXPECT_EQ(got, std::vector<Err>{Err::SERVER});
  // The temporary folder disappears at the end of the test, so the asset root must not keep
  // pointing at it.
  engine::Assets::ResetRoot();
}

TEST_F(DataStoreManagerTest, PrefsRecordsRoundTripWithoutLoggingTheValue) {
  using zorvNCMB::PlayerPrefsUtils;
  EXPECT_FALSE(PlayerPrefsUtils::GetObject<NewsMarks>("NCMBNewsReadFlag"));
  PlayerPrefsUtils::SetObject("NCMBNewsReadFlag", NewsMarks{{4, 81, 1234567}});
  EXPECT_EQ(SaveDataManager::GetString("NCMBNewsReadFlag"), R"({"list":[4,81,1234567]})");
  auto back = PlayerPrefsUtils::GetObject<NewsMarks>("NCMBNewsReadFlag");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->list, (std::vector<int>{4, 81, 1234567}));
  // 1234567 is long enough not to turn up in a log line by accident, which makes it a marker for
  // the stored value.
  for (const auto& line : LogLines()) EXPECT_EQ(line.find("1234567"), std::string::npos) << line;

  // Text that cannot be parsed gives the same empty result as a key that was never set.
  SaveDataManager::SetString("NCMBNewsReadFlag", "not json");
  EXPECT_FALSE(PlayerPrefsUtils::GetObject<NewsMarks>("NCMBNewsReadFlag"));
}

}  // namespace
}  // namespace logintest
