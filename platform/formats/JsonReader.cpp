#include "platform/formats/JsonReader.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::json {

namespace {

namespace dom = simdjson::dom;

// Parsers keep their buffers between texts; a reader borrows one for its life (two
// readers may live at once, and a parse invalidates the values of the one before).
std::vector<std::unique_ptr<dom::parser>>& IdleParsers() {
  thread_local std::vector<std::unique_ptr<dom::parser>> idle;
  return idle;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the JSON number at s[i], or i when the text there is not one.
std::size_t NumberEnd(std::string_view s, std::size_t i, bool& real) {
  std::size_t p = i;
  real = false;
  if (p < s.size() && s[p] == '-') ++p;
  if (p < s.size() && s[p] == '0') {
    ++p;
  } else if (p < s.size() && IsDigit(s[p])) {
    while (p < s.size() && IsDigit(s[p])) ++p;
  } else {
    return i;
  }
  if (p < s.size() && s[p] == '.') {
    if (++p >= s.size() || !IsDigit(s[p])) return i;
    while (p < s.size() && IsDigit(s[p])) ++p;
    real = true;
  }
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    if (p >= s.size() || !IsDigit(s[p])) return i;
    while (p < s.size() && IsDigit(s[p])) ++p;
    real = true;
  }
  return p;
}

// simdjson refuses numbers that the tree takes: integers beyond 64 bits (the tree reads
// them as reals), and, where overflow is tolerated, reals beyond a double. The copy made
// here writes the first as reals and the second as null, which no number field takes.
// Empty when nothing was rewritten.
std::string RewriteNumbers(std::string_view s, bool tolerateOverflow) {
  std::string out;
  std::size_t copied = 0;
  bool changed = false;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '"') {
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\') ++i;
      }
      ++i;
      continue;
    }
    if (c != '-' && !IsDigit(c)) {
      ++i;
      continue;
    }
    bool real = false;
    const std::size_t end = NumberEnd(s, i, real);
    if (end == i) {
      ++i;
      continue;
    }
    const std::string_view token = s.substr(i, end - i);
    const char* first = token.data();
    const char* last = first + token.size();
    std::string_view with;
    if (tolerateOverflow && !std::isfinite(std::strtod(std::string(token).c_str(), nullptr))) {
      with = "null";
    } else if (!real) {
      std::int64_t si = 0;
      std::uint64_t ui = 0;
      const bool fits = token[0] == '-' ? std::from_chars(first, last, si).ec == std::errc()
                                        : std::from_chars(first, last, ui).ec == std::errc();
      if (!fits) with = ".0";
    }
    if (!with.empty()) {
      changed = true;
      out.append(s.substr(copied, (with == "null" ? i : end) - copied));
      out.append(with);
      copied = end;
    }
    i = end;
  }
  if (!changed) return {};
  out.append(s.substr(copied));
  return out;
}

RecordReader::Kind KindOf(dom::element_type t) {
  switch (t) {
    case dom::element_type::ARRAY: return RecordReader::Kind::Array;
    case dom::element_type::OBJECT: return RecordReader::Kind::Object;
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE: return RecordReader::Kind::Number;
    case dom::element_type::STRING: return RecordReader::Kind::String;
    case dom::element_type::BOOL: return RecordReader::Kind::Bool;
    case dom::element_type::NULL_VALUE: return RecordReader::Kind::Null;
  }
  return RecordReader::Kind::Bad;
}

// As Parse builds it: non-negative integers unsigned, a repeated key keeps its first
// place and its last value.
Value ToTree(dom::element e) {
  switch (e.type()) {
    case dom::element_type::ARRAY: {
      Value a = Value::array();
      dom::array items;
      if (e.get(items) == simdjson::SUCCESS) {
        for (dom::element x : items) a.push_back(ToTree(x));
      }
      return a;
    }
    case dom::element_type::OBJECT: {
      Value o = Value::object();
      dom::object members;
      if (e.get(members) == simdjson::SUCCESS) {
        for (dom::key_value_pair kv : members) o[std::string(kv.key)] = ToTree(kv.value);
      }
      return o;
    }
    case dom::element_type::INT64: {
      const std::int64_t i = e.get_int64().value_unsafe();
      if (i >= 0) return Value(static_cast<std::uint64_t>(i));
      return Value(i);
    }
    case dom::element_type::UINT64: return Value(e.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE: return Value(e.get_double().value_unsafe());
    case dom::element_type::STRING: return Value(std::string(e.get_string().value_unsafe()));
    case dom::element_type::BOOL: return Value(e.get_bool().value_unsafe());
    case dom::element_type::NULL_VALUE: break;
  }
  return Value(nullptr);
}

}  // namespace

struct RecordReader::Parsed {
  std::unique_ptr<dom::parser> parser;
  std::string rewritten;
  dom::element at;  // the next value while the reader's kind is not Bad
  std::size_t depth = 0;

  ~Parsed() {
    if (parser) IdleParsers().push_back(std::move(parser));
  }
};

RecordReader::RecordReader(std::string_view text, std::size_t maxDepth) : m_text(text), m_maxDepth(maxDepth) {}

RecordReader::~RecordReader() = default;

void RecordReader::Start() {
  m_started = true;
  if (m_failed) return;
  m_parsed = std::make_unique<Parsed>();
  Parsed& p = *m_parsed;
  auto& idle = IdleParsers();
  if (idle.empty()) {
    p.parser = std::make_unique<dom::parser>();
  } else {
    p.parser = std::move(idle.back());
    idle.pop_back();
  }
  std::string_view text = m_text;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.empty() || m_maxDepth == 0) return Fail();
  if (p.parser->max_depth() != m_maxDepth || p.parser->capacity() < text.size()) {
    const std::size_t capacity = std::max(text.size(), p.parser->capacity());
    if (p.parser->allocate(capacity, m_maxDepth) != simdjson::SUCCESS) return Fail();
  }
  auto parsed = p.parser->parse(text.data(), text.size(), true);
  if (parsed.error() == simdjson::NUMBER_ERROR) {
    p.rewritten = RewriteNumbers(text, m_tolerateOverflow);
    if (!p.rewritten.empty()) {
      if (p.parser->capacity() < p.rewritten.size() &&
          p.parser->allocate(p.rewritten.size(), m_maxDepth) != simdjson::SUCCESS) {
        return Fail();
      }
      parsed = p.parser->parse(p.rewritten.data(), p.rewritten.size(), true);
    }
  }
  if (parsed.error() != simdjson::SUCCESS) return Fail();
  p.at = parsed.value_unsafe();
  m_next = KindOf(p.at.type());
}

namespace {

// The value at the cursor is read; the next one is not known yet.
inline void Consumed(RecordReader::Kind& next) { next = RecordReader::Kind::Bad; }

}  // namespace

bool RecordReader::AtEnd() { return Ready() && m_parsed->depth == 0 && m_next == Kind::Bad; }

void RecordReader::NoteBadValue() {
  ++m_badValues;
  if (!m_problems) return;
  const std::string& at = m_path.empty() ? std::string("(the whole value)") : m_path;
  if (m_problems->empty() || m_problems->back() != at) m_problems->push_back(at);
}

void RecordReader::PushKey(std::string_view key) {
  if (!m_path.empty()) m_path += '.';
  m_path += key;
}

void RecordReader::PushIndex(std::size_t index) {
  m_path += '[';
  m_path += std::to_string(index);
  m_path += ']';
}

bool RecordReader::ReadBool(bool& out) {
  if (Peek() != Kind::Bool) return Fail(), false;
  out = m_parsed->at.get_bool().value_unsafe();
  Consumed(m_next);
  return true;
}

namespace {

// A number element as the tree holds it: non-negative integers unsigned.
void NumberOf(dom::element e, Number& out) {
  switch (e.type()) {
    case dom::element_type::INT64: {
      const std::int64_t i = e.get_int64().value_unsafe();
      if (i >= 0) {
        out.kind = Number::Kind::Unsigned;
        out.u = static_cast<std::uint64_t>(i);
      } else {
        out.kind = Number::Kind::Signed;
        out.i = i;
      }
      break;
    }
    case dom::element_type::UINT64:
      out.kind = Number::Kind::Unsigned;
      out.u = e.get_uint64().value_unsafe();
      break;
    default:
      out.kind = Number::Kind::Real;
      out.d = e.get_double().value_unsafe();
      break;
  }
}

// A number element as its own reader takes it (NumberOf, then NumberToFloat or
// NumberToInt64 and the range), read straight from the element.
bool Convert(dom::element e, float& out) {
  switch (e.type()) {
    case dom::element_type::INT64: out = static_cast<float>(e.get_int64().value_unsafe()); return true;
    case dom::element_type::UINT64: out = static_cast<float>(e.get_uint64().value_unsafe()); return true;
    case dom::element_type::DOUBLE: {
      const double d = e.get_double().value_unsafe();
      // Past this the conversion would round to infinity.
      if (!(std::fabs(d) < 0x1.ffffffp+127)) return false;
      out = static_cast<float>(d);
      return true;
    }
    default: return false;
  }
}

bool Convert(dom::element e, std::int32_t& out) {
  switch (e.type()) {
    case dom::element_type::INT64: {
      const std::int64_t x = e.get_int64().value_unsafe();
      if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) return false;
      out = static_cast<std::int32_t>(x);
      return true;
    }
    case dom::element_type::UINT64: {
      const std::uint64_t x = e.get_uint64().value_unsafe();
      if (x > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
      out = static_cast<std::int32_t>(x);
      return true;
    }
    case dom::element_type::DOUBLE: {
      Number n;
      NumberOf(e, n);
      std::int64_t x = 0;
      if (!NumberToInt64(n, x) || x < std::numeric_limits<std::int32_t>::min() ||
          x > std::numeric_limits<std::int32_t>::max()) {
        return false;
      }
      out = static_cast<std::int32_t>(x);
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool RecordReader::ReadNumber(Number& out) {
  if (Peek() != Kind::Number) return Fail(), false;
  NumberOf(m_parsed->at, out);
  Consumed(m_next);
  return true;
}

bool RecordReader::ReadNumberAs(std::int32_t& out) {
  if (Peek() != Kind::Number) return Fail(), false;
  Consumed(m_next);
  return Convert(m_parsed->at, out);
}

bool RecordReader::ReadNumberAs(float& out) {
  if (Peek() != Kind::Number) return Fail(), false;
  Consumed(m_next);
  return Convert(m_parsed->at, out);
}

template <typename List>
bool RecordReader::NumbersAs(List& out) {
  if (Peek() != Kind::Array) return false;
  dom::array array;
  if (m_parsed->at.get(array) != simdjson::SUCCESS) return false;
  out.resize(array.size());
  auto* at = out.data();
  for (dom::element e : array) {
    if (!Convert(e, *at++)) return false;
  }
  Consumed(m_next);
  return true;
}

bool RecordReader::ReadNumbers(std::vector<float>& out) { return NumbersAs(out); }
bool RecordReader::ReadNumbers(std::vector<std::int32_t>& out) { return NumbersAs(out); }
bool RecordReader::ReadNumbers(FloatList& out) { return NumbersAs(out); }

bool RecordReader::ReadString(std::string& out) {
  if (Peek() != Kind::String) return Fail(), false;
  out.assign(m_parsed->at.get_string().value_unsafe());
  Consumed(m_next);
  return true;
}

void RecordReader::Skip() {
  if (Peek() == Kind::Bad) return Fail();
  Consumed(m_next);
}

std::size_t RecordReader::ArraySize() {
  if (Peek() != Kind::Array) return 0;
  dom::array array;
  if (m_parsed->at.get(array) != simdjson::SUCCESS) return 0;
  return array.size();
}

bool RecordReader::Capture(Value& out) {
  if (Peek() == Kind::Bad) return Fail(), false;
  out = ToTree(m_parsed->at);
  Consumed(m_next);
  return true;
}

bool RecordReader::Members(void* f, void (*call)(void*, std::string_view)) {
  if (Peek() != Kind::Object) return Fail(), false;
  Parsed& p = *m_parsed;
  dom::object object;
  if (p.at.get(object) != simdjson::SUCCESS) return Fail(), false;
  ++p.depth;
  const bool named = m_problems != nullptr;
  for (dom::key_value_pair kv : object) {
    const std::size_t mark = m_path.size();
    if (named) PushKey(kv.key);
    p.at = kv.value;
    m_next = KindOf(kv.value.type());
    call(f, kv.key);
    if (named) m_path.resize(mark);
    if (m_failed) break;
  }
  --p.depth;
  if (!m_failed) Consumed(m_next);
  return !m_failed;
}

bool RecordReader::Elements(void* f, void (*call)(void*, std::size_t)) {
  if (Peek() != Kind::Array) return Fail(), false;
  Parsed& p = *m_parsed;
  dom::array array;
  if (p.at.get(array) != simdjson::SUCCESS) return Fail(), false;
  ++p.depth;
  std::size_t index = 0;
  const bool named = m_problems != nullptr;
  for (dom::element e : array) {
    const std::size_t mark = m_path.size();
    if (named) PushIndex(index);
    p.at = e;
    m_next = KindOf(e.type());
    call(f, index++);
    if (named) m_path.resize(mark);
    if (m_failed) break;
  }
  --p.depth;
  if (!m_failed) Consumed(m_next);
  return !m_failed;
}

}  // namespace engine::json
