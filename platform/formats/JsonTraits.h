#pragma once
// How each field type is written and read in the plain-record JSON form.
//
// Traits<T> has
//   static void Write(std::string& out, const T& v);
//   static bool Read(const Value& in, T& v);   // false: other kind, v unchanged
// and may have the same Read from text (JsonReader.h), which consumes one value
// whatever its kind; without it the value is read through a tree.
// Other modules specialise it for their own types, e.g.
//   template <> struct engine::json::Traits<Span> {
//     static void Write(std::string& o, const Span& s) { WriteObject(o, "lo", s.lo, "hi", s.hi); }
//     static bool Read(const Value& in, Span& s) { return ReadObject(in, "lo", s.lo, "hi", s.hi); }
//   };
// A specialisation must be visible wherever a record holding the type is written.
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/formats/Json.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/SameText.h"

namespace engine::json {

template <typename T>
struct Traits;

template <typename T>
concept Serializable = requires(std::string& out, const T& c, const Value& in, T& m) {
  Traits<T>::Write(out, c);
  { Traits<T>::Read(in, m) } -> std::same_as<bool>;
};

template <Serializable T>
void WriteValue(std::string& out, const T& v) {
  Traits<T>::Write(out, v);
}

template <Serializable T>
bool ReadValue(const Value& in, T& v) {
  return Traits<T>::Read(in, v);
}

template <Serializable T>
bool ReadValue(RecordReader& in, T& v) {
  if constexpr (requires { Traits<T>::Read(in, v); }) {
    return Traits<T>::Read(in, v);
  } else {
    Value tree;
    return in.Capture(tree) && Traits<T>::Read(tree, v);
  }
}

// The value under `key` of an object, if present and of the right kind.
template <Serializable T>
std::optional<T> Get(const Value& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  T v{};
  if (!ReadValue(*it, v)) return std::nullopt;
  return v;
}

namespace detail {

inline void WriteMembers(std::string&, bool) {}

// Each member after the text before it: the brace opening the object before the first,
// a comma before the others.
template <typename V, typename... Rest>
void WriteMembers(std::string& out, bool first, std::string_view key, const V& v, const Rest&... rest) {
  out += first ? '{' : ',';
  WriteKey(out, key);
  WriteValue(out, v);
  WriteMembers(out, false, rest...);
}

// A name in a character array (a literal, nearly always) goes in with what comes before
// it, its quotes and its colon in one append.
template <std::size_t N, typename V, typename... Rest>
void WriteMembers(std::string& out, bool first, const char (&key)[N], const V& v, const Rest&... rest) {
  char piece[N + 4];
  piece[0] = first ? '{' : ',';
  piece[1] = '"';
  std::size_t n = 0;
  bool plain = true;
  for (; n < N && key[n] != '\0'; ++n) {
    const auto u = static_cast<unsigned char>(key[n]);
    plain &= u >= 0x20 && u < 0x80 && u != '"' && u != '\\';
    piece[n + 2] = key[n];
  }
  if (plain) {
    piece[n + 2] = '"';
    piece[n + 3] = ':';
    out.append(piece, n + 4);
  } else {
    out += piece[0];
    WriteKey(out, std::string_view(key, n));
  }
  WriteValue(out, v);
  WriteMembers(out, false, rest...);
}

inline void ReadMembers(const Value&) {}

template <typename V, typename... Rest>
void ReadMembers(const Value& in, std::string_view key, V& v, Rest&... rest) {
  auto it = in.find(key);
  if (it != in.end()) ReadValue(*it, v);
  ReadMembers(in, rest...);
}

// The member called `key` read from text; a second one asks for the tree, which keeps
// only the last.
inline bool ReadMemberText(RecordReader&, std::string_view, bool*) { return false; }

template <typename V, typename... Rest>
bool ReadMemberText(RecordReader& in, std::string_view key, bool* seen, std::string_view name, V& v,
                    Rest&... rest) {
  if (!SameText(key, name)) return ReadMemberText(in, key, seen + 1, rest...);
  if (*seen) {
    in.AskForTree();
  } else {
    *seen = true;
    ReadValue(in, v);
  }
  return true;
}

// Whether the next value is of `kind`; if not it is skipped (and noted, unless the text
// is malformed there).
[[gnu::always_inline]] inline bool NextIs(RecordReader& in, RecordReader::Kind kind) {
  const RecordReader::Kind next = in.Peek();
  if (next == kind) return true;
  if (next != RecordReader::Kind::Bad) in.NoteBadValue();
  in.Skip();
  return false;
}

// A number its field cannot take.
inline bool Refused(RecordReader& in) {
  in.NoteBadValue();
  return false;
}

}  // namespace detail

// WriteObject(out, "x", v.x, "y", v.y) writes {"x":..,"y":..} in that order.
template <typename... KV>
void WriteObject(std::string& out, const KV&... kv) {
  static_assert(sizeof...(KV) % 2 == 0, "name, value pairs");
  if constexpr (sizeof...(KV) == 0) {
    out += "{}";
  } else {
    detail::WriteMembers(out, true, kv...);
    out += '}';
  }
}

// Reads the members present; the others keep their values. False if not an object.
template <typename... KV>
bool ReadObject(const Value& in, KV&&... kv) {
  static_assert(sizeof...(KV) % 2 == 0, "name, value pairs");
  if (!in.is_object()) return false;
  detail::ReadMembers(in, kv...);
  return true;
}

template <typename... KV>
bool ReadObject(RecordReader& in, KV&&... kv) {
  static_assert(sizeof...(KV) % 2 == 0, "name, value pairs");
  if (!detail::NextIs(in, RecordReader::Kind::Object)) return false;
  bool seen[sizeof...(KV) / 2 + 1] = {};
  in.ForEachMember([&](std::string_view key) {
    if (!detail::ReadMemberText(in, key, seen, kv...)) in.Skip();
  });
  return true;
}

template <>
struct Traits<bool> {
  static void Write(std::string& out, bool v) { out += v ? "true" : "false"; }
  static bool Read(const Value& in, bool& v) {
    if (!in.is_boolean()) return false;
    v = in.get<bool>();
    return true;
  }
  static bool Read(RecordReader& in, bool& v) { return detail::NextIs(in, RecordReader::Kind::Bool) && in.ReadBool(v); }
};

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Traits<T> {
  static void Write(std::string& out, T v) {
    if constexpr (std::is_signed_v<T>) {
      WriteInt(out, v);
    } else {
      WriteUInt(out, v);
    }
  }
  static bool Read(const Value& in, T& v) {
    if constexpr (std::is_signed_v<T>) {
      std::int64_t x = 0;
      return ReadInt64(in, x) && Fit(x, v);
    } else {
      std::uint64_t x = 0;
      return ReadUInt64(in, x) && Fit(x, v);
    }
  }
  static bool Read(RecordReader& in, T& v) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      if (!detail::NextIs(in, RecordReader::Kind::Number)) return false;
      return in.ReadNumberAs(v) || detail::Refused(in);
    }
    Number n;
    if (!detail::NextIs(in, RecordReader::Kind::Number) || !in.ReadNumber(n)) return false;
    if constexpr (std::is_signed_v<T>) {
      std::int64_t x = 0;
      return (NumberToInt64(n, x) && Fit(x, v)) || detail::Refused(in);
    } else {
      std::uint64_t x = 0;
      return (NumberToUInt64(n, x) && Fit(x, v)) || detail::Refused(in);
    }
  }

 private:
  template <typename W>
  static bool Fit(W x, T& v) {
    if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max()) return false;
    v = static_cast<T>(x);
    return true;
  }
};

// Enumerations as their integer value; the reader does not check membership, so
// callers validate enumerations read from outside before use.
template <typename T>
requires std::is_enum_v<T>
struct Traits<T> {
  using U = std::underlying_type_t<T>;
  static void Write(std::string& out, T v) { Traits<U>::Write(out, static_cast<U>(v)); }
  template <typename In>
  static bool Read(In& in, T& v) {
    U u{};
    if (!Traits<U>::Read(in, u)) return false;
    v = static_cast<T>(u);
    return true;
  }
};

template <>
struct Traits<float> {
  static void Write(std::string& out, float v) { WriteFloat(out, v); }
  static bool Read(const Value& in, float& v) { return ReadFloat(in, v); }
  static bool Read(RecordReader& in, float& v) {
    return detail::NextIs(in, RecordReader::Kind::Number) && (in.ReadNumberAs(v) || detail::Refused(in));
  }
};

template <>
struct Traits<double> {
  static void Write(std::string& out, double v) { WriteDouble(out, v); }
  static bool Read(const Value& in, double& v) { return ReadDouble(in, v); }
  static bool Read(RecordReader& in, double& v) {
    Number n;
    if (!detail::NextIs(in, RecordReader::Kind::Number) || !in.ReadNumber(n)) return false;
    const double d = NumberToDouble(n);
    if (!std::isfinite(d)) return detail::Refused(in);  // only where overflow is tolerated
    v = d;
    return true;
  }
};

template <>
struct Traits<std::string> {
  static void Write(std::string& out, const std::string& v) { WriteString(out, v); }
  static bool Read(const Value& in, std::string& v) {
    if (!in.is_string()) return false;
    v = in.get_ref<const std::string&>();
    return true;
  }
  static bool Read(RecordReader& in, std::string& v) {
    return detail::NextIs(in, RecordReader::Kind::String) && in.ReadString(v);
  }
};

// A none value is written as the empty value of T ("" for text, [] for a list, an
// object of defaults for a record); reading always gives a value.
template <Serializable T>
struct Traits<std::optional<T>> {
  static void Write(std::string& out, const std::optional<T>& v) {
    if (v) {
      WriteValue(out, *v);
    } else {
      WriteValue(out, T{});
    }
  }
  template <typename In>
  static bool Read(In& in, std::optional<T>& v) {
    if (!v) {
      // Read in place; a failed read leaves none again.
      if (!ReadValue(in, v.emplace())) v.reset();
      return v.has_value();
    }
    T tmp = *v;
    if (!ReadValue(in, tmp)) return false;
    v = std::move(tmp);
    return true;
  }
};

// Reference-type records: null is written like a default record, and reading into
// null creates one.
template <Serializable T>
struct Traits<std::shared_ptr<T>> {
  static void Write(std::string& out, const std::shared_ptr<T>& v) {
    if (v) {
      WriteValue(out, *v);
    } else {
      WriteValue(out, T{});
    }
  }
  template <typename In>
  static bool Read(In& in, std::shared_ptr<T>& v) {
    if (!v) {
      // Read into the new one; a failed read leaves none.
      auto made = std::make_shared<T>();
      if (!ReadValue(in, *made)) return false;
      v = std::move(made);
      return true;
    }
    T tmp = *v;
    if (!ReadValue(in, tmp)) return false;
    *v = std::move(tmp);
    return true;
  }
};

template <Serializable T>
struct Traits<std::unique_ptr<T>> {
  static void Write(std::string& out, const std::unique_ptr<T>& v) {
    if (v) {
      WriteValue(out, *v);
    } else {
      WriteValue(out, T{});
    }
  }
  template <typename In>
  static bool Read(In& in, std::unique_ptr<T>& v) {
    T tmp = v ? *v : T{};
    if (!ReadValue(in, tmp)) return false;
    if (v) {
      *v = std::move(tmp);
    } else {
      v = std::make_unique<T>(std::move(tmp));
    }
    return true;
  }
};

namespace detail {

template <typename C>
void WriteArray(std::string& out, const C& c) {
  out += '[';
  bool first = true;
  for (const auto& e : c) {
    if (!first) out += ',';
    first = false;
    WriteValue(out, e);
  }
  out += ']';
}

}  // namespace detail

// A list takes the parsed length; each element starts as T{} and an element of
// another kind stays T{}.
template <Serializable T, typename A>
struct Traits<std::vector<T, A>> {
  static void Write(std::string& out, const std::vector<T, A>& v) { detail::WriteArray(out, v); }
  static bool Read(const Value& in, std::vector<T, A>& v) {
    if (!in.is_array()) return false;
    std::vector<T, A> tmp(in.size());
    for (std::size_t i = 0; i < tmp.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        ReadValue(in[i], b);
        tmp[i] = b;
      } else {
        ReadValue(in[i], tmp[i]);
      }
    }
    v = std::move(tmp);
    return true;
  }
  // Past the kind check the list is read whole, so it is read in place (into the
  // storage it has).
  static bool Read(RecordReader& in, std::vector<T, A>& v) {
    if (!detail::NextIs(in, RecordReader::Kind::Array)) return false;
    if constexpr (requires { in.ReadNumbers(v); }) {
      // Lists of plain numbers in one go; one with an element its type cannot take is
      // read element by element below, noting that element.
      if (in.ReadNumbers(v)) return true;
    }
    v.clear();
    v.reserve(in.ArraySize());
    in.ForEachElement([&](std::size_t) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        ReadValue(in, b);
        v.push_back(b);
      } else {
        ReadValue(in, v.emplace_back());
      }
    });
    return true;
  }
};

// Read and written as a std::vector<float>.
template <>
struct Traits<FloatList> {
  static void Write(std::string& out, const FloatList& v) { detail::WriteArray(out, v); }
  static bool Read(const Value& in, FloatList& v) {
    if (!in.is_array()) return false;
    FloatList tmp;
    tmp.resize(in.size());
    for (std::size_t i = 0; i < tmp.size(); ++i) ReadValue(in[i], tmp[i]);
    v = std::move(tmp);
    return true;
  }
  // Past the kind check the list is read whole, so it is read in place.
  static bool Read(RecordReader& in, FloatList& v) {
    if (!detail::NextIs(in, RecordReader::Kind::Array)) return false;
    if (in.ReadNumbers(v)) return true;
    v.clear();
    in.ForEachElement([&](std::size_t) {
      float f = 0.0f;
      ReadValue(in, f);
      v.push_back(f);
    });
    return true;
  }
};

// A fixed array keeps its size: the parsed elements overwrite entries 0..n-1 in
// place, entries beyond a short list keep their values and surplus elements are
// ignored. A caller that must notice a wrong length declares a std::vector instead.
template <Serializable T, std::size_t N>
struct Traits<std::array<T, N>> {
  static void Write(std::string& out, const std::array<T, N>& v) { detail::WriteArray(out, v); }
  static bool Read(const Value& in, std::array<T, N>& v) {
    if (!in.is_array()) return false;
    const std::size_t n = in.size() < N ? in.size() : N;
    for (std::size_t i = 0; i < n; ++i) ReadValue(in[i], v[i]);
    return true;
  }
  static bool Read(RecordReader& in, std::array<T, N>& v) {
    if (!detail::NextIs(in, RecordReader::Kind::Array)) return false;
    in.ForEachElement([&](std::size_t i) {
      if (i < N) {
        ReadValue(in, v[i]);
      } else {
        in.Skip();
      }
    });
    return true;
  }
};

}  // namespace engine::json
