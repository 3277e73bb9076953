#pragma once
// Reads JSON text into typed values, value by value, without building nlohmann's tree
// first: the text is parsed by simdjson, which validates all of it up front, and the
// reader walks the parsed values. It accepts exactly the texts Parse accepts (same
// grammar, UTF-8 checks, number kinds, nesting bound, leading byte-order mark) and reads
// values as the tree readers would.
//
// A reader of one value consumes exactly that value, whatever its kind; malformed text
// makes the reader fail, and every later call then does nothing. A duplicate key in an
// object read field by field asks for the tree instead (the tree keeps only the last
// one): the caller then reads the text again through Parse.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/FloatList.h"
#include "platform/formats/Json.h"

namespace engine::json {

// A number as the tree holds it: an integer that fits, else a real.
struct Number {
  enum class Kind : std::uint8_t { Signed, Unsigned, Real };
  Kind kind = Kind::Signed;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
};

// The conversions of ReadInt64 and its siblings, on a number.
bool NumberToInt64(const Number& n, std::int64_t& out);
bool NumberToUInt64(const Number& n, std::uint64_t& out);
bool NumberToFloat(const Number& n, float& out);
double NumberToDouble(const Number& n);

template <typename T>
struct WrittenShape;

class RecordReader {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object, Bad };

  // The text must outlive the reader; it is parsed on first use.
  explicit RecordReader(std::string_view text, std::size_t maxDepth = kDefaultMaxDepth);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // The kind of the next value; Bad at malformed text, at the end or after a failure.
  [[gnu::always_inline]] Kind Peek() {
    if (!m_started) Start();
    return m_next;
  }
  bool Failed() const { return m_failed; }
  // Malformed text, or a duplicate key: the text is not read.
  void Fail() {
    m_failed = true;
    m_next = Kind::Bad;
  }
  bool NeedsTree() const { return m_needsTree; }
  void AskForTree() {
    m_needsTree = true;
    Fail();
  }
  // The whole text was one value and it has been read.
  bool AtEnd() { return Ready() && m_depth == 0 && m_next == Kind::Bad; }

  // For records read value by value: a number too large for a double reads as a value
  // no number field takes (noted as one) instead of failing the whole text. Before the
  // first read.
  void TolerateOverflow() { m_tolerateOverflow = true; }
  // A value that its field could not take (another kind, or not representable); the
  // field keeps what it had. Counted always; with TrackProblems the field's path
  // ("a.b[2].c") is added to `out` as well.
  void NoteBadValue() {
    ++m_badValues;
    if (m_problems) NoteProblem();
  }
  std::size_t BadValues() const { return m_badValues; }
  void TrackProblems(std::vector<std::string>* out) { m_problems = out; }
  // The path of the value at the cursor while problems are tracked, else empty.
  const std::string& Path() const { return m_path; }

  // Scalars: the next value must be of that kind (see Peek).
  bool ReadBool(bool& out) {
    if (Peek() != Kind::Bool) return Fail(), false;
    out = TypeAt(m_at) == 't';
    m_next = Kind::Bad;
    return true;
  }
  bool ReadNumber(Number& out) {
    if (Peek() != Kind::Number) return Fail(), false;
    NumberAt(m_at, out);
    m_next = Kind::Bad;
    return true;
  }
  // The number at the cursor as ReadNumber and then NumberToInt64 or NumberToFloat and
  // the range would take it; false when it cannot (consumed either way).
  bool ReadNumberAs(std::int32_t& out) {
    if (Peek() != Kind::Number) return Fail(), false;
    m_next = Kind::Bad;
    return ConvertAt(m_at, out);
  }
  bool ReadNumberAs(float& out) {
    if (Peek() != Kind::Number) return Fail(), false;
    m_next = Kind::Bad;
    return ConvertAt(m_at, out);
  }
  bool ReadString(std::string& out) {
    if (Peek() != Kind::String) return Fail(), false;
    out.assign(StringAt(m_at));
    m_next = Kind::Bad;
    return true;
  }
  // The array at the cursor when every element is a number the element type takes (as
  // its own reader would take it); otherwise false with nothing read, `out` unspecified.
  bool ReadNumbers(std::vector<float>& out) { return NumbersAs(out); }
  bool ReadNumbers(std::vector<std::int32_t>& out) { return NumbersAs(out); }
  bool ReadNumbers(FloatList& out) { return NumbersAs(out); }
  // Any one value.
  void Skip() {
    if (Peek() == Kind::Bad) return Fail();
    m_next = Kind::Bad;
  }
  // The number of elements of the array at the cursor, 0 when the next value is none.
  std::size_t ArraySize() { return Peek() == Kind::Array ? CountAt(m_at) : 0; }
  // The next value as a tree, for types read only from trees.
  bool Capture(Value& out);

  // For readers of a value in the very shape the writer gives it (JsonShape.h), which look
  // at the parsed entries themselves: the entry of the value at the cursor (while Peek()
  // is not Bad), and that value taken as read.
  std::size_t CursorEntry() const { return m_at; }
  void TakeValue() { m_next = Kind::Bad; }

  // Calls member(key) for each member of the object at the cursor; member consumes the
  // value. The key is valid while the reader lives. False if not an object.
  template <typename F>
  bool ForEachMember(F&& member) {
    if (Peek() != Kind::Object) return Fail(), false;
    const std::size_t end = EndAt(m_at) - 1;  // the object's closing entry
    const bool named = m_problems != nullptr;
    ++m_depth;
    for (std::size_t i = m_at + 1; i < end;) {
      const std::string_view key = StringAt(i);
      const std::size_t value = i + 1;
      i = EndAt(value);
      const std::size_t mark = m_path.size();
      if (named) PushKey(key);
      m_at = value;
      m_next = KindAt(value);
      member(key);
      if (named) m_path.resize(mark);
      if (m_failed) break;
    }
    --m_depth;
    if (!m_failed) m_next = Kind::Bad;
    return !m_failed;
  }

  // Calls element(index) for each element of the array at the cursor.
  template <typename F>
  bool ForEachElement(F&& element) {
    if (Peek() != Kind::Array) return Fail(), false;
    const std::size_t end = EndAt(m_at) - 1;  // the array's closing entry
    const bool named = m_problems != nullptr;
    ++m_depth;
    std::size_t index = 0;
    for (std::size_t i = m_at + 1; i < end;) {
      const std::size_t value = i;
      i = EndAt(value);
      const std::size_t mark = m_path.size();
      if (named) PushIndex(index);
      m_at = value;
      m_next = KindAt(value);
      element(index++);
      if (named) m_path.resize(mark);
      if (m_failed) break;
    }
    --m_depth;
    if (!m_failed) m_next = Kind::Bad;
    return !m_failed;
  }

 private:
  template <typename T>
  friend struct WrittenShape;
  struct Parsed;
  static std::vector<std::unique_ptr<Parsed>>& IdleStates();

  // The parsed values are simdjson's document tape: one 64-bit entry per value (two for
  // a number), its kind in the top byte; an array or object entry holds the index past
  // its closing entry and its element count, a string entry the place of its length and
  // bytes in the string buffer.
  static constexpr std::uint64_t kPayload = 0x00FFFFFFFFFFFFFFull;
  static constexpr std::uint32_t kCountSaturated = 0xFFFFFF;
  [[gnu::always_inline]] char TypeAt(std::size_t i) const { return static_cast<char>(m_tape[i] >> 56); }
  // The kind of value an entry's type byte tells, looked up rather than switched on.
  static constexpr auto kKinds = [] {
    std::array<Kind, 256> k{};
    k.fill(Kind::Bad);
    k['{'] = Kind::Object;
    k['['] = Kind::Array;
    k['l'] = k['u'] = k['d'] = Kind::Number;
    k['"'] = Kind::String;
    k['t'] = k['f'] = Kind::Bool;
    k['n'] = Kind::Null;
    return k;
  }();
  [[gnu::always_inline]] static Kind KindOf(char type) { return kKinds[static_cast<unsigned char>(type)]; }
  [[gnu::always_inline]] Kind KindAt(std::size_t i) const { return KindOf(TypeAt(i)); }
  // The index past the value at i. Branches rather than a look-up: walks step from value
  // to value, and a predicted branch lets the next step start before this entry is read.
  [[gnu::always_inline]] std::size_t EndAt(std::size_t i) const {
    switch (TypeAt(i)) {
      case '{':
      case '[': return static_cast<std::uint32_t>(m_tape[i]);
      case 'l':
      case 'u':
      case 'd': return i + 2;
      default: return i + 1;
    }
  }
  [[gnu::always_inline]] std::string_view StringAt(std::size_t i) const {
    const unsigned char* at = m_strings + (m_tape[i] & kPayload);
    std::uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return {reinterpret_cast<const char*>(at + sizeof length), length};
  }
  std::int64_t SignedAt(std::size_t i) const { return static_cast<std::int64_t>(m_tape[i + 1]); }
  std::uint64_t UnsignedAt(std::size_t i) const { return m_tape[i + 1]; }
  double RealAt(std::size_t i) const {
    double d = 0;
    std::memcpy(&d, &m_tape[i + 1], sizeof d);
    return d;
  }
  // The elements of the array at i.
  [[gnu::always_inline]] std::size_t CountAt(std::size_t i) const {
    const auto count = static_cast<std::uint32_t>(m_tape[i] >> 32) & kCountSaturated;
    return count < kCountSaturated ? count : CountByWalk(i);
  }
  std::size_t CountByWalk(std::size_t i) const;

  // A number entry as the tree holds it: non-negative integers unsigned.
  void NumberAt(std::size_t i, Number& out) const {
    switch (TypeAt(i)) {
      case 'l': {
        const std::int64_t x = SignedAt(i);
        if (x >= 0) {
          out.kind = Number::Kind::Unsigned;
          out.u = static_cast<std::uint64_t>(x);
        } else {
          out.kind = Number::Kind::Signed;
          out.i = x;
        }
        break;
      }
      case 'u':
        out.kind = Number::Kind::Unsigned;
        out.u = UnsignedAt(i);
        break;
      default:
        out.kind = Number::Kind::Real;
        out.d = RealAt(i);
        break;
    }
  }
  // A number entry as its own reader takes it (NumberAt, then NumberToFloat or
  // NumberToInt64 and the range), read straight from the entry.
  [[gnu::always_inline]] bool ConvertAt(std::size_t i, float& out) const {
    switch (TypeAt(i)) {
      case 'l': out = static_cast<float>(SignedAt(i)); return true;
      case 'u': out = static_cast<float>(UnsignedAt(i)); return true;
      case 'd': {
        const double d = RealAt(i);
        // Past this the conversion would round to infinity.
        if (!(d < 0x1.ffffffp+127 && d > -0x1.ffffffp+127)) return false;
        out = static_cast<float>(d);
        return true;
      }
      default: return false;
    }
  }
  [[gnu::always_inline]] bool ConvertAt(std::size_t i, std::int32_t& out) const {
    switch (TypeAt(i)) {
      case 'l': {
        const std::int64_t x = SignedAt(i);
        if (x < INT32_MIN || x > INT32_MAX) return false;
        out = static_cast<std::int32_t>(x);
        return true;
      }
      case 'u': {
        const std::uint64_t x = UnsignedAt(i);
        if (x > static_cast<std::uint64_t>(INT32_MAX)) return false;
        out = static_cast<std::int32_t>(x);
        return true;
      }
      case 'd': return RealToInt32(RealAt(i), out);
      default: return false;
    }
  }
  static bool RealToInt32(double d, std::int32_t& out);
  Value TreeAt(std::size_t i) const;

  template <typename List>
  bool NumbersAs(List& out) {
    if (Peek() != Kind::Array) return false;
    out.resize(CountAt(m_at));
    auto* to = out.data();
    const std::size_t end = EndAt(m_at) - 1;
    for (std::size_t i = m_at + 1; i < end; i = EndAt(i)) {
      if (!ConvertAt(i, *to++)) return false;
    }
    m_next = Kind::Bad;
    return true;
  }
  bool Ready() {
    if (!m_started) Start();
    return !m_failed;
  }
  void Start();
  void NoteProblem();
  void PushKey(std::string_view key);
  void PushIndex(std::size_t index);

  std::string_view m_text;
  std::size_t m_maxDepth;
  std::unique_ptr<Parsed> m_parsed;  // lent from a pool for the reader's life
  const std::uint64_t* m_tape = nullptr;
  const unsigned char* m_strings = nullptr;
  std::size_t m_at = 0;     // the tape entry of the value at the cursor
  std::size_t m_depth = 0;  // containers being walked
  Kind m_next = Kind::Bad;  // the kind of the value at the cursor; Bad when it is read
  bool m_started = false;
  bool m_failed = false;
  bool m_needsTree = false;
  bool m_tolerateOverflow = false;
  std::size_t m_badValues = 0;
  std::vector<std::string>* m_problems = nullptr;
  std::string m_path;
};

namespace detail {
// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);
}  // namespace detail

}  // namespace engine::json
