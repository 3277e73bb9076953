/*
 * Checks a date value that counts 100-nanosecond ticks from year 1 and is marked as local or UTC:
 * its calendar arithmetic, custom formatting, ISO text and parsing. At builds values from calendar
 * parts and Wall prints them with all seven decimals, so many checks compare readable text instead
 * of tick counts. Conversion between the two kinds follows the process's time zone, so a test that
 * depends on it must create a Zone before converting and keep it alive meanwhile. The last tests
 * write text and read it back across zones, clock changes and the ends of the calendar.
 */
#include "platform/formats/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "tests/support/TimeZone.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

using Zone = wftest::TimeZone;

// POSIX zone text counts hours west of Greenwich, so JST-9 is nine hours ahead of UTC.
constexpr const char* kTokyo = "JST-9";
// Five hours behind UTC, with daylight time from the second Sunday of March to the first Sunday of
// November. In 2026 those are 8 March and 1 November, both at 02:00 local time, the dates used
// below.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Values are local unless a kind is given. An impossible date is reported as a failure and
// replaced by the default value, because a function that returns a value can't use a fatal
// assertion.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind k = DateTimeKind::Local) {
  auto t = DateTime::FromCalendar(y, mo, d, h, mi, s, 0, k);
  EXPECT_TRUE(t) << y << "-" << mo << "-" << d;
  return t.value_or(DateTime());
}

// Prints the stored clock reading without converting its kind, and the seven decimals show every
// single tick.
std::string Wall(const DateTime& t) { return t.Format("yyyy-MM-dd HH:mm:ss.fffffff"); }

TEST(DateTime, TicksCountFromYearOne) {
  EXPECT_EQ(At(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(At(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), DateTime::kUnixEpochTicks);
  // Ticks of a local value count its wall clock, so this number is the same in whatever zone the
  // tests run.
  EXPECT_EQ(At(2026, 12, 26, 7, 40, 16).Ticks(), 639338676160000000);
  // A millisecond is 10000 ticks, so 999 ms plus 9999 ticks is the last tick of year 9999.
  EXPECT_EQ(DateTime::FromCalendar(9999, 12, 31, 23, 59, 59, 999)->AddTicks(9999).Ticks(),
            DateTime::kMaxTicks);
  EXPECT_EQ(Wall(DateTime::FromUnixSeconds(1798238416)), "2026-12-25 22:40:16.0000000");
  EXPECT_EQ(DateTime::FromUnixSeconds(1798238416).ToUnixSeconds(), 1798238416);
  const DateTime t = At(2026, 12, 26, 7, 40, 16);
  // Weekdays count from Sunday as 0, so 6 is Saturday; 1 January of year 1 is a Monday and gives
  // 1.
  EXPECT_EQ(t.DayOfWeek(), 6);
  // Day numbers start at 1: 31 December 2026 is day 365, and the 26th comes five days earlier.
  EXPECT_EQ(t.DayOfYear(), 360);
  EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(At(1, 1, 1).DayOfWeek(), 1);
}

TEST(DateTime, FromCalendarRefusesDatesThatDoNotExist) {
  EXPECT_TRUE(DateTime::FromCalendar(2024, 2, 29));
  // Century years are leap years only when divisible by 400, hence 2000 passes and 1900 below
  // doesn't.
  EXPECT_TRUE(DateTime::FromCalendar(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromCalendar(2026, 2, 29));
  EXPECT_FALSE(DateTime::FromCalendar(1900, 2, 29));
  EXPECT_FALSE(DateTime::FromCalendar(2026, 4, 31));
  EXPECT_FALSE(DateTime::FromCalendar(2026, 13, 1));
  EXPECT_FALSE(DateTime::FromCalendar(0, 1, 1));
  EXPECT_FALSE(DateTime::FromCalendar(10000, 1, 1));
  // Hour 24 and second 60 are refused rather than carried into the next day or minute.
  EXPECT_FALSE(DateTime::FromCalendar(2026, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromCalendar(2026, 1, 1, 0, 60));
  EXPECT_FALSE(DateTime::FromCalendar(2026, 1, 1, 0, 0, 60));
  EXPECT_FALSE(DateTime::FromCalendar(2026, 1, 0));
}

TEST(DateTime, CustomFormats) {
  // The z and K patterns print the zone's offset for local values, so the expected +09:00 needs
  // this zone.
  Zone zone(kTokyo);
  // 123 ms plus 4567 ticks make the fraction .1234567. Shorter patterns cut it instead of
  // rounding, so FFFF gives 1234, not 1235.
  const DateTime t = DateTime::FromCalendar(2026, 12, 26, 7, 40, 16, 123)->AddTicks(4567);
  const DateTime evening = At(2026, 12, 26, 19, 5, 0);
  // Separates f from F: with a zero fraction, fff writes 000, while FFF writes nothing and takes
  // the point before it away too. It also shows hour 0 as 12 under h and as 0 under H.
  const DateTime midnight = At(2026, 12, 26);
  // A single-digit year shows the padding of yy, y and yyyyy, and the UTC kind makes K print Z
  // instead of an offset.
  const DateTime early = At(5, 3, 4, 0, 7, 9, DateTimeKind::Utc);
  const struct {
    DateTime value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {t, "yyyy/MM/dd HH:mm:ss", "2026/12/26 07:40:16"},
      {t, "yyyyMMdd_HHmmss", "20261226_074016"},
      {t, "fff", "123"},
      {t, "f ff fffffff", "1 12 1234567"},
      {t, "FFFF", "1234"},
      {midnight, "ss.FFF", "00"},
      {midnight, "ss.fff", "00.000"},
      {t, "h:mm tt", "7:40 AM"},
      {evening, "h:mm tt", "7:05 PM"},
      {evening, "hh t", "07 P"},
      {midnight, "h H", "12 0"},
      {t, "HHH", "07"},
      {t, "d/M/yy", "26/12/26"},
      {t, "ddd, MMM d", "Sat, Dec 26"},
      {t, "dddd MMMM", "Saturday December"},
      {t, "'T'HH \"at\" \\H", "T07 at H"},
      {t, "%d", "26"},
      {t, "%M", "12"},
      {t, "zzz zz z", "+09:00 +09 +9"},
      {t, "yyyy-MM-ddTHH:mm:ssK", "2026-12-26T07:40:16+09:00"},
      {early, "yyyy-MM-ddTHH:mm:ssK", "0005-03-04T00:07:09Z"},
      {early, "yy y yyyyy m s", "05 5 00005 7 9"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Format(c.pattern), c.text) << c.pattern;
}

// The month moves first, then the day is cut to the length of the new month. 31 January 2026 plus
// 13 months is February 2027, which has 28 days, so the result is the 28th.
TEST(DateTime, AddMonthsClampsTheDay) {
  const struct {
    int y, m, d, add;
    const char* result;
  } cases[] = {
      {2026, 1, 31, 1, "2026-02-28"},  {2024, 1, 31, 1, "2024-02-29"},   {2026, 3, 31, -1, "2026-02-28"},
      {2026, 5, 31, 1, "2026-06-30"},  {2026, 12, 15, 1, "2027-01-15"},  {2026, 1, 15, -1, "2025-12-15"},
      {2026, 1, 31, 13, "2027-02-28"}, {2026, 8, 31, -18, "2025-02-28"}, {2024, 2, 29, 12, "2025-02-28"},
      {2024, 2, 29, 48, "2028-02-29"}, {2026, 2, 28, 0, "2026-02-28"},   {2026, 10, 31, -120, "2016-10-31"},
  };
  for (const auto& c : cases) {
    // The last tick of the day: any rounding in the month arithmetic would push the result over
    // midnight and change the date.
    const DateTime t = At(c.y, c.m, c.d, 23, 59, 59).AddTicks(DateTime::kTicksPerSecond - 1);
    const DateTime r = t.AddMonths(c.add);
    EXPECT_EQ(r.Format("yyyy-MM-dd"), c.result) << c.y << "-" << c.m << "-" << c.d << " + " << c.add;
    EXPECT_EQ(r.TimeOfDay().Ticks(), t.TimeOfDay().Ticks());
    EXPECT_EQ(r.Kind(), t.Kind());
  }
  EXPECT_EQ(At(2024, 2, 29).AddYears(1).Format("yyyy-MM-dd"), "2025-02-28");
  // Results beyond either end stop there, at kMaxTicks or at tick 0, instead of wrapping round.
  EXPECT_EQ(At(9999, 12, 1).AddMonths(1).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(At(1, 1, 15).AddMonths(-1).Ticks(), 0);
  // Adding this to the months already in the date exceeds a 32-bit int, so the sum needs a wider
  // type to reach the upper limit.
  EXPECT_EQ(At(2026, 1, 1).AddMonths(2147483647).Ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, AddHoursAndDaysMoveAcrossCalendarBoundaries) {
  EXPECT_EQ(Wall(At(2026, 12, 31, 23).AddHours(1)), "2027-01-01 00:00:00.0000000");
  EXPECT_EQ(Wall(At(2024, 2, 28, 12).AddDays(1)), "2024-02-29 12:00:00.0000000");
  EXPECT_EQ(Wall(At(2026, 3, 1).AddDays(-0.5)), "2026-02-28 12:00:00.0000000");
  EXPECT_EQ(Wall(At(2026, 3, 1).AddHours(-1.5)), "2026-02-28 22:30:00.0000000");
  EXPECT_EQ(At(9999, 12, 31).AddDays(2).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(At(1, 1, 1).AddHours(-1).Ticks(), 0);
  // The product is far outside the 64-bit tick range. Converting such a double to an integer is
  // undefined in C++, so the limit has to be applied before the conversion.
  EXPECT_EQ(At(2026, 1, 1).AddDays(1e300).Ticks(), DateTime::kMaxTicks);
  // Local values move in wall-clock time, also across a clock change.
  Zone zone(kNewYork);
  const DateTime before = At(2026, 3, 7, 12);
  const DateTime after = before.AddHours(24);
  EXPECT_EQ(Wall(after), "2026-03-08 12:00:00.0000000");
  // Noon on the 7th is 17:00 UTC, but noon on the 8th is 16:00 UTC after the clocks went forward,
  // so only 23 real hours lie between them.
  EXPECT_EQ((after.ToUniversal() - before.ToUniversal()).TotalHours(), 23.0);
}

TEST(DateTime, LocalAndUtcFollowTheZone) {
  {
    Zone zone(kTokyo);
    const DateTime local = At(2026, 12, 26, 7, 40, 16);
    EXPECT_EQ(Wall(local.ToUniversal()), "2026-12-25 22:40:16.0000000");
    EXPECT_EQ(local.ToUniversal().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversal().ToLocal().Ticks(), local.Ticks());
    EXPECT_EQ(local.UtcOffsetSeconds(), 9 * 3600);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().UtcOffsetSeconds(), 9 * 3600);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Today().TimeOfDay().Ticks(), 0);
    // One instant in two kinds compares equal.
    EXPECT_EQ(local, At(2026, 12, 25, 22, 40, 16, DateTimeKind::Utc));
    // Comparison goes by instant, not by stored ticks: local 07:40:16 in Tokyo is 22:40:16 UTC the
    // day before, one second earlier than this value.
    EXPECT_LT(local, At(2026, 12, 25, 22, 40, 17, DateTimeKind::Utc));
    EXPECT_GT(local, At(2026, 12, 26, 7, 40, 15));
  }
  {
    Zone zone(kNewYork);
    EXPECT_EQ(At(2026, 1, 15, 12).UtcOffsetSeconds(), -5 * 3600);
    EXPECT_EQ(At(2026, 7, 1, 12).UtcOffsetSeconds(), -4 * 3600);
    EXPECT_EQ(Wall(At(2026, 7, 1, 12).ToUniversal()), "2026-07-01 16:00:00.0000000");
    // Clocks go back at 02:00 daylight time, which is 06:00 UTC. The second before it still has -4
    // hours, and 06:00 exactly already has -5.
    EXPECT_EQ(DateTime::LocalOffsetSecondsAt(At(2026, 11, 1, 5, 59, 59, DateTimeKind::Utc).ToUnixSeconds()),
              -4 * 3600);
    EXPECT_EQ(DateTime::LocalOffsetSecondsAt(At(2026, 11, 1, 6, 0, 0, DateTimeKind::Utc).ToUnixSeconds()),
              -5 * 3600);
  }
}

TEST(DateTime, RepeatedAndSkippedLocalHours) {
  Zone zone(kNewYork);
  // 01:30 happens twice on 2026-11-01: at 05:30 UTC (daylight) and 06:30 UTC.
  const DateTime first = At(2026, 11, 1, 5, 30, 0, DateTimeKind::Utc);
  const DateTime second = At(2026, 11, 1, 6, 30, 0, DateTimeKind::Utc);
  EXPECT_EQ(Wall(first.ToLocal()), "2026-11-01 01:30:00.0000000");
  EXPECT_EQ(Wall(second.ToLocal()), "2026-11-01 01:30:00.0000000");
  EXPECT_EQ(first.ToText(), "2026-11-01T01:30:00-04:00");
  EXPECT_EQ(second.ToText(), "2026-11-01T01:30:00-05:00");
  // Both local values read 01:30, yet each returns to its own instant. ToLocal must therefore keep
  // which pass of the hour it came from; with the clock reading alone, the first would come back
  // as 06:30 UTC.
  EXPECT_EQ(first.ToLocal().ToUniversal().Ticks(), first.Ticks());
  EXPECT_EQ(second.ToLocal().ToUniversal().Ticks(), second.Ticks());
  // A bare local time in the repeated hour is standard time.
  EXPECT_EQ(At(2026, 11, 1, 1, 30).ToUniversal().Ticks(), second.Ticks());
  // 02:30 does not exist on 2026-03-08; it is read with the offset before the change.
  EXPECT_EQ(Wall(At(2026, 3, 8, 2, 30).ToUniversal()), "2026-03-08 07:30:00.0000000");
  // 03:30 is daylight time, four hours behind, and the skipped 02:30 is read as five hours behind,
  // so both name 07:30 UTC.
  EXPECT_EQ(Wall(At(2026, 3, 8, 3, 30).ToUniversal()), "2026-03-08 07:30:00.0000000");
}

// A day counts only when 24 full hours have passed: 47 hours and 3599 seconds give 1, and minus 47
// hours give -1, not -2.
TEST(DateTime, WholeDaysBetweenTruncatesTowardZero) {
  Zone zone(kTokyo);
  const DateTime base = At(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  const struct {
    DateTime from, to;
    std::int64_t days;
  } cases[] = {
      {base, base.AddHours(47).AddSeconds(3599), 1},
      {base, base.AddHours(-47), -1},
      {base, base.AddDays(2), 2},
      {base, base.AddTicks(-1), 0},
      {base, base.AddMonths(1), 31},
      // Local 2026-01-02 08:00 is 2026-01-01 23:00 UTC.
      {At(2026, 1, 2, 8), At(2026, 1, 2, 22, 59, 59, DateTimeKind::Utc), 0},
      {At(2026, 1, 2, 9), At(2026, 1, 3, 0, 0, 0, DateTimeKind::Utc), 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTime::WholeDaysBetween(c.from, c.to), c.days) << Wall(c.from) << " .. " << Wall(c.to);
    // Subtraction has to bring mixed kinds to UTC as well. Local 08:00 on 2 January is 23:00 UTC
    // on the 1st, so 22:59:59 UTC on the 2nd is one second short of a day.
    EXPECT_EQ((c.to - c.from).Days(), c.days);
  }
}

TEST(DateTime, GeneralTextIsIsoLocalTimeWithOffset) {
  const struct {
    const char* tz;
    // Stored as UTC because the table is built before any Zone exists; local values would have no
    // fixed instant here.
    DateTime utc;
    const char* text;
  } cases[] = {
      {kTokyo, At(2026, 12, 25, 22, 40, 16, DateTimeKind::Utc), "2026-12-26T07:40:16+09:00"},
      {"AEST-10", At(2026, 12, 25, 22, 40, 16, DateTimeKind::Utc), "2026-12-26T08:40:16+10:00"},
      {kNewYork, At(2026, 1, 15, 17, 0, 0, DateTimeKind::Utc), "2026-01-15T12:00:00-05:00"},
      {kNewYork, At(2026, 7, 1, 16, 0, 0, DateTimeKind::Utc), "2026-07-01T12:00:00-04:00"},
      {"NPT-5:45", At(2026, 7, 1, 0, 0, 0, DateTimeKind::Utc), "2026-07-01T05:45:00+05:45"},
      {"<-0330>3:30", At(2026, 7, 1, 0, 0, 0, DateTimeKind::Utc), "2026-06-30T20:30:00-03:30"},
      {"UTC0", At(2026, 7, 1, 0, 0, 0, DateTimeKind::Utc), "2026-07-01T00:00:00+00:00"},
  };
  for (const auto& c : cases) {
    Zone zone(c.tz);
    EXPECT_EQ(c.utc.ToText(), c.text) << c.tz;
    // The same instant in local form must give the same text, so the kind of a value can't be told
    // from it.
    EXPECT_EQ(c.utc.ToLocal().ToText(), c.text) << c.tz;
  }
  Zone zone(kTokyo);
  // Fractions are not written.
  EXPECT_EQ(At(2026, 12, 26, 7, 40, 16).AddTicks(9999999).ToText(), "2026-12-26T07:40:16+09:00");
}

// Text with an offset is converted to local time, and text without one is taken as local already.
// In slash dates a four-digit first number is the year; otherwise the month comes first, unless
// that number is too large for a month, as in 26/12/2026. Two-digit 26 means 2026. Decimals past
// the seventh are dropped, and 12 AM is hour 0.
TEST(DateTime, ParseReadsIsoAndTheGeneralForms) {
  Zone zone(kTokyo);
  const struct {
    const char* text;
    const char* wall;
  } cases[] = {
      {"2026-12-26T07:40:16+09:00", "2026-12-26 07:40:16.0000000"},
      {"  2026-12-26T07:40:16+09:00\n", "2026-12-26 07:40:16.0000000"},
      {"2026-12-25T22:40:16Z", "2026-12-26 07:40:16.0000000"},
      {"2026-12-25T17:40:16-05:00", "2026-12-26 07:40:16.0000000"},
      {"2026-12-26T07:40:16+0900", "2026-12-26 07:40:16.0000000"},
      {"2026-12-26T07:40:16+09", "2026-12-26 07:40:16.0000000"},
      {"2026-12-26T07:40:16", "2026-12-26 07:40:16.0000000"},
      {"2026-12-26 07:40:16", "2026-12-26 07:40:16.0000000"},
      {"2026-12-26T07:40", "2026-12-26 07:40:00.0000000"},
      {"2026-12-26", "2026-12-26 00:00:00.0000000"},
      {"2026-12-26T07:40:16.1234567+09:00", "2026-12-26 07:40:16.1234567"},
      {"2026-12-26T07:40:16.123456789+09:00", "2026-12-26 07:40:16.1234567"},
      {"2026-12-25T22:40:16,5Z", "2026-12-26 07:40:16.5000000"},
      {"2026-12-31T20:00:00-05:00", "2027-01-01 10:00:00.0000000"},
      {"12/26/2026 7:40:16 AM", "2026-12-26 07:40:16.0000000"},
      {"12/26/2026 7:40:16 PM", "2026-12-26 19:40:16.0000000"},
      {"12/26/2026 12:05:00 AM", "2026-12-26 00:05:00.0000000"},
      {"12/26/2026 12:05:00 pm", "2026-12-26 12:05:00.0000000"},
      {"12/26/2026 7:40 AM", "2026-12-26 07:40:00.0000000"},
      {"12/26/2026 7:40:16AM", "2026-12-26 07:40:16.0000000"},
      {"12/26/2026", "2026-12-26 00:00:00.0000000"},
      {"1/2/2026 0:00:01", "2026-01-02 00:00:01.0000000"},
      {"12/26/26 7:40:16", "2026-12-26 07:40:16.0000000"},
      {"2026/12/26 7:40:16", "2026-12-26 07:40:16.0000000"},
      {"2026/12/26 07:40", "2026-12-26 07:40:00.0000000"},
      {"2026/1/2", "2026-01-02 00:00:00.0000000"},
      {"26/12/2026 07:40:16", "2026-12-26 07:40:16.0000000"},
      {"26.12.2026 07:40:16", "2026-12-26 07:40:16.0000000"},
  };
  for (const auto& c : cases) {
    const std::optional<DateTime> t = DateTime::Parse(c.text);
    // Fatal, because the checks that follow dereference the value.
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(Wall(*t), c.wall) << c.text;
    EXPECT_EQ(t->Kind(), DateTimeKind::Local) << c.text;
  }
}

// Many rows are one step from a form that parses. ISO text needs two-digit hours, though slash
// dates take one; an offset of 15 hours or 60 minutes is out of range; 13/13 fits neither day
// order; separators can't be mixed; and anything but white space after a complete date spoils it.
TEST(DateTime, UnreadableTextGivesNothing) {
  Zone zone(kTokyo);
  const char* cases[] = {
      "",
      "   ",
      "never",
      "null",
      "2026-13-01",
      "2026-02-29",
      "2026-12-26T24:00:00",
      "2026-12-26T07:60",
      "2026-12-26T07:40:61",
      "2026-12-26T07:40:16+15:00",
      "2026-12-26T07:40:16+09:60",
      "2026-12-26T07:40:16+9",
      "2026-12-26T7:40:16",
      "2026-12-26T07:40:16.+09:00",
      "2026-12-26T07:40:16 junk",
      "12/26/2026 13:00:00 PM",
      "12/26/2026 7:40:16 XM",
      "2026/12/26 7:40:16 junk",
      "13/13/2026",
      "12/26",
      "12/26/2026/1",
      "12-26/2026",
      "12/26/2026 7",
      "12/26/2026 7:4",
      "12/26/202 7:40",
      "20261226T074016",
  };
  for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, TextRoundTripsThroughEveryZoneAndClockChange) {
  const char* zones[] = {kTokyo, "AEST-10AEDT,M10.1.0,M4.1.0/3", kNewYork, "NPT-5:45", "<-0330>3:30", "UTC0"};
  for (const char* tz : zones) {
    Zone zone(tz);
    // About two years in steps that land on every hour of the day, across the changes.
    DateTime utc = At(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddTicks(1234567);
    // 400 steps of 43.25 hours cover about 720 days, and the quarter hour moves the minutes
    // through 00, 15, 30 and 45.
    for (int i = 0; i < 400; ++i, utc = utc.AddHours(43.25)) {
      const std::string text = utc.ToText();
      const std::optional<DateTime> back = DateTime::Parse(text);
      ASSERT_TRUE(back) << tz << " " << text;
      // The text carries no fraction, so the .1234567 seconds in the starting value are cut from
      // the expected ticks.
      EXPECT_EQ(back->ToUniversal().Ticks(), utc.Ticks() - utc.Ticks() % DateTime::kTicksPerSecond)
          << tz << " " << text;
      // Writing the parsed value again must repeat the offset too, which in a repeated hour is all
      // that tells the two passes apart.
      EXPECT_EQ(back->ToText(), text) << tz;
    }
  }
}

TEST(DateTime, CalendarEndsRoundTripAsLocalText) {
  for (const char* tz : {kTokyo, kNewYork}) {
    Zone zone(tz);
    // 23:30 on the last day rather than kMaxTicks, whose fraction of a second would be lost in the
    // text.
    const DateTime ends[] = {DateTime(), DateTime::FromTicks(DateTime::kMaxTicks).Date().AddHours(23.5)};
    for (const DateTime& t : ends) {
      const std::optional<DateTime> back = DateTime::Parse(t.ToText());
      ASSERT_TRUE(back) << tz << " " << t.ToText();
      // In UTC the first moment of year 1 in Tokyo falls before the calendar, and 23:30 on its
      // last day in New York falls after it. A parser that went through a UTC value held to the
      // calendar's limits would return other ticks.
      EXPECT_EQ(back->Ticks(), t.Ticks()) << tz << " " << t.ToText();
    }
  }
}

}  // namespace
