// The wall clock behind DateTime::Now: set, advanced by hand, back to the system clock.
#include <gtest/gtest.h>

#include "platform/core/Statics.h"
#include "platform/formats/DateTime.h"
#include "tests/support/TimeZone.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::WallClock;

// Dereferences the result of FromCalendar without a check, so callers must pass a date and time
// that exist.
DateTime Local(int y, int mo, int d, int h, int mi = 0) { return *DateTime::FromCalendar(y, mo, d, h, mi); }

// The clock is static state shared by the whole process, so TearDown puts the system clock back
// even after a failed assertion. The zone is a member so that it is in place before each test body
// runs.
class WallClockTest : public ::testing::Test {
 protected:
  void TearDown() override { WallClock::UseSystemClock(); }
  wftest::TimeZone zone{"Europe/Berlin"};
};

TEST_F(WallClockTest, ASetClockStandsUntilMoved) {
  // Berlin is at +01:00 in December, so 07:40 there is 06:40 UTC, while Today gives midnight of
  // the local day.
  WallClock::Set(Local(2026, 12, 26, 7, 40));
  EXPECT_TRUE(WallClock::IsSet());
  EXPECT_EQ(DateTime::Now().ToText(), "2026-12-26T07:40:00+01:00");
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::UtcNow().Format("yyyy-MM-dd HH:mm"), "2026-12-26 06:40");
  EXPECT_EQ(DateTime::Today().Format("yyyy-MM-dd HH:mm"), "2026-12-26 00:00");
  EXPECT_EQ(DateTime::Now(), DateTime::Now());
}

TEST_F(WallClockTest, AdvancingMovesTheInstantAcrossAClockChange) {
  // Berlin goes from +01:00 to +02:00 at 02:00 on the last Sunday of March.
  WallClock::Set(Local(2026, 3, 29, 1, 30));
  // 01:30+01:00 is 00:30 UTC. One hour on, 01:30 UTC reads 03:30+02:00; two hours back from there,
  // 23:30 UTC of the day before reads 00:30+01:00.
  WallClock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(DateTime::Now().ToText(), "2026-03-29T03:30:00+02:00");
  WallClock::Advance(-TimeSpan::FromHours(2));
  EXPECT_EQ(DateTime::Now().ToText(), "2026-03-29T00:30:00+01:00");
}

TEST_F(WallClockTest, AdvancingTheSystemClockStopsItThere) {
  const DateTime before = DateTime::UtcNow();
  WallClock::Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(WallClock::IsSet());
  const TimeSpan ahead = DateTime::UtcNow() - before;
  EXPECT_GE(ahead, TimeSpan::FromDays(1));
  // The five minutes allow for time passing between the two readings on a slow machine.
  EXPECT_LT(ahead, TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5));
}

TEST_F(WallClockTest, TheSystemClockComesBackByHandAndWithTheStatics) {
  const DateTime past = Local(2001, 1, 1, 12);
  WallClock::Set(past);
  WallClock::UseSystemClock();
  EXPECT_FALSE(WallClock::IsSet());
  // This holds only if the machine's own clock is past the start of 2021.
  EXPECT_GT(DateTime::Now(), past.AddYears(20));

  WallClock::Set(past);
  engine::Statics::ResetAll();
  EXPECT_FALSE(WallClock::IsSet());
  EXPECT_GT(DateTime::Now(), past.AddYears(20));
}

}  // namespace
