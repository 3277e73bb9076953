#include "platform/formats/Json.h"

#include "platform/formats/JsonReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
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
  char buf[64];
  auto r = fmt::format_to_n(buf, sizeof(buf), "{}", v);
  std::string_view text(buf, r.size);
  if constexpr (std::is_same_v<F, float>) {
    // Readers hold numbers as double; for a few floats the shortest text goes
    // through double to the neighbouring float (7.038531e-26 is one). The double
    // text of the float reads back exactly.
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    if (static_cast<float>(d) != v) {
      r = fmt::format_to_n(buf, sizeof(buf), "{}", static_cast<double>(v));
      text = std::string_view(buf, r.size);
    }
  }
  out += text;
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
  WriteString(out, key);
  out += ':';
}

void WriteFloat(std::string& out, float v) { WriteReal(out, v); }
void WriteDouble(std::string& out, double v) { WriteReal(out, v); }

void WriteInt(std::string& out, std::int64_t v) { fmt::format_to(std::back_inserter(out), "{}", v); }
void WriteUInt(std::string& out, std::uint64_t v) { fmt::format_to(std::back_inserter(out), "{}", v); }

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
