// Account take-over between two devices on one server: issue, take-over, the old
// device's status checks, expiry on the test clock, refusals, faults at every await,
// and the guards of the file store.
#include <gtest/gtest.h>

#include <regex>

#include "system/scr_10_00_MessageWindowTakeOverSelCtrl.h"
#include "tests/online/InheritanceFixture.h"

namespace inheritancetest {
namespace {
using LoginErr = AutoLogin::eERROR_LIST;

// These tests move one account from device A to device B over a shared backend server. A issues a
// code, which puts a sealed file on the server and the code in A's contact record. B then takes
// over with A's support id and that code. A finished take-over leaves B with A's user, a new
// password and a pending record, which becomes live only at B's next start. Device("A") and
// Device("B") switch the stored data and the client, so Stored(), LiveJson() and StoredStep()
// describe the device in hand. The parameterized suites cover code age, a fault at each server
// call and the date formats.
std::string FileOf(const std::string& support, const std::string& code) {
  return Inh::GetInheritanceFileName(support, code);
}
}  // namespace

// Follows the whole path in order: issue on A, take-over on B, restart of B, then A again. The
// order matters because the pending record must survive the take-over and be consumed by the
// restart.
TEST_F(InheritanceManagerTest, TwoDevicesTakeOverOneAccount) {
  const Credentials a = IssueOnA();
  EXPECT_EQ(inh->m_eStep, Step::WAIT);
  EXPECT_EQ(StoredStep(), Step::WAIT);
  EXPECT_EQ(ContactCode(a.support), "ABC234");
  EXPECT_TRUE(FileThere(FileOf(a.support, "ABC234")));
  EXPECT_EQ(LoginNow().error, LoginErr::INHERITANCE) << "A cannot play while its code is out";

  const Credentials b = ReadyB();
  EXPECT_NE(b, a);
  EXPECT_EQ(TakeOver(a.support, "ABC234"), Err::NONE);
  EXPECT_EQ(inh->m_eStep, Step::NONE);
  EXPECT_FALSE(Inh::GetPendingRecord().empty()) << "the take-over's own login must not consume it";
  EXPECT_EQ(Stored().user, a.user);
  EXPECT_EQ(Stored().support, a.support);
  EXPECT_NE(Stored().password, a.password) << "rotated";
  EXPECT_EQ(ContactCode(a.support), "ABC234") << "a clear keeps the code; the missing file tells A";
  EXPECT_FALSE(FileThere(FileOf(a.support, "ABC234")));
  // Asks the server directly, so the answer does not depend on what either device has stored.
  EXPECT_FALSE(server->LogIn(a.user, a.password).Ok());

  // B's restart: the sequencer makes the record live.
  accesstest::Mgr::_RequestAccess(accesstest::Code::AutoLogin, Handler());
  ASSERT_TRUE(RunToIdle(240)) << [&] {
    std::string all;
    for (const auto& l : LogLines()) all += l + "\n";
    return all;
  }();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], "h:SUCC");
  // IssueOnA put 77 and 5 into A's record, while ReadyB gave B a share count of 3. Reading 77 here
  // shows that the sequencer replaced B's record with the one A issued.
  EXPECT_EQ(scr_GameDataInfo::Get_AtachUGDI()->m_data_ShareCount, 77);
  EXPECT_EQ(scr_GameDataInfo::Get_AtachUGDI()->m_data_MakeSealCount, 5);
  // Applying the record also empties the pending slot, so a later start does not apply it a second
  // time.
  EXPECT_EQ(Inh::GetPendingRecord(), "");

  // A, still logged in from its last run, checks again: the file is gone.
  Device("A");
  EXPECT_EQ(LoginNow().error, LoginErr::LOGIN) << "its stored password no longer logs in";
}

// Covers an old device that still has a working session. Its status check finds the code's file
// gone, and that is how it learns that the take-over is complete.
TEST_F(InheritanceManagerTest, OldDeviceStatusCheckEndsInComplete) {
  const Credentials a = IssueOnA();
  ReadyB();
  ASSERT_EQ(TakeOver(a.support, "ABC234"), Err::NONE);
  // Must be read while B is in hand, because after Device("A") the same call returns A's old
  // password.
  const std::string rotated = Stored().password;

  // A with a session of the account (as one opened before the password changed).
  Device("A");
  bool in = false;
  // Goes through the client instead of LoginNow, since the rotated password is not the one device
  // A has stored.
  client->LogIn(a.user, rotated, [&](const engine::backend::Error& e) { in = !e; });
  ASSERT_TRUE(RunUntil([&] { return in; }, 10));
  std::optional<std::pair<bool, Err>> got;
  inh->StartTask(inh->CheckStatus([&](bool isPlay, auto, auto, Err e) { got.emplace(isPlay, e); }));
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }, 60));
  EXPECT_FALSE(got->first);
  EXPECT_EQ(got->second, Err::SERVER);
  // The check answers SERVER and forbids play, yet the stored step moves from WAIT to COMPLETE.
  // The step, not the error code, records that the account has left this device.
  EXPECT_EQ(StoredStep(), Step::COMPLETE);
  EXPECT_TRUE(HasLog("Log: Error!! file load"));
  EXPECT_FALSE(server->LogIn(a.user, a.password).Ok()) << "A's stored password no longer logs in";
}

struct AgeCase {
  const char* name;
  double after;  // seconds after the issue at 10:00:00 UTC
  Err expected;
};
// Adds WithParamInterface instead of deriving from TestWithParam, because the fixture already
// brings in the test base class and a second copy would make it ambiguous.
class InheritanceManagerAge : public InheritanceManagerTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(InheritanceManagerAge, CodeIsValidForLessThanADay) {
  const AgeCase& c = GetParam();
  const Credentials a = IssueOnA();
  ReadyB();
  // The clock moves only after both accounts are ready, so the take-over alone sees the later
  // time.
  Advance(c.after);
  EXPECT_EQ(TakeOver(a.support, "ABC234"), c.expected);
  EXPECT_EQ(inh->m_eStep, Step::NONE);
  // Checks both directions: B holds A's user exactly in the rows that expect NONE, and an expired
  // code leaves B with its own.
  EXPECT_EQ(Stored().user == a.user, c.expected == Err::NONE);
}
// A day is 24 * 3600 = 86400 seconds and the limit itself is excluded: 86399 seconds still passes,
// 86400 is EXPIRED.
INSTANTIATE_TEST_SUITE_P(InheritanceManagerRows, InheritanceManagerAge,
                         ::testing::Values(AgeCase{"at_once", 0, Err::NONE},
                                           AgeCase{"last_second", 86399, Err::NONE},
                                           AgeCase{"a_day", 86400, Err::EXPIRED},
                                           AgeCase{"two_days", 2 * 86400.0, Err::EXPIRED}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is dated two days after the test clock. Its age is negative and so below one day, which
// means that an upper limit alone would let it through.
TEST_F(InheritanceManagerTest, RecordFromTheFutureIsRefused) {
  const Credentials a = IssueOnA();
  const Credentials b = ReadyB();
  zorvNCMB::InheritanceSaveData ahead;
  ahead.username = a.user;
  ahead.password = a.password;
  ahead.createDate = "2026-12-28T10:00:00Z";
  ahead.m_UserGameDataI = std::make_shared<scr_GameDataInfo::UserGameDataI>();
  // Stored directly on the server, sealed for A's support id and with A's real credentials, so
  // only the date is out of order. The contact record still holds ABC234, yet the answer is
  // EXPIRED and not CODE: the date is judged before the codes are compared.
  ASSERT_TRUE(server->PutFile(FileOf(a.support, "FUTURE"), Inh::SealFile(Inh::ToJson(ahead), a.support),
                              engine::backend::Acl::PublicRead())
                  .Ok());
  EXPECT_EQ(TakeOver(a.support, "FUTURE"), Err::EXPIRED);
  EXPECT_EQ(Stored(), b);
}

// A login within the day answers INHERITANCE. Once 86400 seconds have passed, the same login
// withdraws the unused code and lets A play.
TEST_F(InheritanceManagerTest, WaitForcedClearAfterADay) {
  const Credentials a = IssueOnA();
  Advance(24 * 3600);
  const auto answer = LoginNow();
  EXPECT_EQ(answer.error, LoginErr::NONE) << "plays again";
  // The step, contact code and file are checked only after thirty more frames, so they need not be
  // finished at the moment the login answers.
  RunFrames(30);
  EXPECT_EQ(StoredStep(), Step::NONE);
  // Withdrawing an expired code empties the contact record's code, whereas a completed take-over
  // leaves the code there.
  EXPECT_EQ(ContactCode(a.support), "");
  EXPECT_FALSE(FileThere(FileOf(a.support, "ABC234"))) << "the expired file does not stay";
  EXPECT_EQ(LoginNow().error, LoginErr::NONE);
}

TEST_F(InheritanceManagerTest, Refusals) {
  // No stored credentials.
  auto [code, e] = Issue("ABC234");
  // Nobody has logged in on this device yet, so the issue stops before the step changes to WAIT.
  // The same device can therefore issue normally a few lines below.
  EXPECT_EQ(e, Err::NOT_LOGIN);
  EXPECT_EQ(code, "");
  EXPECT_EQ(StoredStep(), Step::NONE);

  const Credentials a = IssueOnA();
  // While the step is WAIT, the device may neither issue another code nor take over an account.
  // Both calls answer EXEC and leave the first code outstanding.
  EXPECT_EQ(Issue("XYZ234").second, Err::EXEC) << "a second issue while WAIT";
  EXPECT_EQ(TakeOver(a.support, "ABC234"), Err::EXEC) << "a take-over while WAIT";
  EXPECT_EQ(StoredStep(), Step::WAIT);

  // One changed byte; the right bytes under another support id.
  ReadyB();
  const std::string b = Stored().support;
  // The original bytes are kept unchanged, since they are needed again below under B's support id.
  auto bytes = server->FetchFile("", FileOf(a.support, "ABC234")).value;
  ASSERT_FALSE(bytes.empty());
  auto changed = bytes;
  // Flips the lowest bit of the middle byte, so the file keeps its length and differs in one bit
  // only.
  changed[changed.size() / 2] ^= 0x01;
  ASSERT_TRUE(server->PutFile(FileOf(a.support, "CHANGE"), changed, engine::backend::Acl::PublicRead()).Ok());
  ASSERT_TRUE(server->PutFile(FileOf(b, "ABC234"), bytes, engine::backend::Acl::PublicRead()).Ok());
  EXPECT_EQ(TakeOver(a.support, "CHANGE"), Err::ANALYZED);
  // The support id is part of the seal. The file is found under B's id, but its bytes were sealed
  // for A's id and do not open.
  EXPECT_EQ(TakeOver(b, "ABC234"), Err::ANALYZED);
  // No file has this name, so the answer is LOAD_FILE. ANALYZED is for a file that was fetched but
  // could not be used.
  EXPECT_EQ(TakeOver(a.support, "WRONG2"), Err::LOAD_FILE);
  EXPECT_EQ(Stored().support, b);
  EXPECT_EQ(Inh::GetPendingRecord(), "");
}

// The file opens and is valid JSON, but its game data has only one field. An incomplete record is
// refused as a whole, with no merging into the live one.
TEST_F(InheritanceManagerTest, PartialRecordIsAnalyzedWithNothingAttached) {
  const Credentials a = IssueOnA();
  ReadyB();
  const std::string before = LiveJson();
  // The share count 9 differs from B's 3, so even a partly applied record would show up in the
  // LiveJson comparison.
  std::string partial = R"({"username":")" + a.user + R"(","password":")" + a.password +
                        R"(","createDate":"2026-12-26T10:00:00Z","m_IsClear":false,"m_UserGameDataI":{"m_data_ShareCount":9}})";
  ASSERT_TRUE(
      server->PutFile(FileOf(a.support, "PART23"), Inh::SealFile(partial, a.support), engine::backend::Acl::PublicRead())
          .Ok());
  EXPECT_EQ(TakeOver(a.support, "PART23"), Err::ANALYZED);
  EXPECT_EQ(LiveJson(), before);
  EXPECT_EQ(Inh::GetPendingRecord(), "");
}

// One server fault during a take-over: calls nth to nth + count - 1 of the given kind fail.
struct FaultCase {
  const char* name;
  Call call;
  int nth;
  int count;
  Err expected;
  bool confirmed;  // the code was cleared before the fault: the account has moved
};
class InheritanceManagerFault : public InheritanceManagerTest, public ::testing::WithParamInterface<FaultCase> {};

// Clearing the code is the point of no return. A failure before it must restore B's own account; a
// failure after it must keep A's account and the pending record, because the old password is no
// longer valid.
TEST_P(InheritanceManagerFault, FailuresGiveTheDeviceBackAndReportTheFirstError) {
  const FaultCase& c = GetParam();
  const Credentials a = IssueOnA();
  const Credentials b = ReadyB();
  const std::string liveB = LiveJson();
  client->ClearFaults();
  // Arms consecutive calls. The logout row fails calls 1 to LOGOUT_RETRY_NUM, since a single
  // failure could be made good by a retry.
  for (int i = 0; i < c.count; ++i) client->FailNthCall(c.call, c.nth + i);
  EXPECT_EQ(TakeOver(a.support, "ABC234"), c.expected);
  // Removes the remaining faults so that the restart login below runs undisturbed.
  client->ClearFaults();
  EXPECT_EQ(inh->m_eStep, Step::NONE);
  EXPECT_EQ(LiveJson(), liveB) << "nothing is live before the restart";
  // A failed deletion is only logged. The account has already moved, so the take-over still
  // answers NONE.
  if (c.call == Call::DeleteFile) {
    EXPECT_TRUE(HasLog("Log: del fail"));
  }
  if (c.confirmed) {
    EXPECT_EQ(Stored().user, a.user);
    EXPECT_FALSE(Inh::GetPendingRecord().empty());
  } else {
    EXPECT_EQ(Stored(), b);
    // The login object keeps its own copy of the credentials beside the stored ones, and both must
    // return to B's values.
    EXPECT_EQ(login->m_UserName, b.user);
    EXPECT_EQ(login->m_Password, b.password);
    EXPECT_EQ(Inh::GetPendingRecord(), "");
    EXPECT_EQ(ContactCode(a.support), "ABC234");
  }
  const auto restart = LoginNow();
  EXPECT_EQ(restart.error, LoginErr::NONE);
  // The next login reports save data exactly when a pending record was kept.
  EXPECT_EQ(restart.hasSaveData, c.confirmed);
}
// The rows follow the order of the take-over's steps. The player record is the first FetchRecord
// call and the contact record the second, hence nth 2 for contact_fetch.
INSTANTIATE_TEST_SUITE_P(
    InheritanceManagerRows, InheritanceManagerFault,
    ::testing::Values(FaultCase{"file_fetch", Call::FetchFile, 1, 1, Err::LOAD_FILE, false},
                      FaultCase{"login", Call::LogIn, 1, 1, Err::NOT_LOGIN, false},
                      FaultCase{"player_fetch", Call::FetchRecord, 1, 1, Err::SERVER, false},
                      FaultCase{"contact_fetch", Call::FetchRecord, 2, 1, Err::SERVER, false},
                      FaultCase{"contact_save", Call::SaveRecord, 1, 1, Err::SERVER, false},
                      FaultCase{"file_deletion", Call::DeleteFile, 1, 1, Err::NONE, true},
                      FaultCase{"logout", Call::LogOut, 1, AutoLogin::LOGOUT_RETRY_NUM, Err::LOGOUT, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Finding and opening the file is not enough: the code in the contact record must match as well.
// Here the file is for ABC234 and the record says OTHER2, so the answer is CODE and B keeps its
// account.
TEST_F(InheritanceManagerTest, SupportIdAndCodeReachTheCaller) {
  const Credentials a = IssueOnA();
  ReadyB();
  // The file names A's account but the contact record now holds another code.
  auto contact = server->PeekRecord(ConstantDefines::NCMBDataStoreClass::CONTACT_DATA, a.support);
  ASSERT_TRUE(contact);
  contact->Set(Key::TRANSITION_CODE, std::string("OTHER2"));
  ASSERT_TRUE(server->PutRecord(*contact).Ok());
  const Credentials b = Stored();
  EXPECT_EQ(TakeOver(a.support, "ABC234"), Err::CODE);
  EXPECT_EQ(Stored(), b);
  EXPECT_EQ(Inh::GetPendingRecord(), "");
}

// A query for all files, made from B, must leave out the code files although they can be fetched
// by exact name.
TEST_F(InheritanceManagerTest, FileIsNotListedAndCodesCannotBeGuessed) {
  const Credentials a = IssueOnA();
  ReadyB();
  bool done = false;
  std::vector<engine::backend::FileInfo> listed;
  client->FindFiles(engine::backend::FileQuery::All(), [&](const engine::backend::Error&, auto files) {
    listed = std::move(files);
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }, 10));
  for (const auto& f : listed) EXPECT_EQ(f.name.find("InheritanceData_"), std::string::npos) << f.name;

  // Ten wrong codes, WRONG0 to WRONG9, use up the allowed misses. The correct code then gets the
  // same LOAD_FILE answer, so the caller cannot tell a blocked try from a wrong code.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(TakeOver(a.support, "WRONG" + std::to_string(i)), Err::LOAD_FILE);
  EXPECT_EQ(TakeOver(a.support, "ABC234"), Err::LOAD_FILE) << "refused with the rest (E429001)";
  // The block ends after 60 seconds on the test clock, well within the code's one-day life.
  Advance(60);
  EXPECT_EQ(TakeOver(a.support, "ABC234"), Err::NONE);
}

TEST_F(InheritanceManagerTest, TakeOverWindowQueriesAreInstalled) {
  using Sel = scr_10_00_MessageWindowTakeOverSelCtrl;
  // Both queries are called below, so the test stops here if either is not installed.
  ASSERT_TRUE(Sel::s_SupportIDQuery);
  ASSERT_TRUE(Sel::s_IsInheritanceQuery);
  // Without a login there is no support id yet, and the window receives an empty text.
  EXPECT_EQ(Sel::s_SupportIDQuery(), "");
  const Credentials a = IssueOnA();
  EXPECT_EQ(Sel::s_SupportIDQuery(), a.support);
  EXPECT_TRUE(Sel::s_IsInheritanceQuery());
}

TEST_F(InheritanceManagerTest, CodesAndNames) {
  // The alphabet leaves out I, O, 0 and 1, which are easily confused when a code is read or typed.
  const std::regex kCode("[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{6}");
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(std::regex_match(Inh::CreateInheritanceCode(), kCode));
  EXPECT_EQ(Inh::GetInheritanceFileName("S1", "C1"), "InheritanceData_S1_C1.json");
  engine::DateTime start, last;
  Inh::GetInheritanceDate(start, last);
  EXPECT_EQ(last.Ticks() - start.Ticks(), engine::TimeSpan::FromDays(1).Ticks());
  // The fixture sets the clock to 10:00:00 UTC, so the start date is known to the second.
  EXPECT_EQ(Inh::FormatCreateDate(start), "2026-12-26T10:00:00Z");
}

struct DateCase {
  const char* text;
  const char* utc;  // "" for unreadable
};
// Parsing needs neither server nor device, so this suite does without the take-over fixture.
class InheritanceManagerDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(InheritanceManagerDate, CreateDateFormsReadAsUtc) {
  const DateCase& c = GetParam();
  auto got = Inh::ParseCreateDate(c.text);
  if (std::string(c.utc).empty()) {
    EXPECT_FALSE(got) << c.text;
  } else {
    // Stops before the empty result would be dereferenced in the next line.
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(Inh::FormatCreateDate(*got), c.utc) << c.text;
  }
}
// An offset is converted: 19:00 at +09:00 is 10:00 UTC. Texts without an offset are taken as UTC.
// In 26/12/2026 the 26 cannot be a month, so the day is read first.
INSTANTIATE_TEST_SUITE_P(InheritanceManagerRows, InheritanceManagerDate,
                         ::testing::Values(DateCase{"2026-12-26T10:00:00Z", "2026-12-26T10:00:00Z"},
                                           DateCase{"2026-12-26T19:00:00+09:00", "2026-12-26T10:00:00Z"},
                                           DateCase{"12/26/2026 10:00:00 AM", "2026-12-26T10:00:00Z"},
                                           DateCase{"2026/12/26 10:00:00", "2026-12-26T10:00:00Z"},
                                           DateCase{"26/12/2026 10:00:00", "2026-12-26T10:00:00Z"},
                                           DateCase{"yesterday", ""}));

}  // namespace inheritancetest
