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
#include <cstddef>
#include <cstdint>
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

class RecordReader {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object, Bad };

  // The text must outlive the reader; it is parsed on first use.
  explicit RecordReader(std::string_view text, std::size_t maxDepth = kDefaultMaxDepth);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // The kind of the next value; Bad at malformed text, at the end or after a failure.
  Kind Peek() {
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
  bool AtEnd();

  // For records read value by value: a number too large for a double reads as a value
  // no number field takes (noted as one) instead of failing the whole text. Before the
  // first read.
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
  // The number at the cursor as ReadNumber and then NumberToInt64 or NumberToFloat and
  // the range would take it; false when it cannot (consumed either way).
  bool ReadNumberAs(std::int32_t& out);
  bool ReadNumberAs(float& out);
  bool ReadString(std::string& out);
  // The array at the cursor when every element is a number the element type takes (as
  // its own reader would take it); otherwise false with nothing read, `out` unspecified.
  bool ReadNumbers(std::vector<float>& out);
  bool ReadNumbers(std::vector<std::int32_t>& out);
  bool ReadNumbers(FloatList& out);
  // Any one value.
  void Skip();
  // The number of elements of the array at the cursor, 0 when the next value is none.
  std::size_t ArraySize();
  // The next value as a tree, for types read only from trees.
  bool Capture(Value& out);

  // Calls member(key) for each member of the object at the cursor; member consumes the
  // value. The key is valid while the reader lives. False if not an object.
  template <typename F>
  bool ForEachMember(F&& member) {
    return Members(&member, [](void* f, std::string_view key) { (*static_cast<std::remove_reference_t<F>*>(f))(key); });
  }

  // Calls element(index) for each element of the array at the cursor.
  template <typename F>
  bool ForEachElement(F&& element) {
    return Elements(&element, [](void* f, std::size_t i) { (*static_cast<std::remove_reference_t<F>*>(f))(i); });
  }

 private:
  struct Parsed;

  template <typename List>
  bool NumbersAs(List& out);
  bool Members(void* f, void (*call)(void*, std::string_view));
  bool Elements(void* f, void (*call)(void*, std::size_t));
  bool Ready() {
    if (!m_started) Start();
    return !m_failed;
  }
  void Start();
  void PushKey(std::string_view key);
  void PushIndex(std::size_t index);

  std::string_view m_text;
  std::size_t m_maxDepth;
  std::unique_ptr<Parsed> m_parsed;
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
