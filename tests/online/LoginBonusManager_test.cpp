// The daily login bonus on the test clock in Berlin: the login-day rule with its change
// hour (also across the clock changes), the cyclic table, the stored day and date, and
// the table's and the settings' failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "data/ConstantDefines.h"
#include "online/zorvNCMBLoginBonusManager.h"
#include "platform/backend/Seed.h"
#include "platform/formats/DateTime.h"
#include "platform/storage/Assets.h"
#include "tests/online/AccessFixture.h"
#include "tests/online/BackendLoginFixture.h"
#include "tests/support/TimeZone.h"

namespace logintest {
namespace {

using zorvNCMB::LoginBonusData;
using zorvNCMB::LoginBonusManager;
using Err = LoginBonusManager::eERROR_LIST;
using engine::DateTime;
using engine::WallClock;

// These tests run the daily login bonus against a settable clock, with dates built as Berlin local
// time. A check reads the last login date and the day total from the preferences, decides whether
// a new login day has begun, picks a table entry and stores both values again. Without the server
// the login day changes at 04:00; with it, the hour comes from the game settings. CheckAt sets up
// a previous login and the current time, then runs the check to its answer. The last test runs the
// same step inside the access sequencer, where a settings failure leads to a retry.
DateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) { return *DateTime::FromCalendar(y, mo, d, h, mi, s); }

// The result of one check. The error starts as NONE, so only done tells a successful answer from
// one that has not arrived.
struct Answer {
  bool done = false;
  std::optional<LoginBonusData> data;
  Err error = Err::NONE;
};

class LoginBonusManagerTest : public BackendLoginTest {
 protected:
  void SetUp() override {
    BackendLoginTest::SetUp();
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    bonus = engine::Node::Create("LoginBonusManager")->Add<LoginBonusManager>().Get();
    RunFrames(1);
  }
  // UseTable may have pointed the asset root at this test's own folder. The root is shared by the
  // whole process, so it is reset before the next test.
  void TearDown() override {
    engine::Assets::ResetRoot();
    BackendLoginTest::TearDown();
  }
  Answer Check(int maxFrames = 60) {
    // The callback shares ownership of the answer, so one that arrives after the frame limit still
    // writes to a living object.
    auto a = std::make_shared<Answer>();
    bonus->StartTask(bonus->Check([a](std::optional<LoginBonusData> d, Err e) {
      a->done = true;
      a->data = d;
      a->error = e;
    }));
    EXPECT_TRUE(RunUntil([a] { return a->done; }, maxFrames));
    return *a;
  }
  // A bonus handed out at `last`, then a login at `now`.
  Answer CheckAt(const DateTime& last, const DateTime& now) {
    // Replaces only the date of the last login and leaves the day total as it is, which lets the
    // tests run several checks in a row.
    engine::Prefs::Instance().Put("LastLoginDate", last.ToText());
    WallClock::Set(now);
    return Check();
  }
  static int Stored(const char* key) { return engine::Prefs::Instance().Int(key); }
  size_t Warnings() const {
    size_t n = 0;
    // rfind with position 0 matches only at the start of the line, so it works as a prefix test.
    for (const auto& l : LogLines()) n += l.rfind("Warning: LoginBonusManager", 0) == 0 ? 1 : 0;
    return n;
  }
  // No value leaves the folder without a table file, while an empty string creates an empty file.
  // These are two different failures.
  void UseTable(const std::optional<std::string>& json) {
    const auto dir = std::filesystem::path(DataDir()) / "assets";
    std::filesystem::create_directories(dir);
    if (json) std::ofstream(dir / "login_bonus.json") << *json;
    engine::Assets::SetRoot(dir);
  }

  // As a member it is set up before SetUp and the test body run, so the local dates they build are
  // already in Berlin time.
  wftest::TimeZone zone{"Europe/Berlin"};
  LoginBonusManager* bonus = nullptr;
};

// With no earlier login stored, the bonus is due at once. The total before the check is 0, so
// entry 0 is handed out and the total becomes 1.
TEST_F(LoginBonusManagerTest, TheFirstCheckEverHandsOutEntryZeroAndRecordsTheDay) {
  WallClock::Set(At(2026, 12, 26, 7, 40, 16));
  const Answer a = Check();
  EXPECT_EQ(a.error, Err::NONE);
  ASSERT_TRUE(a.data);
  EXPECT_EQ(a.data->kind, 0);
  EXPECT_EQ(a.data->num, 5);
  EXPECT_EQ(bonus->m_TotalDay, 1);
  EXPECT_EQ(Stored("TotalLoginDay"), 1);
  // The stored text carries the local offset, +01:00 in winter, so it names one exact moment.
  EXPECT_EQ(engine::Prefs::Instance().String("LastLoginDate"), "2026-12-26T07:40:16+01:00");
  // Committed: a second store over the same folder sees it.
  auto other = engine::Prefs::Open(DataDir());
  EXPECT_EQ(other->Int("TotalLoginDay"), 1);
}

struct DayCase {
  const char* what;
  DateTime last;
  DateTime now;
  bool due;
};

// A login day runs from 04:00 to 03:59. So 05:00 on the 26th and 03:59 on the 27th share a day,
// while 03:00 on the 26th still belongs to the 25th. A clock set back a year gives no bonus,
// because the current time lies before the last login.
TEST_F(LoginBonusManagerTest, TheLoginDayChangesAtHourFour) {
  const DayCase cases[] = {
      {"03:00 then 05:00 the same day", At(2026, 12, 26, 3), At(2026, 12, 26, 5), true},
      {"05:00 then 03:59 the next day", At(2026, 12, 26, 5), At(2026, 12, 27, 3, 59), false},
      {"05:00 then 04:00 the next day", At(2026, 12, 26, 5), At(2026, 12, 27, 4), true},
      {"05:00 then 23:59 the same day", At(2026, 12, 26, 5), At(2026, 12, 26, 23, 59), false},
      // The clocks go forward at 02:00 on the last Sunday of March and back at 03:00 on
      // the last Sunday of October; the day still turns at 04:00 local time.
      {"spring: 05:00 Saturday, 03:59 Sunday", At(2026, 3, 28, 5), At(2026, 3, 29, 3, 59), false},
      {"spring: 05:00 Saturday, 04:00 Sunday", At(2026, 3, 28, 5), At(2026, 3, 29, 4), true},
      {"spring: 03:30 Sunday, 04:00 Sunday", At(2026, 3, 29, 3, 30), At(2026, 3, 29, 4), true},
      {"autumn: 05:00 Saturday, 03:59 Sunday", At(2026, 10, 24, 5), At(2026, 10, 25, 3, 59), false},
      {"autumn: 05:00 Saturday, 04:00 Sunday", At(2026, 10, 24, 5), At(2026, 10, 25, 4), true},
      {"setting the clock a year back", At(2026, 12, 26, 5), At(2025, 12, 26, 5), false},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Tests the rule alone with hour 4 passed in; the full check below must reach the same result
    // with its built-in hour.
    EXPECT_EQ(LoginBonusManager::IsBonusDue(c.last, c.now, 4), c.due);
    // The total carries over from row to row, so each row compares with its own starting value.
    const int before = Stored("TotalLoginDay");
    const std::string lastText = c.last.ToText();
    const Answer a = CheckAt(c.last, c.now);
    EXPECT_EQ(a.error, c.due ? Err::NONE : Err::DATE);
    EXPECT_EQ(Stored("TotalLoginDay"), before + (c.due ? 1 : 0));
    // A refused check must leave the old date in place; only a bonus that was handed out moves it
    // to the current time.
    EXPECT_EQ(engine::Prefs::Instance().String("LastLoginDate"), c.due ? c.now.ToText() : lastText);
  }
}

// The table has seven entries and the total selects one by its remainder. Totals 0, 6, 7, 8 and 15
// give entries 0, 6, 0, 1 and 1.
TEST_F(LoginBonusManagerTest, TheTableIsACycle) {
  for (int total : {0, 6, 7, 8, 15}) {
    SCOPED_TRACE(total);
    engine::Prefs::Instance().Put("TotalLoginDay", int32_t(total));
    // Without a last date the bonus is due. Otherwise every row after the first would be refused
    // as the same login day.
    engine::Prefs::Instance().Erase("LastLoginDate");
    const Answer a = Check();
    ASSERT_TRUE(a.data);
    const int entry = total % 7;
    // In the first six entries the kind equals the index; the last entry, index 6, has kind 8.
    EXPECT_EQ(a.data->kind, entry == 6 ? 8 : entry);
    // The stored total keeps growing and does not wrap: after 15 it is 16.
    EXPECT_EQ(Stored("TotalLoginDay"), total + 1);
  }
}

// Dates in another known format are read without complaint. Unreadable text allows the bonus but
// logs a warning, while an empty text counts as no earlier login and stays silent.
TEST_F(LoginBonusManagerTest, StoredDateTexts) {
  struct Case {
    const char* text;
    bool due;  // at 09:00 on 2026-12-26
    bool warned;
  };
  const Case cases[] = {
      {"12/26/2026 7:40:16 AM", false, false},  // another culture's general form, same login day
      {"2026-12-26T07:40:16+01:00", false, false},
      {"2026-12-25T07:40:16+01:00", true, false},
      {"not a date", true, true},  // counts as a month ago
      {"", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Date and clock are set anew for each row, because a check that hands out a bonus overwrites
    // the stored date.
    engine::Prefs::Instance().Put("LastLoginDate", c.text);
    WallClock::Set(At(2026, 12, 26, 9));
    const size_t warningsBefore = Warnings();
    const Answer a = Check();
    EXPECT_EQ(a.error, c.due ? Err::NONE : Err::DATE);
    EXPECT_EQ(Warnings() > warningsBefore, c.warned);
  }
}

// The rows are a missing file, an empty file, cut-off JSON, an empty list, a root that is not an
// object and a bonus value that is not a list. As neither total nor date is stored, the player can
// still collect that day's bonus later.
TEST_F(LoginBonusManagerTest, AMissingOrEmptyTableIsFileAndStoresNothing) {
  const std::optional<std::string> tables[] = {std::nullopt, "", "{\"bonus\": [", "{\"bonus\": []}", "[1, 2]",
                                               "{\"bonus\": 3}"};
  for (const auto& t : tables) {
    SCOPED_TRACE(t.value_or("<none>"));
    UseTable(t);
    const Answer a = Check();
    EXPECT_EQ(a.error, Err::FILE);
    EXPECT_FALSE(a.data);
    EXPECT_FALSE(engine::Prefs::Instance().Has("TotalLoginDay"));
    EXPECT_FALSE(engine::Prefs::Instance().Has("LastLoginDate"));
    // UseTable does not delete an earlier table, so the folder is removed to give each row a fresh
    // start.
    std::filesystem::remove_all(std::filesystem::path(DataDir()) / "assets");
  }
}

TEST_F(LoginBonusManagerTest, WithTheServerTheChangeHourIsTheSettingsOne) {
  ASSERT_TRUE(engine::backend::Seed::ApplyFile(*client->GetServer(),
                                               std::filesystem::path(WF_SOURCE_ASSETS) / "backend" / "seed.json",
                                               WF_SOURCE_ASSETS));
  UseServer(true);
  engine::backend::Record r(ConstantDefines::NCMBDataStoreClass::GAMESETTING);
  r.SetObjectId("GameSetting0001");
  r.ReplaceFields({{"newday", int64_t{7}}, {"changeHour", int64_t{6}}});
  r.SetAccessList(engine::backend::Acl::PublicRead());
  ASSERT_TRUE(client->GetServer()->PutRecord(r).Ok());
  // 04:00 would be a new day with the built-in hour, not with hour 6.
  EXPECT_EQ(CheckAt(At(2026, 12, 26, 7), At(2026, 12, 27, 4)).error, Err::DATE);
  EXPECT_EQ(CheckAt(At(2026, 12, 26, 7), At(2026, 12, 27, 6)).error, Err::NONE);
}

// A failed settings query does not fall back to the built-in hour. The check ends with SETTING and
// stores no total.
TEST_F(LoginBonusManagerTest, WithTheServerAFailedSettingsQueryIsSetting) {
  UseServer(true);
  client->FailNextCalls(Call::FindRecords, 5);
  const Answer a = Check();
  EXPECT_EQ(a.error, Err::SETTING);
  EXPECT_FALSE(a.data);
  EXPECT_FALSE(engine::Prefs::Instance().Has("TotalLoginDay"));
}

}  // namespace
}  // namespace logintest

namespace accesstest {
namespace {

using engine::backend::Call;

// The sequencer retries a SETTING answer from the bonus step only.
class LoginBonusManagerAccess : public AccessTest {};

// The login has already succeeded when the settings query fails, so confirming the window must
// resume at the bonus step and not sign in again.
TEST_F(LoginBonusManagerAccess, ASettingErrorIsRetriedFromTheBonusStepOnly) {
  UseServer(true);
  ASSERT_TRUE(engine::backend::Seed::ApplyFile(*client->GetServer(),
                                               std::filesystem::path(WF_SOURCE_ASSETS) / "backend" / "seed.json",
                                               WF_SOURCE_ASSETS));
  // Far more failures than the step uses up, so it cannot recover by itself before the window
  // opens.
  client->FailNextCalls(Call::FindRecords, 100);
  Mgr::_RequestAccess(Code::AutoLogin, Handler());
  Win* w = OpenWindow(300);
  ASSERT_TRUE(w);
  // Holds the step at which a retry resumes. Two steps have started so far, and the second is the
  // one that failed.
  EXPECT_EQ(mgr->m_BackEndRetryRestartStatus, 2);
  EXPECT_EQ(StartedSteps(), 2);
  // The number of LogOut calls stands in for the number of logins. It is taken before the retry so
  // that the two counts can be compared.
  const int logins = client->CallCount(Call::LogOut);
  // The faults must be gone before the window is answered, because the answer restarts the step.
  client->ClearFaults();
  Answer(w, Res::Ok);
  ASSERT_TRUE(RunToIdle(300));
  EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
  EXPECT_EQ(StartedSteps(), 3);  // only step 2 again
  EXPECT_EQ(client->CallCount(Call::LogOut), logins);  // no second login
  // One gift and a total of 1 show that the failed attempt had not already counted the day.
  EXPECT_EQ(DailyGifts(), 1);
  EXPECT_EQ(engine::Prefs::Instance().Int("TotalLoginDay"), 1);
}

}  // namespace
}  // namespace accesstest
