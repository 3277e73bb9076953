/*
 * Converts between tick counts, calendar fields, Unix seconds and text, and keeps a wall clock
 * that can be stopped. Calendar work goes through a day number counted from 1970, which
 * DaysFromCivil and CivilFromDays translate in both directions. Parsed fields end in FromCalendar,
 * which refuses impossible dates, while arithmetic clamps to the calendar's ends. UtcOffsetSeconds
 * works out which offset a local wall time had, and UtcTicks builds on it for conversions and for
 * comparing values of different kinds. The state shared between threads is the atomic g_wallClock.
 */
#include "platform/formats/DateTime.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Statics.h"

namespace engine {

namespace {

// UTC ticks of the standing wall clock; negative while the system clock is read.
std::atomic<std::int64_t> g_wallClock{-1};
ENGINE_STATICS_RESET([] { g_wallClock = -1; });

std::int64_t SystemUtcTicks() {
  // The cast fixes the unit at nanoseconds whatever the period of the platform's clock, so
  // dividing by 100 gives ticks.
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return DateTime::kUnixEpochTicks + ns / 100;
}

// Times kTicksPerDay this equals DateTime::kUnixEpochTicks; the two must stay in step.
constexpr std::int64_t kDaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01

// Rounds toward negative infinity where plain division truncates, which matters for instants
// before 1970: FloorDiv(-1, 10) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Keeps ticks_ within the calendar. The field getters use plain / and % and would go wrong on a
// negative count.
std::int64_t Clamp(std::int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March here, so a leap day falls at the year's end and January and
  // February belong to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the March-based year. (153 * n + 2) / 5 gives the days before month n, March being 0:
  // for May, n = 2 gives 61, which is 31 + 30.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01. For
  // 1970-01-01 itself era is 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// Inverse of DaysFromCivil, with the same eras and March-based years; a change to one needs the
// matching change in the other.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days so that each year counts 365. The last term serves the era's final
  // day: doe 146096 becomes 145999 and year 399, where 146000 would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula: day 61 gives (305 + 2) / 153 = 2, May, and day 60 gives 1, April.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the calendar year that the March-based count took them from.
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay - kDaysTo1970); }

// Serves each unit, not just days: the value is scaled and rounded to the nearest tick. The range
// tests come first because llround has no defined result beyond int64. The saturated values still
// exceed kMaxTicks in size, so AddTicks stops at an end of the calendar.
std::int64_t TicksFromDays(double value, double ticksPerUnit) {
  const double t = value * ticksPerUnit;
  if (!(t > -9.2e18)) return INT64_MIN / 2;  // NaN included: saturates, then clamped
  if (!(t < 9.2e18)) return INT64_MAX / 2;
  return std::llround(t);
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first because DayOfWeek indexes this table. Format takes the first three letters as
// the short name.
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// Width 1 or 2 writes hours alone: 19800 seconds give "+5", "+05" and, at any other width,
// "+05:30". The sign comes from the seconds, so -1800 still shows as "-00:30" although its hour is
// 0.
void AppendOffset(std::string& out, std::int64_t seconds, int width) {
  const char sign = seconds < 0 ? '-' : '+';
  const std::int64_t minutes = (seconds < 0 ? -seconds : seconds) / 60;
  const std::int64_t h = minutes / 60;
  const std::int64_t m = minutes % 60;
  if (width == 1) {
    fmt::format_to(std::back_inserter(out), "{}{}", sign, h);
  } else if (width == 2) {
    fmt::format_to(std::back_inserter(out), "{}{:02}", sign, h);
  } else {
    fmt::format_to(std::back_inserter(out), "{}{:02}:{:02}", sign, h, m);
  }
}

// Cursor over date text.
struct Scanner {
  std::string_view s;
  std::size_t i = 0;

  bool End() const { return i >= s.size(); }
  // The '\0' at the end lets callers test for a character without checking End first.
  char Peek() const { return End() ? '\0' : s[i]; }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++i;
    return true;
  }
  bool SkipBlanks() {
    const std::size_t start = i;
    while (!End() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return i > start;
  }
  // A run of minDigits..maxDigits digits; `count` gets the length.
  bool Number(std::size_t minDigits, std::size_t maxDigits, int& value, std::size_t* count = nullptr) {
    std::size_t n = 0;
    int v = 0;
    // Stops at maxDigits and leaves further digits in place, where the caller's next separator or
    // end check refuses them. The callers ask for four digits at most, so v cannot overflow.
    while (!End() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
      v = v * 10 + (s[i] - '0');
      ++i;
      ++n;
    }
    // On failure the cursor has already moved; callers give up the whole parse instead of trying
    // again from here.
    if (n < minDigits) return false;
    value = v;
    if (count) *count = n;
    return true;
  }
  // Digits after a decimal point as ticks (first seven digits count).
  bool Fraction(std::int64_t& ticks) {
    std::int64_t v = 0;
    std::size_t n = 0;
    while (!End() && s[i] >= '0' && s[i] <= '9') {
      if (n < 7) {
        v = v * 10 + (s[i] - '0');
        ++n;
      }
      ++i;
    }
    if (n == 0) return false;
    // Scales short fractions up to ticks: ".5" becomes 5,000,000. Digits after the seventh were
    // skipped without rounding.
    for (; n < 7; ++n) v *= 10;
    ticks = v;
    return true;
  }
  // Only the text is upper-cased, so w must be given in capitals. A mismatch leaves the cursor
  // where it was, which lets ParseGeneral try "PM" and then "AM".
  bool AcceptWordNoCase(std::string_view w) {
    if (s.size() - i < w.size()) return false;
    for (std::size_t k = 0; k < w.size(); ++k) {
      char c = s[i + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != w[k]) return false;
    }
    i += w.size();
    return true;
  }
};

std::string_view TrimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<DateTime> Make(int y, int mo, int d, int h, int mi, int sec, std::int64_t fractionTicks) {
  std::optional<DateTime> t = DateTime::FromCalendar(y, mo, d, h, mi, sec, 0, DateTimeKind::Local);
  if (!t) return std::nullopt;
  // The fraction is added afterwards because FromCalendar takes whole milliseconds. It stays below
  // one second, so it cannot carry the value past kMaxTicks.
  return t->AddTicks(fractionTicks);
}

// yyyy-MM-dd[(T| )HH:mm[:ss[.f]]][Z|+hh[:mm]|-hh[:mm]]
std::optional<DateTime> ParseIso(std::string_view text) {
  Scanner sc{text};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  std::int64_t frac = 0;
  if (!sc.Number(4, 4, y) || !sc.Accept('-') || !sc.Number(2, 2, mo) || !sc.Accept('-') ||
      !sc.Number(2, 2, d)) {
    return std::nullopt;
  }
  // Empty means the text names no offset and is local time; "Z" stores 0, which has to stay
  // distinct from that.
  std::optional<std::int64_t> offsetMinutes;
  if (!sc.End()) {
    if (!sc.Accept('T') && !sc.Accept(' ')) return std::nullopt;
    if (!sc.Number(2, 2, h) || !sc.Accept(':') || !sc.Number(2, 2, mi)) return std::nullopt;
    if (sc.Accept(':')) {
      if (!sc.Number(2, 2, sec)) return std::nullopt;
      if ((sc.Accept('.') || sc.Accept(',')) && !sc.Fraction(frac)) return std::nullopt;
    }
    if (sc.Accept('Z') || sc.Accept('z')) {
      offsetMinutes = 0;
    } else if (sc.Peek() == '+' || sc.Peek() == '-') {
      const bool negative = sc.Peek() == '-';
      ++sc.i;
      int oh = 0, om = 0;
      if (!sc.Number(2, 2, oh)) return std::nullopt;
      // The colon is optional, so "+09", "+0900" and "+09:00" all read as 540 minutes.
      if (sc.Accept(':')) {
        if (!sc.Number(2, 2, om)) return std::nullopt;
      } else if (!sc.End()) {
        if (!sc.Number(2, 2, om)) return std::nullopt;
      }
      if (oh > 14 || om > 59) return std::nullopt;
      offsetMinutes = (negative ? -1 : 1) * (oh * 60 + om);
    }
    if (!sc.End()) return std::nullopt;
  }
  std::optional<DateTime> wall = Make(y, mo, d, h, mi, sec, frac);
  if (!wall) return std::nullopt;
  if (!offsetMinutes) return wall;
  // An offset is local time minus UTC, hence the subtraction: 07:40 at +09:00 is 22:40 UTC the day
  // before. ToLocal then moves that instant into this machine's zone.
  const std::int64_t utc = wall->Ticks() - *offsetMinutes * DateTime::kTicksPerMinute;
  // The first and last hours of the calendar written as local time (the default
  // value among them) have no UTC instant here; they read back as the wall time.
  if (utc < 0 || utc > DateTime::kMaxTicks) return wall;
  return DateTime::FromTicks(utc, DateTimeKind::Utc).ToLocal();
}

// Date "y/M/d", "M/d/y" or "d/M/y" (separators / - .), then optionally a time
// "H:mm[:ss[.f]]" with an optional AM/PM designator.
std::optional<DateTime> ParseGeneral(std::string_view text) {
  Scanner sc{text};
  int a = 0, b = 0, c = 0;
  std::size_t na = 0, nc = 0;
  if (!sc.Number(1, 4, a, &na)) return std::nullopt;
  const char sep = sc.Peek();
  if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
  ++sc.i;
  // The same separator must appear twice, so "12/26-2026" is refused. The digit counts na and nc,
  // not the values, decide below which number is the year.
  if (!sc.Number(1, 2, b) || !sc.Accept(sep) || !sc.Number(1, 4, c, &nc)) return std::nullopt;
  int y = 0, mo = 0, d = 0;
  if (na == 4) {
    if (nc > 2) return std::nullopt;
    y = a;
    mo = b;
    d = c;
  } else {
    if (na > 2 || nc == 3) return std::nullopt;
    // One- and two-digit years pivot at 50: 49 is 2049 and 50 is 1950. A year written with four
    // digits is taken literally, so "0026" is year 26.
    y = nc <= 2 ? (c < 50 ? 2000 + c : 1900 + c) : c;
    // Month first unless only the other order can work: "3/4" is March 4, "26/12" is December 26.
    // With both above 12 the month stays invalid and FromCalendar refuses it.
    if (a > 12 && b <= 12) {
      d = a;
      mo = b;
    } else {
      mo = a;
      d = b;
    }
  }
  int h = 0, mi = 0, sec = 0;
  std::int64_t frac = 0;
  const bool blank = sc.SkipBlanks();
  if (!sc.End()) {
    // A time must be set off by a blank, or "12/26/20267:40" would pass as 2026 followed by 7:40.
    if (!blank) return std::nullopt;
    if (!sc.Number(1, 2, h) || !sc.Accept(':') || !sc.Number(2, 2, mi)) return std::nullopt;
    if (sc.Accept(':')) {
      if (!sc.Number(2, 2, sec)) return std::nullopt;
      if (sc.Accept('.') && !sc.Fraction(frac)) return std::nullopt;
    }
    sc.SkipBlanks();
    if (!sc.End()) {
      const bool pm = sc.AcceptWordNoCase("PM");
      if (!pm && !sc.AcceptWordNoCase("AM")) return std::nullopt;
      if (!sc.End() || h < 1 || h > 12) return std::nullopt;
      // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and 7
      // PM is 19.
      h = (h % 12) + (pm ? 12 : 0);
    }
  }
  return Make(y, mo, d, h, mi, sec, frac);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double d) { return TimeSpan(TicksFromDays(d, 864e9)); }
TimeSpan TimeSpan::FromHours(double h) { return TimeSpan(TicksFromDays(h, 36e9)); }
TimeSpan TimeSpan::FromMinutes(double m) { return TimeSpan(TicksFromDays(m, 6e8)); }
TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(TicksFromDays(s, 1e7)); }

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) { return DateTime(Clamp(ticks), kind); }

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Returning 0 avoids an index outside kDays.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond, DateTimeKind kind) {
  // Year and month are tested before DaysInMonth is asked about the day. A second of 60 is
  // refused, so leap seconds cannot be expressed.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
  const std::int64_t ticks = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                             second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
  return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Both limits are tested in seconds, before the multiplication, which could otherwise overflow.
  // The upper one is 253402300799, the last second of year 9999.
  const std::int64_t limit = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
  if (seconds > limit) return DateTime(kMaxTicks, DateTimeKind::Utc);
  if (seconds < -kUnixEpochTicks / kTicksPerSecond) return DateTime(0, DateTimeKind::Utc);
  return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
  // Loaded once, so a change from another thread cannot fall between the test and the use.
  const std::int64_t fixed = g_wallClock.load();
  return FromTicks(fixed >= 0 ? fixed : SystemUtcTicks(), DateTimeKind::Utc);
}

// The stored ticks are never negative, so a set clock cannot be mistaken for the -1 that stands
// for the system clock.
void WallClock::Set(const DateTime& now) { g_wallClock = now.ToUniversal().Ticks(); }

void WallClock::Advance(TimeSpan span) {
  std::int64_t cur = g_wallClock.load();
  std::int64_t next = 0;
  // A failed exchange reloads cur, and the sum is done again from the new value. Concurrent calls
  // therefore each add their span instead of overwriting one another.
  do {
    const DateTime from = DateTime::FromTicks(cur >= 0 ? cur : SystemUtcTicks(), DateTimeKind::Utc);
    next = from.Add(span).Ticks();
  } while (!g_wallClock.compare_exchange_weak(cur, next));
}

void WallClock::UseSystemClock() { g_wallClock = -1; }
bool WallClock::IsSet() { return g_wallClock.load() >= 0; }

DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
// Tick 0 is a Monday, and adding 1 makes Sunday 0. For 1970-01-01, 719163 % 7 is 4, Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }

int DateTime::DayOfYear() const {
  const Civil c = CivilOf(ticks_);
  return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1) + 1);
}

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Both operands are bounded well inside int64 before clamping.
  if (ticks > kMaxTicks) return DateTime(kMaxTicks, kind_);
  if (ticks < -kMaxTicks) return DateTime(0, kind_);
  return DateTime(Clamp(ticks_ + ticks), kind_);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
DateTime DateTime::AddSeconds(double s) const { return AddTicks(TimeSpan::FromSeconds(s).Ticks()); }
DateTime DateTime::AddMinutes(double m) const { return AddTicks(TimeSpan::FromMinutes(m).Ticks()); }
DateTime DateTime::AddHours(double h) const { return AddTicks(TimeSpan::FromHours(h).Ticks()); }
DateTime DateTime::AddDays(double d) const { return AddTicks(TimeSpan::FromDays(d).Ticks()); }

DateTime DateTime::AddMonths(int months) const {
  const Civil c = CivilOf(ticks_);
  // Months counted from January of year 0, in 64 bits so that a large argument cannot overflow.
  // January 2026 minus one month is 24311, which splits into year 2025 and month 12.
  const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
  const std::int64_t y = FloorDiv(total, 12);
  if (y < 1) return DateTime(0, kind_);
  if (y > 9999) return DateTime(kMaxTicks, kind_);
  const int m = static_cast<int>(total - y * 12) + 1;
  const int yi = static_cast<int>(y);
  // The lost days don't come back: January 31, 2026 plus two months is March 31, but adding one
  // month twice gives March 28.
  const int d = c.day < DaysInMonth(yi, m) ? c.day : DaysInMonth(yi, m);
  const std::int64_t days = DaysFromCivil(yi, m, d) + kDaysTo1970;
  return DateTime(days * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  // Any such step leaves the calendar anyway, and stopping here keeps years * 12 within int.
  if (years > 10000) return DateTime(kMaxTicks, kind_);
  if (years < -10000) return DateTime(0, kind_);
  return AddMonths(years * 12);
}

std::int64_t DateTime::LocalOffsetSecondsAt(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  // An instant the C library cannot convert is treated as having no offset.
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

std::int64_t DateTime::UtcTicks() const {
  if (kind_ == DateTimeKind::Utc) return ticks_;
  // Near the calendar's ends the result is clamped: the first hours of year 1 in a zone east of
  // UTC all give tick 0.
  return Clamp(ticks_ - UtcOffsetSeconds() * kTicksPerSecond);
}

std::int64_t DateTime::UtcOffsetSeconds() const {
  if (kind_ == DateTimeKind::Utc) return 0;
  // The offsets a day either side are the candidates, since zones change their clocks
  // at most once in that span. Both fit in a repeated hour, neither in a skipped one.
  const std::int64_t wall = FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond);
  const std::int64_t before = LocalOffsetSecondsAt(wall - 86400);
  const std::int64_t after = LocalOffsetSecondsAt(wall + 86400);
  // A candidate fits if the instant it leads to really has that offset.
  const bool beforeFits = LocalOffsetSecondsAt(wall - before) == before;
  const bool afterFits = LocalOffsetSecondsAt(wall - after) == after;
  // Stays in force when neither fits. If clocks jump from 02:00 at -5h to 03:00 at -4h, 02:30
  // leads to 07:30 UTC, already at -4h, or to 06:30 UTC, still at -5h.
  std::int64_t offset = before;
  if (beforeFits && afterFits && before != after) {
    // The larger offset gives the earlier instant.
    const std::int64_t earlier = before > after ? before : after;
    const std::int64_t later = before > after ? after : before;
    offset = earlierOfRepeated_ ? earlier : later;
  } else if (!beforeFits && afterFits) {
    offset = after;
  }
  return offset;
}

DateTime DateTime::ToUniversal() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }

DateTime DateTime::ToLocal() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // Rounds down so that a fraction of a second before 1970 stays in the second that contains it.
  const std::int64_t secs = FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond);
  DateTime local(Clamp(ticks_ + LocalOffsetSecondsAt(secs) * kTicksPerSecond), DateTimeKind::Local);
  // Converts back to find out which pass of a repeated hour this is. If 01:30 occurs at -4h and
  // again at -5h, 05:30 UTC reads back as 06:30 UTC until the flag is set.
  if (local.UtcTicks() != ticks_) {
    local.earlierOfRepeated_ = true;
    // If neither reading returns the original ticks, as when Clamp cut the local time, the flag
    // goes back to its default.
    if (local.UtcTicks() != ticks_) local.earlierOfRepeated_ = false;
  }
  return local;
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Half a second before 1970 gives -1, not 0.
  return FloorDiv(UtcTicks() - kUnixEpochTicks, kTicksPerSecond);
}

std::int64_t DateTime::WholeDaysBetween(const DateTime& from, const DateTime& to) {
  // Counts 24-hour spans, not dates: from one local midnight to the next across a 23-hour day is
  // 0.
  return (to.UtcTicks() - from.UtcTicks()) / kTicksPerDay;
}

bool DateTime::operator==(const DateTime& o) const {
  if (kind_ == o.kind_) return ticks_ == o.ticks_;
  return UtcTicks() == o.UtcTicks();
}

std::strong_ordering DateTime::operator<=>(const DateTime& o) const {
  if (kind_ == o.kind_) return ticks_ <=> o.ticks_;
  return UtcTicks() <=> o.UtcTicks();
}

TimeSpan DateTime::operator-(const DateTime& o) const {
  // Between two local values this is wall-clock difference, which departs from elapsed time across
  // a clock change.
  if (kind_ == o.kind_) return TimeSpan(ticks_ - o.ticks_);
  return TimeSpan(UtcTicks() - o.UtcTicks());
}

std::string DateTime::Format(std::string_view p) const {
  std::string out;
  const Civil c = CivilOf(ticks_);
  // The width is a minimum: shorter numbers get leading zeros and longer ones are written whole.
  auto put = [&](std::int64_t v, int width) { fmt::format_to(std::back_inserter(out), "{:0{}}", v, width); };
  std::size_t i = 0;
  while (i < p.size()) {
    const char ch = p[i];
    std::size_t n = 1;
    while (i + n < p.size() && p[i + n] == ch) ++n;
    // The length of a run of one letter selects the form, as in "d" against "dddd".
    const int w = static_cast<int>(n);
    switch (ch) {
      case 'y':
        if (n <= 2) {
          put(c.year % 100, w);
        } else {
          put(c.year, w);
        }
        break;
      case 'M':
        if (n <= 2) {
          put(c.month, w);
        } else {
          const std::string_view name = kMonthNames[c.month - 1];
          out += n == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'd':
        if (n <= 2) {
          put(c.day, w);
        } else {
          const std::string_view name = kDayNames[DayOfWeek()];
          out += n == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'H':
        put(Hour(), n < 2 ? 1 : 2);
        break;
      case 'h':
        put(Hour() % 12 == 0 ? 12 : Hour() % 12, n < 2 ? 1 : 2);
        break;
      case 'm':
        put(Minute(), n < 2 ? 1 : 2);
        break;
      case 's':
        put(Second(), n < 2 ? 1 : 2);
        break;
      case 'f':
      case 'F': {
        const std::size_t digitsWanted = n < 7 ? n : 7;
        std::int64_t frac = ticks_ % kTicksPerSecond;
        // Cuts digits off without rounding: 1234567 ticks under "fff" give 123.
        for (std::size_t k = digitsWanted; k < 7; ++k) frac /= 10;
        std::string digits = fmt::format("{:0{}}", frac, digitsWanted);
        if (ch == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With no digits left the point goes too, so "ss.FFF" on a whole second ends in the
          // seconds.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't':
        out += Hour() < 12 ? "AM" : "PM";
        if (n == 1) out.pop_back();
        break;
      case 'z':
        AppendOffset(out, UtcOffsetSeconds(), w < 3 ? w : 3);
        break;
      case 'K':
        if (kind_ == DateTimeKind::Utc) {
          out += 'Z';
        } else {
          AppendOffset(out, UtcOffsetSeconds(), 3);
        }
        // Each K stands alone, so only one character is consumed however long the run.
        n = 1;
        break;
      case '\'':
      case '"': {
        const std::size_t end = p.find(ch, i + 1);
        // An unclosed quote takes the rest of the pattern as literal text.
        const std::size_t stop = end == std::string_view::npos ? p.size() : end;
        out += p.substr(i + 1, stop - i - 1);
        i = end == std::string_view::npos ? p.size() : end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < p.size()) out += p[i + 1];
        // Skips the backslash and the character it escapes; n is ignored because it may count
        // several backslashes.
        i += 2;
        continue;
      case '%':
        ++i;  // the next character is a token on its own
        if (i < p.size()) {
          // Formatting a one-character pattern separates the token from what follows: on the 5th,
          // "%dd" gives "55", where "dd" gives "05".
          out += Format(p.substr(i, 1));
          ++i;
        }
        continue;
      default:
        out += ch;
        // One character was written, so one is consumed; keeping the run length would shorten "::"
        // to ":".
        n = 1;
        break;
    }
    i += n;
  }
  return out;
}

std::string DateTime::ToText() const {
  const DateTime local = ToLocal();
  std::string out = local.Format("yyyy-MM-dd'T'HH:mm:ss");
  // Asked of local, not *this: it carries the flag ToLocal sets, so a time in a repeated hour is
  // written with the offset of the right pass.
  AppendOffset(out, local.UtcOffsetSeconds(), 3);
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string_view t = TrimBlanks(text);
  if (t.empty()) return std::nullopt;
  // The strict form goes first, and what it refuses may still be readable: "2026-12-26 7:40" fails
  // there on its one-digit hour and is read by ParseGeneral.
  if (std::optional<DateTime> iso = ParseIso(t)) return iso;
  return ParseGeneral(t);
}

}  // namespace engine
