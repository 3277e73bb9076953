#pragma once
// Calendar date and time in 100 ns ticks since 0001-01-01 00:00 (proleptic
// Gregorian), as local wall-clock time or UTC. The local offset at any instant
// comes from the C library (TZ), since the standard library here has no zone data.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : std::uint8_t { Local, Utc };

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static TimeSpan FromDays(double d);
  static TimeSpan FromHours(double h);
  static TimeSpan FromMinutes(double m);
  static TimeSpan FromSeconds(double s);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Whole units, truncated toward zero.
  constexpr std::int64_t Days() const { return ticks_ / 864'000'000'000; }
  constexpr std::int64_t Hours() const { return ticks_ / 36'000'000'000; }
  constexpr std::int64_t Seconds() const { return ticks_ / 10'000'000; }
  double TotalDays() const { return static_cast<double>(ticks_) / 864e9; }
  double TotalHours() const { return static_cast<double>(ticks_) / 36e9; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / 6e8; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / 1e7; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // 0001-01-01 00:00 local.
  constexpr DateTime() = default;
  // Ticks outside 0..kMaxTicks are clamped.
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Local);
  // nullopt for a date or time that does not exist (2026-02-29, 24:00).
  static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0,
                                              DateTimeKind kind = DateTimeKind::Local);
  static DateTime FromUnixSeconds(std::int64_t seconds);  // UTC

  // Read the wall clock (WallClock below): the system clock unless one is set.
  static DateTime Now();  // local
  static DateTime UtcNow();
  static DateTime Today();  // local midnight

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  int DayOfYear() const;  // 1..366
  TimeSpan TimeOfDay() const;
  // Midnight of the same calendar day and kind.
  DateTime Date() const;

  // Results past either end of the calendar are clamped. Local values move in
  // wall-clock time (adding 24 hours across a clock change keeps the hour). A local
  // time that a clock change skips is read with the offset from before the change.
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddSeconds(double s) const;
  DateTime AddMinutes(double m) const;
  DateTime AddHours(double h) const;
  DateTime AddDays(double d) const;
  // Calendar months: the day is clamped to the new month's length (Jan 31 + 1 = Feb 28).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime ToUniversal() const;
  DateTime ToLocal() const;
  std::int64_t ToUnixSeconds() const;
  // Offset of local time from UTC at this instant, in seconds (0 for a UTC value).
  std::int64_t UtcOffsetSeconds() const;
  // Local offset from UTC at a UTC instant.
  static std::int64_t LocalOffsetSecondsAt(std::int64_t unixSeconds);

  // Whole days from `from` to `to` as UTC instants, truncated toward zero.
  static std::int64_t WholeDaysBetween(const DateTime& from, const DateTime& to);

  // Custom patterns: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s,
  // f.. and F.. (fractions), tt t, zzz zz z, K; '...' and "..." quote, '\' escapes
  // and '%' marks a lone token. ':' and '/' are written as they are, month and day
  // names are English. The offset tokens show the value's own offset (+00:00 for UTC).
  std::string Format(std::string_view pattern) const;

  // The general date-and-time text: ISO 8601 local time with its offset, whole
  // seconds ("2026-12-26T07:40:16+09:00").
  std::string ToText() const;
  // Reads ISO 8601 (with or without offset, "T" or a blank between date and time,
  // fractions) and the general forms "12/26/2026 7:40:16 AM", "26/12/2026 07:40:16"
  // (day first when the first number exceeds 12), "2026/12/26 7:40:16" and their
  // date-only forms. A text with an offset is converted to local time; one without
  // is taken as local. nullopt when unreadable.
  static std::optional<DateTime> Parse(std::string_view text);

  // Values of one kind compare by ticks; of different kinds, as UTC instants.
  bool operator==(const DateTime& o) const;
  std::strong_ordering operator<=>(const DateTime& o) const;
  TimeSpan operator-(const DateTime& o) const;
  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return Add(-s); }

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  std::int64_t UtcTicks() const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Local;
  // A local time in the hour a clock change repeats means the later instant (standard
  // time) unless this is set; ToLocal sets it so that conversions round-trip.
  bool earlierOfRepeated_ = false;
};

// The wall clock that DateTime::Now and UtcNow read: the system clock, or an instant
// that a test (or a tool) sets and moves by hand. Each reset of engine::Statics puts
// the system clock back. Safe to use from any thread.
class WallClock {
 public:
  // From now on the clock stands at this instant (a local value is taken as the
  // instant it names) until it is set, advanced or put back.
  static void Set(const DateTime& now);
  // Moves the standing clock; on the system clock, first stops it at the current time.
  static void Advance(TimeSpan span);
  static void UseSystemClock();
  static bool IsSet();
};

}  // namespace engine
