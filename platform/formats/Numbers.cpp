/*
 * Turns text into integers and floating point numbers, and floating point numbers back into text.
 * Both parsing templates trim blanks and take off one sign, then check the remaining characters
 * themselves, so leftover text gives nullopt instead of a partial number. The real parser hands
 * the checked digits to from_chars and needs its own exponent estimate only when that reports a
 * result out of range.
 */
#include "platform/formats/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename I>
std::optional<I> ParseInteger(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Blank text and a lone sign end here; a second sign, as in "+-5", fails the digit check below.
  if (s.empty()) return std::nullopt;
  // Accumulate negatively so that the minimum value fits.
  I value = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    const I d = static_cast<I>(c - '0');
    // Tests before multiplying, because signed overflow is undefined. For 32 bits and a value of
    // -214748364, the digit 8 gives the bound -214748364 and passes, reaching the minimum exactly;
    // the digit 9 gives -214748363 and fails.
    if (value < (std::numeric_limits<I>::min() + d) / 10) return std::nullopt;
    value = static_cast<I>(value * 10 - d);
  }
  if (!negative) {
    // The minimum has no positive counterpart: "-2147483648" parses as 32 bits, "2147483648" does
    // not.
    if (value == std::numeric_limits<I>::min()) return std::nullopt;
    value = static_cast<I>(-value);
  }
  return value;
}

// Only a is folded to lower case, so b must already be lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != b[i]) return false;
  }
  return true;
}

template <typename F>
std::optional<F> ParseReal(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (EqualsNoCase(s, "infinity") || EqualsNoCase(s, "inf")) {
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  }
  if (EqualsNoCase(s, "nan")) return std::numeric_limits<F>::quiet_NaN();

  // Check the grammar here: from_chars would also take hexadecimal forms and stop
  // quietly at the first character it does not understand.
  std::size_t i = 0;
  std::size_t digits = 0;
  // Decimal exponent of the leading significant digit, to tell overflow from underflow.
  long magnitude = 0;
  bool significant = false;
  while (i < s.size() && IsDigit(s[i])) {
    if (s[i] != '0') significant = true;
    // "123.4" ends with a magnitude of 3, "0.5" with 0 and "0.05" with -1.
    if (significant) ++magnitude;
    ++i;
    ++digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      if (!significant) {
        if (s[i] != '0') {
          significant = true;
        } else {
          --magnitude;
        }
      }
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      expNegative = s[i] == '-';
      ++i;
    }
    if (i == s.size() || !IsDigit(s[i])) return std::nullopt;
    long e = 0;
    while (i < s.size() && IsDigit(s[i])) {
      // Stops growing at six digits, so a very long exponent cannot overflow e.
      if (e < 100000) e = e * 10 + (s[i] - '0');
      ++i;
    }
    magnitude += expNegative ? -e : e;
  }
  if (i != s.size()) return std::nullopt;

  F value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same error. "1e999" has magnitude 1000
    // and fails; "1e-999" has -998 and becomes zero.
    if (magnitude > 0) return std::nullopt;
    value = 0;
  } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  // The sign goes on last, so "-0" keeps its negative zero.
  return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::string FormatFloat(float v) { return fmt::format("{}", v); }
std::string FormatDouble(double v) { return fmt::format("{}", v); }

}  // namespace engine
