#pragma once
// Value operations over plain records (the ENGINE_RECORD fields): deep equality and
// deep copies. A shared holder counts by what it holds, so two records are the same
// when every value reachable from them is, whoever holds it.
//
// Floats compare by bit pattern: 0 and -0 are written differently, and a NaN equals
// itself, so "the same" means "would be written the same".
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/FloatList.h"
#include "platform/formats/RecordFields.h"
#include "platform/formats/SameText.h"

namespace engine::record {

template <typename T>
struct Ops;

template <typename T>
bool Same(const T& a, const T& b) {
  return Ops<T>::Same(a, b);
}

// Replaces every holder reachable from v by a fresh copy of what it holds.
template <typename T>
void Detach(T& v) {
  Ops<T>::Detach(v);
}

// A copy that shares no holder with the original.
template <typename T>
T DeepCopy(const T& v) {
  T c = v;
  Detach(c);
  return c;
}

// Makes dst the same as src; dst keeps its own holders where they already hold the same
// values, so an unchanged part costs a comparison and no allocation. dst must share no
// holder with src.
template <typename T>
void CopyInto(T& dst, const T& src) {
  Ops<T>::CopyInto(dst, src);
}

// Plain values: integers, enumerations, strings.
template <typename T>
struct Ops {
  static bool Same(const T& a, const T& b) { return a == b; }
  static void Detach(T&) {}
  static void CopyInto(T& d, const T& s) {
    if (!(d == s)) d = s;
  }
};

// Texts by their bytes; the short ones most records hold without the library call.
template <>
struct Ops<std::string> {
  static bool Same(const std::string& a, const std::string& b) { return SameText(a, b); }
  static void Detach(std::string&) {}
  static void CopyInto(std::string& d, const std::string& s) {
    if (!Same(d, s)) d = s;
  }
};

template <typename T>
  requires std::is_floating_point_v<T>
struct Ops<T> {
  static bool Same(T a, T b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
  static void Detach(T&) {}
  static void CopyInto(T& d, T s) { d = s; }
};

// Vectors and quaternions of the math library: their floats, by bits.
template <typename T>
struct FloatBits {
  static bool Same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
  static void Detach(T&) {}
  static void CopyInto(T& d, const T& s) { d = s; }
};
template <glm::length_t L, glm::qualifier Q>
struct Ops<glm::vec<L, float, Q>> : FloatBits<glm::vec<L, float, Q>> {};
template <glm::qualifier Q>
struct Ops<glm::qua<float, Q>> : FloatBits<glm::qua<float, Q>> {};

template <json::Record T>
struct Ops<T> {
  static bool Same(const T& a, const T& b) {
    return std::apply([&](const auto&... f) { return (record::Same(a.*f.member, b.*f.member) && ...); },
                      EngineRecordFields(std::type_identity<T>{}));
  }
  static void Detach(T& v) {
    std::apply([&](const auto&... f) { (record::Detach(v.*f.member), ...); },
               EngineRecordFields(std::type_identity<T>{}));
  }
  static void CopyInto(T& d, const T& s) {
    std::apply([&](const auto&... f) { (record::CopyInto(d.*f.member, s.*f.member), ...); },
               EngineRecordFields(std::type_identity<T>{}));
  }
};

template <typename T>
struct Ops<std::shared_ptr<T>> {
  static bool Same(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (!a || !b) return !a && !b;
    return a == b || record::Same(*a, *b);
  }
  static void Detach(std::shared_ptr<T>& p) {
    if (!p) return;
    p = std::make_shared<T>(*p);
    record::Detach(*p);
  }
  static void CopyInto(std::shared_ptr<T>& d, const std::shared_ptr<T>& s) {
    if (d && s) {
      record::CopyInto(*d, *s);
    } else if (d || s) {
      d = s ? std::make_shared<T>(DeepCopy(*s)) : nullptr;
    }
  }
};

template <typename T>
struct Ops<std::optional<T>> {
  static bool Same(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a || !b) return !a && !b;
    return record::Same(*a, *b);
  }
  static void Detach(std::optional<T>& o) {
    if (o) record::Detach(*o);
  }
  static void CopyInto(std::optional<T>& d, const std::optional<T>& s) {
    if (d && s) {
      record::CopyInto(*d, *s);
    } else if (d || s) {
      d = s ? std::optional<T>(DeepCopy(*s)) : std::nullopt;
    }
  }
};

// Elements whose sameness is their bytes: integers, enumerations and floats (by bits).
template <typename T>
constexpr bool kSameByBytes = std::is_integral_v<T> || std::is_enum_v<T> || std::is_floating_point_v<T>;

// Element by element, for the arrays and vectors of the records; one comparison of the
// bytes for long runs of plain numbers.
template <typename C>
struct SequenceOps {
  static bool Same(const C& a, const C& b) {
    if (a.size() != b.size()) return false;
    using E = std::remove_cvref_t<decltype(*a.data())>;
    if constexpr (kSameByBytes<E> && !std::is_same_v<E, bool>) {
      // Short ones (most) element by element: cheaper than the library call.
      if (a.size() > 16) return std::memcmp(a.data(), b.data(), a.size() * sizeof(E)) == 0;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!record::Same(a[i], b[i])) return false;
    }
    return true;
  }
  static void Detach(C& c) {
    for (auto& e : c) record::Detach(e);
  }
};

template <typename T, std::size_t N>
struct Ops<std::array<T, N>> : SequenceOps<std::array<T, N>> {
  static void CopyInto(std::array<T, N>& d, const std::array<T, N>& s) {
    for (std::size_t i = 0; i < N; ++i) record::CopyInto(d[i], s[i]);
  }
};

template <typename T, typename A>
  requires(!std::is_same_v<T, bool>)
struct Ops<std::vector<T, A>> : SequenceOps<std::vector<T, A>> {
  static void CopyInto(std::vector<T, A>& d, const std::vector<T, A>& s) {
    if (d.size() != s.size()) {
      d = DeepCopy(s);
      return;
    }
    for (std::size_t i = 0; i < s.size(); ++i) record::CopyInto(d[i], s[i]);
  }
};

template <>
struct Ops<FloatList> : SequenceOps<FloatList> {
  static void CopyInto(FloatList& d, const FloatList& s) {
    if (!Same(d, s)) d = s;
  }
};

}  // namespace engine::record
