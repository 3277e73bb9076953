#include "platform/formats/Json.h"

#include "platform/formats/JsonReader.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine::json {

namespace {

// The parser itself is iterative, but callers recurse over the values it returns.
bool NestingWithin(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

// The double a reader makes of a number text this writer wrote (fmt's shortest form:
// digits, a point, an exponent). One correctly rounded operation gives it when the digits
// and the power of ten are both exact in a double, as for most numbers a record holds;
// the library's parse (much slower) otherwise.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double ReadBack(std::string_view text) {
  std::uint64_t digits = 0;
  int count = 0;
  int exp10 = 0;
  bool point = false;
  std::size_t i = text.starts_with('-') ? 1 : 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (digits == 0 && c == '0') {
      exp10 -= point ? 1 : 0;
      continue;
    }
    if (++count > 18) break;  // past what the fast form takes
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    exp10 -= point ? 1 : 0;
  }
  if (count <= 18 && i + 1 < text.size() && text[i] == 'e') {
    int e = 0;
    const auto [end, ec] = std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), e);
    if (ec == std::errc() && end == text.data() + text.size()) {
      exp10 += e;
      i = text.size();
    }
  }
  if (count <= 18 && i == text.size() && digits < (std::uint64_t(1) << 53) && exp10 >= -22 && exp10 <= 22) {
    double d = static_cast<double>(digits);
    d = exp10 < 0 ? d / kPow10[-exp10] : d * kPow10[exp10];
    return text.starts_with('-') ? -d : d;
  }
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

// Two decimal digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DecimalDigits(std::uint32_t v) {
  return v < 10u          ? 1
         : v < 100u       ? 2
         : v < 1000u      ? 3
         : v < 10000u     ? 4
         : v < 100000u    ? 5
         : v < 1000000u   ? 6
         : v < 10000000u  ? 7
         : v < 100000000u ? 8
         : v < 1000000000u ? 9
                           : 10;
}

// The digits of v ending at `end`.
void PutDigits(char* end, std::uint32_t v) {
  while (v >= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
    v /= 100;
  }
  if (v >= 10) {
    std::memcpy(end - 2, kDigitPairs + 2 * v, 2);
  } else {
    end[-1] = static_cast<char>('0' + v);
  }
}

// Runs of digits and zeros are copied 16 bytes at a time (a float has at most 9 digits,
// and its plain form at most 15 zeros), the cursor moved by what counts.
constexpr std::size_t kRun = 16;
constexpr char kZeros[kRun + 1] = "0000000000000000";

// A finite float but -0 as fmt's "{}" writes it: its shortest digits from the same
// digit generator, plain while the leading digit's power of ten is within [-4, 16),
// else with an exponent of two digits at least. Laid out here: fmt's general formatter
// costs several times the digits themselves. `text` holds 64 bytes.
std::size_t ShortestFloatText(float v, char* text) {
  const auto dec = fmt::detail::dragonbox::to_decimal(std::fabs(v));
  char digits[kRun * 2] = {};
  const int n = DecimalDigits(dec.significand);
  PutDigits(digits + n, dec.significand);
  const int exp = dec.exponent + n - 1;
  char* t = text;
  if (std::signbit(v)) *t++ = '-';
  const auto run = [&t](const char* from, int count) {
    std::memcpy(t, from, kRun);
    t += count;
  };
  if (exp < -4 || exp >= 16) {
    *t++ = digits[0];
    if (n > 1) {
      *t++ = '.';
      run(digits + 1, n - 1);
    }
    *t++ = 'e';
    *t++ = exp < 0 ? '-' : '+';
    const int e = exp < 0 ? -exp : exp;  // below 100 for floats
    std::memcpy(t, kDigitPairs + 2 * e, 2);
    t += 2;
  } else if (exp >= n - 1) {
    run(digits, n);
    run(kZeros, exp - (n - 1));
  } else if (exp >= 0) {
    run(digits, exp + 1);
    *t++ = '.';
    run(digits + exp + 1, n - exp - 1);
  } else {
    *t++ = '0';
    *t++ = '.';
    run(kZeros, -exp - 1);
    run(digits, n);
  }
  const auto size = static_cast<std::size_t>(t - text);
  // The double a reader makes of the text, as ReadBack makes it: one correctly rounded
  // operation when the power of ten is exact.
  double back = 0;
  if (dec.exponent >= -22 && dec.exponent <= 22) {
    back = static_cast<double>(dec.significand);
    back = dec.exponent < 0 ? back / kPow10[-dec.exponent] : back * kPow10[dec.exponent];
    if (std::signbit(v)) back = -back;
  } else {
    back = ReadBack(std::string_view(text, size));
  }
  // Readers hold numbers as double; for a few floats the shortest text goes through
  // double to the neighbouring float (7.038531e-26 is one). The double text of the
  // float reads back exactly.
  if (static_cast<float>(back) != v) {
    return static_cast<std::size_t>(fmt::format_to(text, FMT_COMPILE("{}"), static_cast<double>(v)) - text);
  }
  return size;
}

template <typename F>
void WriteReal(std::string& out, F v) {
  if (!std::isfinite(v)) {
    out += "null";  // JSON has no NaN or infinity
    return;
  }
  if (v == 0 && std::signbit(v)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  // 64 bytes hold the longest shortest form of a double.
  char buf[64];
  if constexpr (std::is_same_v<F, float>) {
    out.append(buf, ShortestFloatText(v, buf));
  } else {
    // The format is compiled in: the same text as fmt's "{}" without parsing it per value.
    out.append(buf, static_cast<std::size_t>(fmt::format_to(buf, FMT_COMPILE("{}"), v) - buf));
  }
}

}  // namespace

namespace detail {

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  std::uint32_t cp = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return n;
}

}  // namespace detail

std::optional<Value> Parse(std::string_view text, std::size_t maxDepth) {
  if (text.empty() || !NestingWithin(text, maxDepth)) return std::nullopt;
  try {
    Value v = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded()) return std::nullopt;
    return v;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::string Dump(const Value& value) {
  try {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

void WriteString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    // Runs that need no escape go in whole.
    std::size_t plain = i;
    while (plain < s.size()) {
      const unsigned char p = static_cast<unsigned char>(s[plain]);
      if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
      ++plain;
    }
    if (plain > i) {
      out.append(s.substr(i, plain - i));
      i = plain;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      const std::size_t n = detail::Utf8SequenceLength(s, i);
      if (n == 0) {
        out += "\xEF\xBF\xBD";  // keeps the output valid for any reader
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

void WriteKey(std::string& out, std::string_view key) {
  // Field names need no escape: a short one goes in with its quotes and colon in one
  // append, checked while it is copied. Others are written as any text (for a name with
  // nothing to escape, the same bytes).
  char buf[64];
  if (key.size() <= sizeof(buf) - 3) {
    bool plain = true;
    for (std::size_t i = 0; i < key.size(); ++i) {
      const auto u = static_cast<unsigned char>(key[i]);
      plain &= u >= 0x20 && u < 0x80 && u != '"' && u != '\\';
      buf[i + 1] = key[i];
    }
    if (plain) {
      buf[0] = '"';
      buf[key.size() + 1] = '"';
      buf[key.size() + 2] = ':';
      out.append(buf, key.size() + 3);
      return;
    }
  }
  WriteString(out, key);
  out += ':';
}

void WriteFloat(std::string& out, float v) { WriteReal(out, v); }
void WriteDouble(std::string& out, double v) { WriteReal(out, v); }

namespace {

// Decimal digits, two at a time from the right; most numbers a record holds are below 100.
void WriteDecimal(std::string& out, std::uint64_t u, bool minus) {
  if (u < 100 && !minus) {
    if (u < 10) {
      out += static_cast<char>('0' + u);
    } else {
      out.append(kDigitPairs + 2 * u, 2);
    }
    return;
  }
  char buf[24];
  char* p = buf + sizeof(buf);
  while (u >= 100) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (u % 100), 2);
    u /= 100;
  }
  if (u >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * u, 2);
  } else {
    *--p = static_cast<char>('0' + u);
  }
  if (minus) *--p = '-';
  out.append(p, static_cast<std::size_t>(buf + sizeof(buf) - p));
}

}  // namespace

void WriteInt(std::string& out, std::int64_t v) {
  // The magnitude in unsigned arithmetic: the most negative value has no positive twin.
  const bool minus = v < 0;
  WriteDecimal(out, minus ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v), minus);
}
void WriteUInt(std::string& out, std::uint64_t v) { WriteDecimal(out, v, false); }

namespace {

bool TreeNumber(const Value& in, Number& n) {
  if (in.is_number_unsigned()) {
    n.kind = Number::Kind::Unsigned;
    n.u = in.get<std::uint64_t>();
  } else if (in.is_number_integer()) {
    n.kind = Number::Kind::Signed;
    n.i = in.get<std::int64_t>();
  } else if (in.is_number_float()) {
    n.kind = Number::Kind::Real;
    n.d = in.get<double>();
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Integral reals such as 3.0 or 1e2 count as integers; fractions do not.
bool NumberToInt64(const Number& n, std::int64_t& out) {
  switch (n.kind) {
    case Number::Kind::Signed:
      out = n.i;
      return true;
    case Number::Kind::Unsigned:
      if (n.u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
      out = static_cast<std::int64_t>(n.u);
      return true;
    case Number::Kind::Real:
      if (!(n.d >= -0x1p63 && n.d < 0x1p63) || std::trunc(n.d) != n.d) return false;
      out = static_cast<std::int64_t>(n.d);
      return true;
  }
  return false;
}

bool NumberToUInt64(const Number& n, std::uint64_t& out) {
  switch (n.kind) {
    case Number::Kind::Unsigned:
      out = n.u;
      return true;
    case Number::Kind::Signed:
      if (n.i < 0) return false;
      out = static_cast<std::uint64_t>(n.i);
      return true;
    case Number::Kind::Real:
      if (!(n.d >= 0 && n.d < 0x1p64) || std::trunc(n.d) != n.d) return false;
      out = static_cast<std::uint64_t>(n.d);
      return true;
  }
  return false;
}

double NumberToDouble(const Number& n) {
  switch (n.kind) {
    case Number::Kind::Unsigned: return static_cast<double>(n.u);
    case Number::Kind::Signed: return static_cast<double>(n.i);
    case Number::Kind::Real: return n.d;
  }
  return 0;
}

bool NumberToFloat(const Number& n, float& out) {
  switch (n.kind) {
    case Number::Kind::Unsigned: out = static_cast<float>(n.u); return true;
    case Number::Kind::Signed: out = static_cast<float>(n.i); return true;
    case Number::Kind::Real:
      // Past this the conversion would round to infinity.
      if (!(std::fabs(n.d) < 0x1.ffffffp+127)) return false;
      out = static_cast<float>(n.d);
      return true;
  }
  return false;
}

bool ReadInt64(const Value& in, std::int64_t& out) {
  Number n;
  return TreeNumber(in, n) && NumberToInt64(n, out);
}

bool ReadUInt64(const Value& in, std::uint64_t& out) {
  Number n;
  return TreeNumber(in, n) && NumberToUInt64(n, out);
}

bool ReadDouble(const Value& in, double& out) {
  Number n;
  if (!TreeNumber(in, n)) return false;
  out = NumberToDouble(n);
  return true;
}

bool ReadFloat(const Value& in, float& out) {
  Number n;
  return TreeNumber(in, n) && NumberToFloat(n, out);
}

}  // namespace engine::json
