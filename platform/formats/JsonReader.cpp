#include "platform/formats/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Text.h"

namespace engine::json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TextReader::TextReader(std::string_view text, std::size_t maxDepth)
    : m_at(text.data()), m_end(text.data() + text.size()), m_maxDepth(maxDepth) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") m_at += 3;
}

void TextReader::SkipSpace() {
  while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) ++m_at;
}

TextReader::Kind TextReader::Peek() {
  SkipSpace();
  if (m_failed || m_at == m_end) return Kind::Bad;
  switch (*m_at) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default: return *m_at == '-' || IsDigit(*m_at) ? Kind::Number : Kind::Bad;
  }
}

void TextReader::NoteBadValue() {
  ++m_badValues;
  if (!m_problems) return;
  const std::string& at = m_path.empty() ? std::string("(the whole value)") : m_path;
  if (m_problems->empty() || m_problems->back() != at) m_problems->push_back(at);
}

void TextReader::PushKey(std::string_view key) {
  if (!m_path.empty()) m_path += '.';
  m_path += key;
}

void TextReader::PushIndex(std::size_t index) {
  m_path += '[';
  m_path += std::to_string(index);
  m_path += ']';
}

bool TextReader::AtEnd() {
  SkipSpace();
  return !m_failed && m_at == m_end;
}

bool TextReader::Literal(std::string_view word) {
  if (static_cast<std::size_t>(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word) {
    Fail();
    return false;
  }
  m_at += word.size();
  return true;
}

bool TextReader::ReadBool(bool& out) {
  if (Peek() != Kind::Bool) {
    Fail();
    return false;
  }
  const bool value = *m_at == 't';
  if (!Literal(value ? "true" : "false")) return false;
  out = value;
  return true;
}

bool TextReader::ReadNumber(Number& out) {
  if (Peek() != Kind::Number) {
    Fail();
    return false;
  }
  return ScanNumber(out);
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; an integer that does not fit 64 bits
// is read as a real, and a real that overflows is malformed, as in the tree parser.
bool TextReader::ScanNumber(Number& out) {
  const char* p = m_at;
  const bool negative = *p == '-';
  if (negative) ++p;
  if (p == m_end) return Fail(), false;
  if (*p == '0') {
    ++p;
  } else if (IsDigit(*p)) {
    while (p != m_end && IsDigit(*p)) ++p;
  } else {
    return Fail(), false;
  }
  bool real = false;
  if (p != m_end && *p == '.') {
    ++p;
    if (p == m_end || !IsDigit(*p)) return Fail(), false;
    while (p != m_end && IsDigit(*p)) ++p;
    real = true;
  }
  if (p != m_end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != m_end && (*p == '+' || *p == '-')) ++p;
    if (p == m_end || !IsDigit(*p)) return Fail(), false;
    while (p != m_end && IsDigit(*p)) ++p;
    real = true;
  }
  const char* begin = m_at;
  m_at = p;
  if (!real) {
    if (negative) {
      std::int64_t i = 0;
      if (std::from_chars(begin, p, i).ec == std::errc()) {
        out.kind = Number::Kind::Signed;
        out.i = i;
        return true;
      }
    } else {
      std::uint64_t u = 0;
      if (std::from_chars(begin, p, u).ec == std::errc()) {
        out.kind = Number::Kind::Unsigned;
        out.u = u;
        return true;
      }
    }
  }
  double d = 0;
  const auto r = std::from_chars(begin, p, d);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow gives a tiny or zero value, overflow infinity (refused below).
    const std::string copy(begin, p);
    d = std::strtod(copy.c_str(), nullptr);
  } else if (r.ec != std::errc()) {
    return Fail(), false;
  }
  if (!std::isfinite(d) && !m_tolerateOverflow) return Fail(), false;
  out.kind = Number::Kind::Real;
  out.d = d;
  return true;
}

bool TextReader::ReadString(std::string& out) {
  if (Peek() != Kind::String) {
    Fail();
    return false;
  }
  std::string_view view;
  if (!ScanString(view, out)) return false;
  if (view.data() != out.data()) out.assign(view);
  return true;
}

bool TextReader::ScanString(std::string_view& out, std::string& scratch) {
  const char* start = ++m_at;
  const char* p = start;
  bool escaped = false;
  const std::string_view all(m_at, static_cast<std::size_t>(m_end - m_at));
  while (true) {
    if (p == m_end) return Fail(), false;
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"') break;
    if (c < 0x20) return Fail(), false;
    if (c >= 0x80) {
      const std::size_t n = detail::Utf8SequenceLength(all, static_cast<std::size_t>(p - m_at));
      if (n == 0) return Fail(), false;
      if (escaped) scratch.append(p, n);
      p += n;
      continue;
    }
    if (c != '\\') {
      if (escaped) scratch += static_cast<char>(c);
      ++p;
      continue;
    }
    if (!escaped) {
      scratch.assign(start, p);
      escaped = true;
    }
    if (++p == m_end) return Fail(), false;
    switch (*p) {
      case '"': scratch += '"'; break;
      case '\\': scratch += '\\'; break;
      case '/': scratch += '/'; break;
      case 'b': scratch += '\b'; break;
      case 'f': scratch += '\f'; break;
      case 'n': scratch += '\n'; break;
      case 'r': scratch += '\r'; break;
      case 't': scratch += '\t'; break;
      case 'u': {
        auto hex4 = [&](const char* h) -> int {
          unsigned v = 0;
          if (m_end - h < 4) return -1;
          const auto r = std::from_chars(h, h + 4, v, 16);
          return r.ec == std::errc() && r.ptr == h + 4 ? static_cast<int>(v) : -1;
        };
        const int unit = hex4(p + 1);
        if (unit < 0) return Fail(), false;
        p += 4;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail(), false;
        char16_t units[2] = {static_cast<char16_t>(unit), 0};
        std::size_t count = 1;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          // A high surrogate must be followed by an escaped low one.
          if (m_end - p < 3 || p[1] != '\\' || p[2] != 'u') return Fail(), false;
          const int low = hex4(p + 3);
          if (low < 0xDC00 || low > 0xDFFF) return Fail(), false;
          units[1] = static_cast<char16_t>(low);
          count = 2;
          p += 6;
        }
        scratch += engine::text::Utf16ToUtf8(std::u16string_view(units, count));
        break;
      }
      default: return Fail(), false;
    }
    ++p;
  }
  out = escaped ? std::string_view(scratch) : std::string_view(start, static_cast<std::size_t>(p - start));
  m_at = p + 1;
  return true;
}

bool TextReader::Enter(char open) {
  if (Peek() == Kind::Bad || *m_at != open || ++m_depth > m_maxDepth) {
    Fail();
    return false;
  }
  ++m_at;
  return true;
}

bool TextReader::Leave() {
  --m_depth;
  return !m_failed;
}

bool TextReader::KeyAt(std::string_view& key) {
  SkipSpace();
  if (m_at == m_end || *m_at != '"') return Fail(), false;
  if (!ScanString(key, m_key)) return false;
  SkipSpace();
  if (m_at == m_end || *m_at != ':') return Fail(), false;
  ++m_at;
  return true;
}

bool TextReader::Consume(char c) {
  SkipSpace();
  if (m_at == m_end || *m_at != c) return false;
  ++m_at;
  return true;
}

bool TextReader::Separator(char close) {
  if (Consume(',')) return true;
  if (!Consume(close)) Fail();
  return false;
}

bool TextReader::FirstKey(std::string_view& key) { return !Consume('}') && KeyAt(key); }
bool TextReader::NextKey(std::string_view& key) { return Separator('}') && KeyAt(key); }
bool TextReader::FirstElement() { return !Consume(']'); }
bool TextReader::NextElement() { return Separator(']'); }

void TextReader::Skip() {
  switch (Peek()) {
    case Kind::Null: Literal("null"); break;
    case Kind::Bool: Literal(*m_at == 't' ? "true" : "false"); break;
    case Kind::Number: {
      Number n;
      ScanNumber(n);
      break;
    }
    case Kind::String: {
      std::string_view v;
      ScanString(v, m_skipped);
      break;
    }
    case Kind::Array: ForEachElement([this](std::size_t) { Skip(); }); break;
    case Kind::Object: ForEachMember([this](std::string_view) { Skip(); }); break;
    case Kind::Bad: Fail(); break;
  }
}

bool TextReader::Capture(Value& out) {
  SkipSpace();
  const char* start = m_at;
  const std::size_t depth = m_depth;
  Skip();
  if (m_failed) return false;
  std::optional<Value> v = Parse(std::string_view(start, static_cast<std::size_t>(m_at - start)), m_maxDepth - depth);
  if (!v) return Fail(), false;
  out = std::move(*v);
  return true;
}

}  // namespace engine::json
