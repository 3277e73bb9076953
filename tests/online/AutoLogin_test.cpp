// The automatic login: the offline answer, the first run's sign-up and records, the
// bounded retries, a later start's log-in and the logout retries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "data/ConstantDefines.h"
#include "tests/online/BackendLoginFixture.h"

namespace logintest {
namespace {

using Err = AutoLogin::eERROR_LIST;
using engine::backend::Error;
namespace codes = engine::backend::codes;
using Class = ConstantDefines::NCMBDataStoreClass;
using Key = ConstantDefines::NCMBDataStoreKey;

// Used with regex_match, which must cover the whole string, so a value of 15 or 17 characters
// fails as well as one with a symbol in it.
const std::regex kCredential("[A-Za-z0-9]{16}");

// Searches the dump of the preferences for a key. A protected value can be stored and readable
// through its getter and still be absent here, which is how the tests tell the password from the
// user name and the support ID.
bool InPlainStore(const std::string& key) {
  for (const auto& e : engine::Prefs::Instance().Dump()) {
    if (e.key == key) return true;
  }
  return false;
}

// Reads the raw bytes in binary mode, so a text search also works on a database file. A file that
// cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AutoLoginTest : public BackendLoginTest {};

// With the switch off the answer arrives inside the ExecAutoLogin call. The flag proves it: the
// callback must still see false, because it turns true only on the line after the call.
TEST_F(AutoLoginTest, SwitchOffAnswersBeforeReturningWithoutARequest) {
  bool returned = false;
  login->ExecAutoLogin([&](bool created, std::shared_ptr<zorvNCMB::InheritanceSaveData> save,
                           std::shared_ptr<ServerPlayerData> data, Err e) {
    EXPECT_FALSE(returned);
    answers.push_back({created, save != nullptr, data, e});
  });
  returned = true;
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].isCreateUser);
  EXPECT_FALSE(answers[0].hasSaveData);
  ASSERT_TRUE(answers[0].playerData);
  // The offline record has an empty pigment list, whereas a new account on the server gets eight
  // zeros. Code that receives the record can therefore tell "no counts" from "counts of 0".
  EXPECT_TRUE(answers[0].playerData->pig.empty());
  EXPECT_EQ(answers[0].playerData->rare, 0);
  EXPECT_EQ(answers[0].error, Err::NONE);
  RunFrames(5);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(TotalCalls(), 0);
}

TEST_F(AutoLoginTest, FirstRunSignsUpAndMakesTheRecordsInOrder) {
  UseServer(true);
  ASSERT_TRUE(LoginToAnswer());
  // Then, in one frame, the status check's read and the game-settings query that the
  // login event starts.
  const std::vector<Call> expected{Call::LogOut,     Call::SignUp,     Call::SaveRecord,  Call::SaveRecord,
                                   Call::SaveRecord, Call::SaveRecord, Call::SaveUser,    Call::FetchRecord,
                                   Call::FindRecords};
  // The whole sequence is compared, so one extra, missing or swapped request fails the test. It
  // starts with a LogOut even though no user has been logged in yet.
  EXPECT_EQ(order, expected);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].isCreateUser);
  EXPECT_EQ(answers[0].error, Err::NONE);
  ASSERT_TRUE(answers[0].playerData);
  EXPECT_EQ(answers[0].playerData->pig, std::vector<int>(8, 0));
  EXPECT_EQ(events, std::vector<Err>{Err::NONE});

  EXPECT_TRUE(std::regex_match(login->m_UserName, kCredential)) << login->m_UserName;
  EXPECT_TRUE(std::regex_match(login->m_Password, kCredential));
  EXPECT_NE(login->m_UserName, login->m_Password);
  // The getters return the stored values and the m_ fields hold the ones in memory. After a
  // sign-up the two must agree, or the next start would log in with something else.
  EXPECT_EQ(login->GetUserName(), login->m_UserName);
  EXPECT_EQ(login->GetPassword(), login->m_Password);
  EXPECT_TRUE(InPlainStore("NCMBUserName"));
  EXPECT_TRUE(InPlainStore("NCMBSupportID"));
  EXPECT_FALSE(InPlainStore("NCMBPassword"));
  // Commit writes pending changes out first, so the checks below look at what really reaches the
  // disk: the password must not be readable in the database file, and the protected file must
  // exist.
  engine::Prefs::Instance().Commit();
  const auto dir = std::filesystem::path(DataDir());
  EXPECT_EQ(FileText(dir / engine::Prefs::kDatabaseFile).find(login->m_Password), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / engine::Prefs::kProtectedFile));
  for (const auto& line : LogLines()) EXPECT_EQ(line.find(login->m_Password), std::string::npos) << line;

  // The records, their links and their access lists.
  auto server = client->GetServer();
  // The support ID is the object ID of the contact record, so the stored value is enough to find
  // it. PeekRecord takes no session, unlike the FetchRecord calls made on the server in the access
  // test.
  auto contact = server->PeekRecord(Class::CONTACT_DATA, login->GetSupportID());
  ASSERT_TRUE(contact);
  auto user = client->CurrentUser();
  ASSERT_TRUE(user);
  auto playerRef = zorvNCMB::PlayerDataReference(*user);
  ASSERT_TRUE(playerRef);
  // The two records point at each other in different ways: the contact holds the player's object
  // ID as a string, while the player holds a reference to the contact.
  EXPECT_EQ(contact->GetString(Key::PLAYER_ID), playerRef->objectId);
  EXPECT_EQ(contact->GetString(Key::TRANSITION_CODE), "");
  auto player = server->PeekRecord(Class::PLAYER_DATA, playerRef->objectId);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->GetReference(Key::SUPPORT_ID), contact->ToReference());
  EXPECT_EQ(player->GetInt(Key::RARE_PIG), 0);
  // Both records must carry the same list: the player's own user and the admin role have both
  // rights, and the public has neither.
  for (const auto* r : {&*contact, &*player}) {
    ASSERT_TRUE(r->AccessList());
    const auto& acl = *r->AccessList();
    EXPECT_EQ(acl.UserAccess(user->ObjectId()), (engine::backend::Permission{true, true}));
    EXPECT_EQ(acl.RoleAccess("admin"), (engine::backend::Permission{true, true}));
    EXPECT_EQ(acl.PublicAccess(), (engine::backend::Permission{false, false}));
  }
}

TEST_F(AutoLoginTest, TheSupportIdIsStoredBeforeThePlayerRecordIsSaved) {
  UseServer(true);
  client->FailNthCall(Call::SaveRecord, 2);  // the PlayerData save
  std::string storedAtFault;
  login->ExecAutoLogin(Recorder());
  ASSERT_TRUE(RunUntil(
      [&] {
        // The condition is evaluated again while frames run, so it catches the moment when the
        // second save has been counted. The empty() test keeps the first ID seen, before the
        // restart can store a new one.
        if (client->CallCount(Call::SaveRecord) == 2 && storedAtFault.empty()) storedAtFault = login->GetSupportID();
        return !answers.empty();
      },
      200));
  // A support ID found at this moment must have been stored after the contact save and before the
  // player save had succeeded.
  EXPECT_FALSE(storedAtFault.empty());
  // The creation starts again with a new contact record; the first one stays behind.
  EXPECT_EQ(answers[0].error, Err::NONE);
  EXPECT_TRUE(answers[0].isCreateUser);
  EXPECT_NE(login->GetSupportID(), storedAtFault);
  EXPECT_TRUE(client->GetServer()->PeekRecord(Class::CONTACT_DATA, storedAtFault));
}

TEST_F(AutoLoginTest, AnotherUserIsRefusedThePlayersRecords) {
  UseServer(true);
  ASSERT_TRUE(LoginToAnswer());
  auto user = client->CurrentUser();
  auto playerRef = zorvNCMB::PlayerDataReference(*user);
  ASSERT_TRUE(playerRef);
  auto player = client->GetServer()->PeekRecord(Class::PLAYER_DATA, playerRef->objectId);
  ASSERT_TRUE(player);
  // The empty session stands for nobody logged in. A query does not fail on records the caller may
  // not see; it succeeds and leaves them out. Fetching such a record by its ID gives kForbidden
  // instead, as checked below.
  auto logs = client->GetServer()->FindRecords("", engine::backend::Query(Class::LOG_DATA));
  ASSERT_TRUE(logs.Ok());
  EXPECT_TRUE(logs.value.empty());  // nobody logged in sees none of them

  auto other = client->GetServer()->SignUp("someoneelse", "another-password");
  ASSERT_TRUE(other.Ok());
  const std::string& s = other.value.session;
  const std::vector<std::pair<std::string, std::string>> records{
      {Class::CONTACT_DATA, login->GetSupportID()}, {Class::PLAYER_DATA, player->ObjectId()}};
  for (const auto& [cls, id] : records) {
    SCOPED_TRACE(cls);
    EXPECT_TRUE(client->GetServer()->FetchRecord(s, cls, id).error.Is(codes::kForbidden));
  }
  // Logging in as the owner gives a session that can see the log record. Its ID is needed for the
  // last check, and the query is how the test gets it.
  auto mine = client->GetServer()->LogIn(login->m_UserName, login->m_Password);
  ASSERT_TRUE(mine.Ok());
  auto found = client->GetServer()->FindRecords(mine.value.session, engine::backend::Query(Class::LOG_DATA));
  ASSERT_TRUE(found.Ok());
  ASSERT_EQ(found.value.size(), 1u);
  EXPECT_TRUE(client->GetServer()
                  ->FetchRecord(s, Class::LOG_DATA, found.value[0].ObjectId())
                  .error.Is(codes::kForbidden));
}

TEST_F(AutoLoginTest, ATakenNameIsTriedAgainWithANewNameAndTheSamePassword) {
  UseServer(true);
  std::vector<std::pair<std::string, std::string>> asked;
  client->BeforeSignUp([&](const std::string& name, const std::string& password) {
    asked.emplace_back(name, password);
    // The name is added to the list before this test, so the size is 1 during the first attempt
    // only. Registering the name directly on the server makes the client's own sign-up, which
    // follows, meet a taken name; the second attempt is left alone.
    if (asked.size() == 1) {
      ASSERT_TRUE(client->GetServer()->SignUp(name, "the-test-was-first").Ok());
    }
  });
  ASSERT_TRUE(LoginToAnswer());
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0].first, asked[1].first);
  EXPECT_EQ(asked[0].second, asked[1].second);
  EXPECT_EQ(login->m_UserName, asked[1].first);
  EXPECT_EQ(login->GetPassword(), asked[1].second);
  EXPECT_EQ(answers[0].error, Err::NONE);
}

TEST_F(AutoLoginTest, FiveTakenNamesInARowEndInRegistMember) {
  UseServer(true);
  std::set<std::string> names;
  // Here every requested name is taken just before the client asks for it, so no attempt can
  // succeed and only the bound ends the loop.
  client->BeforeSignUp([&](const std::string& name, const std::string&) {
    names.insert(name);
    ASSERT_TRUE(client->GetServer()->SignUp(name, "the-test-was-first").Ok());
  });
  ASSERT_TRUE(LoginToAnswer());
  RunFrames(10);
  EXPECT_EQ(client->CallCount(Call::SignUp), AutoLogin::SIGNUP_NAME_TRY_NUM);
  // A set drops duplicates, so five entries for five sign-ups mean that each attempt used a new
  // name. The ten frames run before would have exposed a sixth attempt.
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(answers[0].error, Err::REGIST_MEMBER);
  EXPECT_FALSE(answers[0].playerData);
  EXPECT_EQ(events, std::vector<Err>{Err::REGIST_MEMBER});
  // A failed registration stores no user name, so no later start tries to log in with an account
  // that was never made.
  EXPECT_EQ(login->GetUserName(), "");
}

TEST_F(AutoLoginTest, ASignUpErrorOtherThanATakenNameEndsAtOnce) {
  UseServer(true);
  // The injected fault is not the taken-name error, so a new name would not help and no second
  // sign-up may follow.
  client->FailNthCall(Call::SignUp, 1);
  ASSERT_TRUE(LoginToAnswer());
  EXPECT_EQ(client->CallCount(Call::SignUp), 1);
  EXPECT_EQ(answers[0].error, Err::REGIST_MEMBER);
}

TEST_F(AutoLoginTest, ARecordCreationThatAlwaysFailsEndsInLoginAfterTheBound) {
  UseServer(true);
  // 1000 failures are far more than the login may use up, so its own bound must end the loop and
  // not the end of the faults.
  client->FailNextCalls(Call::SaveRecord, 1000);
  ASSERT_TRUE(LoginToAnswer(400));
  RunFrames(30);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error, Err::LOGIN);
  // Each failed first save leads to a restart, which logs in to the existing account and tries
  // that save again. With N restarts this makes 1 + N saves and N log-ins.
  EXPECT_EQ(client->CallCount(Call::SaveRecord), 1 + AutoLogin::CREATE_RESTART_NUM);
  EXPECT_EQ(client->CallCount(Call::LogIn), AutoLogin::CREATE_RESTART_NUM);
  EXPECT_EQ(events, std::vector<Err>{Err::LOGIN});
  // The account itself stays usable for the next login.
  EXPECT_TRUE(std::regex_match(login->GetUserName(), kCredential));
}

TEST_F(AutoLoginTest, ALaterStartLogsInWithTheStoredCredentialsAndMakesNoRecord) {
  UseServer(true);
  ASSERT_TRUE(LoginToAnswer());
  const std::string name = login->m_UserName, support = login->GetSupportID();
  // These steps imitate a new start of the program: the old login object goes, the backend is
  // opened again and a new login is made. Only stored values survive, so the name checked below
  // must come from storage.
  engine::Destroy(login->node());
  RunFrames(1);
  OpenBackend();
  ForgetCalls();
  // The recorded requests are emptied along with the counters, so the comparison below covers the
  // second login alone. The answers are kept, which is why this login's answer is answers[1].
  order.clear();
  MakeLogin();
  RunFrames(1);
  EXPECT_EQ(login->m_UserName, name);
  events.clear();
  ASSERT_TRUE(LoginToAnswer());
  EXPECT_EQ(order, (std::vector<Call>{Call::LogOut, Call::LogIn, Call::FetchRecord}));
  EXPECT_FALSE(answers[1].isCreateUser);
  EXPECT_EQ(answers[1].error, Err::NONE);
  ASSERT_TRUE(answers[1].playerData);
  EXPECT_EQ(answers[1].playerData->pig.size(), 8u);
  EXPECT_EQ(login->GetSupportID(), support);
  EXPECT_EQ(events, std::vector<Err>{Err::NONE});
}

TEST_F(AutoLoginTest, AWrongStoredPasswordEndsInLogin) {
  UseServer(true);
  // Credentials unknown to the server are stored first. Both a direct Login and the automatic one
  // must then report LOGIN; the automatic one must not fall back to signing up a new user.
  login->SaveUserData("nosuchuser", "nosuchpassword", "");
  login->Login("nosuchuser", "nosuchpassword");
  RunFrames(3);
  EXPECT_EQ(events, std::vector<Err>{Err::LOGIN});
  events.clear();
  ASSERT_TRUE(LoginToAnswer());
  EXPECT_EQ(answers[0].error, Err::LOGIN);
  EXPECT_EQ(events, std::vector<Err>{Err::LOGIN});
}

TEST_F(AutoLoginTest, FiveFailedLogoutsGiveLogoutAndNoSixthAttempt) {
  UseServer(true);
  // LOGOUT_RETRY_NUM counts all attempts, including the first. Five failures therefore use it up,
  // and one failure fewer still succeeds, as the next test shows.
  client->FailNextCalls(Call::LogOut, 5);
  login->ExecAutoLogin(Recorder());
  RunFrames(1);  // the first failure arrives; the next attempt waits a frame
  EXPECT_EQ(client->CallCount(Call::LogOut), 1);
  RunFrames(1);
  EXPECT_EQ(client->CallCount(Call::LogOut), 2);
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 30));
  RunFrames(10);
  EXPECT_EQ(client->CallCount(Call::LogOut), AutoLogin::LOGOUT_RETRY_NUM);
  EXPECT_EQ(client->CallCount(Call::SignUp), 0);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error, Err::LOGOUT);
  EXPECT_FALSE(answers[0].isCreateUser);
  EXPECT_EQ(events, std::vector<Err>{Err::LOGOUT});
  // The counter is back at 0 after giving up, so a later logout starts with its full number of
  // attempts.
  EXPECT_EQ(login->m_RetryNum, 0);
}

TEST_F(AutoLoginTest, LogoutSucceedsAfterFourFailures) {
  // Four failures and then one success give the five calls expected below. The server switch is
  // not turned on here: Logout sends its requests regardless of it.
  client->FailNextCalls(Call::LogOut, 4);
  std::vector<Err> got;
  login->Logout([&](Err e) { got.push_back(e); });
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 30));
  EXPECT_EQ(got, std::vector<Err>{Err::NONE});
  EXPECT_EQ(client->CallCount(Call::LogOut), 5);
}

TEST_F(AutoLoginTest, RandomStringsDrawFromTheirAlphabets) {
  // This alphabet leaves out I, O, 0 and 1, which leaves 24 letters and 8 digits, 32 characters in
  // all.
  const std::regex ex("[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{6}");
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i) {
    const std::string s = AutoLogin::getRandomString(16);
    EXPECT_TRUE(std::regex_match(s, kCredential)) << s;
    drawn.insert(s);
    const std::string code = AutoLogin::getRandomStringEx(6);
    EXPECT_TRUE(std::regex_match(code, ex)) << code;
  }
  EXPECT_EQ(drawn.size(), 50u);
  // Zero and negative lengths both give an empty string.
  EXPECT_EQ(AutoLogin::getRandomString(0), "");
  EXPECT_EQ(AutoLogin::getRandomStringEx(-3), "");
}

TEST_F(AutoLoginTest, StoredValuesAndWhatClearsThem) {
  login->SaveUserData("name", "secret-password", "support");
  EXPECT_EQ(login->GetUserName(), "name");
  EXPECT_EQ(login->GetPassword(), "secret-password");
  EXPECT_EQ(login->GetSupportID(), "support");
  EXPECT_FALSE(InPlainStore("NCMBPassword"));
  EXPECT_FALSE(engine::Prefs::Instance().HasUncommittedChanges());  // saved

  login->m_UserName = "name";
  login->m_Password = "secret-password";
  // Clears only the two fields in memory. The stored name stays, so the getter still returns it on
  // the last line of this block.
  login->DebugFunc_ClearLoginInfo();
  EXPECT_EQ(login->m_UserName, "");
  EXPECT_EQ(login->m_Password, "");
  EXPECT_EQ(login->GetUserName(), "name");

  login->ClearUserData();
  EXPECT_EQ(login->GetUserName(), "");
  EXPECT_EQ(login->GetPassword(), "");
  EXPECT_EQ(login->GetSupportID(), "");
  // ClearUserData differs from SaveUserData here: it changes the stored values but leaves the
  // commit to the caller. Until then the old values are still on disk.
  EXPECT_TRUE(engine::Prefs::Instance().HasUncommittedChanges());  // no save
}

}  // namespace
}  // namespace logintest
