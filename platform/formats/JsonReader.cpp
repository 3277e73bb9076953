#include "platform/formats/JsonReader.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::json {

namespace {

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

}  // namespace

struct RecordReader::Parsed {
  simdjson::dom::parser parser;
  std::string rewritten;
};

// Parse states keep their buffers between texts; a reader borrows one for its life (two
// readers may live at once, and a parse invalidates the values of the one before).
std::vector<std::unique_ptr<RecordReader::Parsed>>& RecordReader::IdleStates() {
  thread_local std::vector<std::unique_ptr<Parsed>> idle;
  return idle;
}

RecordReader::RecordReader(std::string_view text, std::size_t maxDepth) : m_text(text), m_maxDepth(maxDepth) {}

RecordReader::~RecordReader() {
  if (m_parsed) {
    m_parsed->rewritten.clear();
    IdleStates().push_back(std::move(m_parsed));
  }
}

void RecordReader::Start() {
  m_started = true;
  if (m_failed) return;
  auto& idle = IdleStates();
  if (idle.empty()) {
    m_parsed = std::make_unique<Parsed>();
  } else {
    m_parsed = std::move(idle.back());
    idle.pop_back();
  }
  Parsed& p = *m_parsed;
  std::string_view text = m_text;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.empty() || m_maxDepth == 0) return Fail();
  if (p.parser.max_depth() != m_maxDepth || p.parser.capacity() < text.size()) {
    const std::size_t capacity = std::max(text.size(), p.parser.capacity());
    if (p.parser.allocate(capacity, m_maxDepth) != simdjson::SUCCESS) return Fail();
  }
  auto parsed = p.parser.parse(text.data(), text.size(), true);
  if (parsed.error() == simdjson::NUMBER_ERROR) {
    p.rewritten = RewriteNumbers(text, m_tolerateOverflow);
    if (!p.rewritten.empty()) {
      if (p.parser.capacity() < p.rewritten.size() &&
          p.parser.allocate(p.rewritten.size(), m_maxDepth) != simdjson::SUCCESS) {
        return Fail();
      }
      parsed = p.parser.parse(p.rewritten.data(), p.rewritten.size(), true);
    }
  }
  if (parsed.error() != simdjson::SUCCESS) return Fail();
  // The document's tape and strings; its root value is the entry after the first.
  m_tape = p.parser.doc.tape.get();
  m_strings = p.parser.doc.string_buf.get();
  m_at = 1;
  m_next = KindAt(m_at);
}

void RecordReader::NoteProblem() {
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

std::size_t RecordReader::CountByWalk(std::size_t i) const {
  std::size_t count = 0;
  const std::size_t end = EndAt(i) - 1;
  for (std::size_t at = i + 1; at < end; at = EndAt(at)) ++count;
  return count;
}

bool RecordReader::RealToInt32(double d, std::int32_t& out) {
  Number n;
  n.kind = Number::Kind::Real;
  n.d = d;
  std::int64_t x = 0;
  if (!NumberToInt64(n, x) || x < std::numeric_limits<std::int32_t>::min() ||
      x > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(x);
  return true;
}

// As Parse builds it: non-negative integers unsigned, a repeated key keeps its first
// place and its last value.
Value RecordReader::TreeAt(std::size_t i) const {
  switch (TypeAt(i)) {
    case '[': {
      Value a = Value::array();
      const std::size_t end = EndAt(i) - 1;
      for (std::size_t at = i + 1; at < end; at = EndAt(at)) a.push_back(TreeAt(at));
      return a;
    }
    case '{': {
      Value o = Value::object();
      const std::size_t end = EndAt(i) - 1;
      for (std::size_t at = i + 1; at < end; at = EndAt(at + 1)) o[std::string(StringAt(at))] = TreeAt(at + 1);
      return o;
    }
    case 'l': {
      const std::int64_t x = SignedAt(i);
      if (x >= 0) return Value(static_cast<std::uint64_t>(x));
      return Value(x);
    }
    case 'u': return Value(UnsignedAt(i));
    case 'd': return Value(RealAt(i));
    case '"': return Value(std::string(StringAt(i)));
    case 't': return Value(true);
    case 'f': return Value(false);
    default: return Value(nullptr);
  }
}

bool RecordReader::Capture(Value& out) {
  if (Peek() == Kind::Bad) return Fail(), false;
  out = TreeAt(m_at);
  m_next = Kind::Bad;
  return true;
}

}  // namespace engine::json
