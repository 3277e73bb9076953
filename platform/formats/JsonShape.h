#pragma once
// Reading a value that is in the very shape the writer gives its type, in one pass over
// the parsed entries: every record member present once, in declaration order, and
// nothing else; each fixed array at its length; every value of its field's kind and one
// the field takes as it is. Texts this program wrote are all in that shape, and such a
// value reads to exactly what ReadValue gives; anything else is left to ReadValue,
// which also names what it cannot take.
//
// WrittenShape<T>::Read(r, i, v) reads tape entry i of r into v; false when the value
// there is not in T's written shape, with v partly written. A type read only this way
// needs a specialisation (records, numbers, bools, texts, lists, optionals and the
// math vectors have one); one with its own Traits gives its own beside them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/FloatList.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/RecordFields.h"
#include "platform/formats/SameText.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace engine::json {

// The value at the cursor into v when it is in its written shape: then it is taken as
// read and true returned. Otherwise false with the reader as it was (the value still at
// the cursor) and v partly written: the caller puts v back before reading it value by
// value.
template <typename T>
bool ReadInWrittenShape(RecordReader& in, T& v) {
  if (in.Peek() == RecordReader::Kind::Bad) return false;
  if (!WrittenShape<T>::Read(in, in.CursorEntry(), v)) return false;
  in.TakeValue();
  return true;
}

// Access to the parsed entries for the specialisations below, which live outside the
// reader.
template <>
struct WrittenShape<void> {
  [[gnu::always_inline]] static char Type(const RecordReader& r, std::size_t i) { return r.TypeAt(i); }
  [[gnu::always_inline]] static std::size_t End(const RecordReader& r, std::size_t i) { return r.EndAt(i); }
  [[gnu::always_inline]] static std::size_t Count(const RecordReader& r, std::size_t i) { return r.CountAt(i); }
  [[gnu::always_inline]] static std::string_view Text(const RecordReader& r, std::size_t i) {
    return r.StringAt(i);
  }
  template <typename N>
  [[gnu::always_inline]] static bool Number(const RecordReader& r, std::size_t i, N& out) {
    return r.ConvertAt(i, out);
  }

  // The member at entry `at` (its key) is `name` with its value in M's shape; `at` moves
  // past it.
  template <typename M>
  [[gnu::always_inline]] static bool Member(const RecordReader& r, std::size_t& at, std::string_view name, M& m) {
    if (!SameText(Text(r, at), name) || !WrittenShape<M>::Read(r, at + 1, m)) return false;
    at = End(r, at + 1);
    return true;
  }
  // An object of exactly `count` members at i; `at` is its first key.
  [[gnu::always_inline]] static bool Object(const RecordReader& r, std::size_t i, std::size_t count, std::size_t& at) {
    at = i + 1;
    return Type(r, i) == '{' && Count(r, i) == count;
  }
};
using ShapeAccess = WrittenShape<void>;

template <>
struct WrittenShape<bool> {
  [[gnu::always_inline]] static bool Read(const RecordReader& r, std::size_t i, bool& v) {
    const char t = ShapeAccess::Type(r, i);
    if (t != 't' && t != 'f') return false;
    v = t == 't';
    return true;
  }
};

template <>
struct WrittenShape<std::int32_t> {
  [[gnu::always_inline]] static bool Read(const RecordReader& r, std::size_t i, std::int32_t& v) {
    return ShapeAccess::Number(r, i, v);
  }
};

template <>
struct WrittenShape<float> {
  [[gnu::always_inline]] static bool Read(const RecordReader& r, std::size_t i, float& v) {
    return ShapeAccess::Number(r, i, v);
  }
};

template <typename T>
  requires(std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, std::int32_t>)
struct WrittenShape<T> {
  [[gnu::always_inline]] static bool Read(const RecordReader& r, std::size_t i, T& v) {
    std::int32_t u = 0;
    if (!ShapeAccess::Number(r, i, u)) return false;
    v = static_cast<T>(u);
    return true;
  }
};

template <>
struct WrittenShape<std::string> {
  [[gnu::always_inline]] static bool Read(const RecordReader& r, std::size_t i, std::string& v) {
    if (ShapeAccess::Type(r, i) != '"') return false;
    v.assign(ShapeAccess::Text(r, i));
    return true;
  }
};

// Present or not, an optional value is written as its value (or the empty one).
template <typename T>
struct WrittenShape<std::optional<T>> {
  [[gnu::always_inline]] static bool Read(const RecordReader& r, std::size_t i, std::optional<T>& v) {
    if (!v) v.emplace();
    return WrittenShape<T>::Read(r, i, *v);
  }
};

namespace detail {

// A list of any length: numbers converted into place, other values read into new
// elements.
template <typename List, typename E>
bool ReadListInShape(const RecordReader& r, std::size_t i, List& v) {
  if (ShapeAccess::Type(r, i) != '[') return false;
  const std::size_t end = ShapeAccess::End(r, i) - 1;
  if constexpr (std::is_same_v<List, FloatList>) {
    // Most hold up to four, in place: appended one by one rather than cleared first.
    const std::size_t n = ShapeAccess::Count(r, i);
    if (n > FloatList::kInPlace) v.resize(n);
    v.clear();
    for (std::size_t at = i + 1; at < end; at = ShapeAccess::End(r, at)) {
      float f = 0.0f;
      if (!ShapeAccess::Number(r, at, f)) return false;
      v.push_back(f);
    }
  } else if constexpr (std::is_same_v<E, float> || std::is_same_v<E, std::int32_t>) {
    v.resize(ShapeAccess::Count(r, i));
    E* to = v.data();
    for (std::size_t at = i + 1; at < end; at = ShapeAccess::End(r, at)) {
      if (!ShapeAccess::Number(r, at, *to++)) return false;
    }
  } else {
    v.clear();
    v.reserve(ShapeAccess::Count(r, i));
    for (std::size_t at = i + 1; at < end; at = ShapeAccess::End(r, at)) {
      if (!WrittenShape<E>::Read(r, at, v.emplace_back())) return false;
    }
  }
  return true;
}

}  // namespace detail

template <typename T, typename A>
  requires(!std::is_same_v<T, bool>)
struct WrittenShape<std::vector<T, A>> {
  static bool Read(const RecordReader& r, std::size_t i, std::vector<T, A>& v) {
    return detail::ReadListInShape<std::vector<T, A>, T>(r, i, v);
  }
};

template <>
struct WrittenShape<FloatList> {
  static bool Read(const RecordReader& r, std::size_t i, FloatList& v) {
    return detail::ReadListInShape<FloatList, float>(r, i, v);
  }
};

// A fixed array at its length.
template <typename T, std::size_t N>
struct WrittenShape<std::array<T, N>> {
  static bool Read(const RecordReader& r, std::size_t i, std::array<T, N>& v) {
    if (ShapeAccess::Type(r, i) != '[' || ShapeAccess::Count(r, i) != N) return false;
    std::size_t at = i + 1;
    for (T& e : v) {
      if (!WrittenShape<T>::Read(r, at, e)) return false;
      at = ShapeAccess::End(r, at);
    }
    return true;
  }
};

template <Record T>
struct WrittenShape<T> {
  static constexpr auto kFields = EngineRecordFields(std::type_identity<T>{});
  static constexpr std::size_t kCount = std::tuple_size_v<decltype(kFields)>;
  static constexpr auto kNames = std::apply(
      [](const auto&... f) { return std::array<std::string_view, kCount>{std::string_view(f.name)...}; }, kFields);

  static bool Read(const RecordReader& r, std::size_t i, T& v) {
    std::size_t at = 0;
    if (!ShapeAccess::Object(r, i, kCount, at)) return false;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (ShapeAccess::Member(r, at, kNames[I], v.*std::get<I>(kFields).member) && ...);
    }(std::make_index_sequence<kCount>{});
  }
};

template <glm::qualifier Q>
struct WrittenShape<glm::vec<3, float, Q>> {
  static bool Read(const RecordReader& r, std::size_t i, glm::vec<3, float, Q>& v) {
    std::size_t at = 0;
    return ShapeAccess::Object(r, i, 3, at) && ShapeAccess::Member(r, at, "x", v.x) &&
           ShapeAccess::Member(r, at, "y", v.y) && ShapeAccess::Member(r, at, "z", v.z);
  }
};

template <glm::qualifier Q>
struct WrittenShape<glm::qua<float, Q>> {
  static bool Read(const RecordReader& r, std::size_t i, glm::qua<float, Q>& v) {
    std::size_t at = 0;
    return ShapeAccess::Object(r, i, 4, at) && ShapeAccess::Member(r, at, "x", v.x) &&
           ShapeAccess::Member(r, at, "y", v.y) && ShapeAccess::Member(r, at, "z", v.z) &&
           ShapeAccess::Member(r, at, "w", v.w);
  }
};

}  // namespace engine::json
