#pragma once
// Reads JSON text straight into typed values, without building a tree first. It
// accepts exactly the texts Parse accepts (same grammar, UTF-8 checks, number kinds,
// nesting bound, leading byte-order mark) and reads values as the tree readers would.
//
// A reader of one value consumes exactly that value, whatever its kind; malformed text
// makes the reader fail, and every later call then does nothing. A duplicate key in an
// object read field by field asks for the tree instead (the tree keeps only the last
// one): the caller then reads the text again through Parse.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

class TextReader {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object, Bad };

  explicit TextReader(std::string_view text, std::size_t maxDepth = kDefaultMaxDepth);

  // The kind of the next value; Bad at malformed text, at the end or after a failure.
  Kind Peek();
  bool Failed() const { return m_failed; }
  // Malformed text, or a duplicate key: the text is not read.
  void Fail() { m_failed = true; }
  bool NeedsTree() const { return m_needsTree; }
  void AskForTree() {
    m_needsTree = true;
    m_failed = true;
  }
  // Nothing but white space is left.
  bool AtEnd();

  // For records read value by value: a number too large for a double reads as an
  // infinite real, which no field takes, instead of failing the whole text.
  void TolerateOverflow() { m_tolerateOverflow = true; }
  // A value that its field could not take (another kind, or not representable); the
  // field keeps what it had. Counted always; with TrackProblems the field's path
  // ("a.b[2].c") is added to `out` as well.
  void NoteBadValue();
  std::size_t BadValues() const { return m_badValues; }
  void TrackProblems(std::vector<std::string>* out) { m_problems = out; }
  // The path of the value at the cursor while problems are tracked, else empty.
  const std::string& Path() const { return m_path; }

  // Scalars: the next value must be of that kind (see Peek).
  bool ReadBool(bool& out);
  bool ReadNumber(Number& out);
  bool ReadString(std::string& out);
  // Any one value, checked as the parser would.
  void Skip();
  // The next value as a tree, for types read only from trees.
  bool Capture(Value& out);

  // Calls member(key) for each member of the object at the cursor; member consumes the
  // value. The key is valid only until the value is read. False if malformed.
  template <typename F>
  bool ForEachMember(F&& member) {
    if (!Enter('{')) return false;
    std::string_view key;
    if (!FirstKey(key)) return Leave();
    do {
      const std::size_t mark = m_path.size();
      if (m_problems) PushKey(key);
      member(key);
      m_path.resize(mark);
      if (m_failed) return false;
    } while (NextKey(key));
    return Leave();
  }

  // Calls element(index) for each element of the array at the cursor.
  template <typename F>
  bool ForEachElement(F&& element) {
    if (!Enter('[')) return false;
    std::size_t index = 0;
    if (!FirstElement()) return Leave();
    do {
      const std::size_t mark = m_path.size();
      if (m_problems) PushIndex(index);
      element(index++);
      m_path.resize(mark);
      if (m_failed) return false;
    } while (NextElement());
    return Leave();
  }

 private:
  void SkipSpace();
  bool Enter(char open);
  bool Leave();
  // The next character if it is `c`, after white space.
  bool Consume(char c);
  // After an element: true past a comma, false past `close` (or malformed).
  bool Separator(char close);
  bool FirstKey(std::string_view& key);
  bool NextKey(std::string_view& key);
  bool KeyAt(std::string_view& key);
  bool FirstElement();
  bool NextElement();
  // The string at the cursor, unescaped into `scratch` when it has escapes.
  bool ScanString(std::string_view& out, std::string& scratch);
  bool ScanNumber(Number& out);
  bool Literal(std::string_view word);
  void SkipValue(std::size_t depth);
  void PushKey(std::string_view key);
  void PushIndex(std::size_t index);

  const char* m_at;
  const char* m_end;
  std::size_t m_depth = 0;
  std::size_t m_maxDepth;
  bool m_failed = false;
  bool m_needsTree = false;
  bool m_tolerateOverflow = false;
  std::size_t m_badValues = 0;
  std::vector<std::string>* m_problems = nullptr;
  std::string m_path;
  std::string m_key;
  std::string m_skipped;
};

namespace detail {
// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);
}  // namespace detail

}  // namespace engine::json
