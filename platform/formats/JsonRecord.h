#pragma once
// The plain-record JSON form: one key per declared field, in declaration order at
// every level, compact. Field types are those of JsonTraits.h and JsonMath.h.
//
//   namespace game {
//   struct Pose { engine::Vec3 m_vPos{0.0f}; engine::Quat m_qRot = engine::QuatIdentity; };
//   ENGINE_RECORD(Pose, m_vPos, m_qRot)
//   struct Slot { Pose m_stPose; std::vector<int> m_lst; std::optional<std::string> m_str; };
//   ENGINE_RECORD(Slot, m_stPose, m_lst, m_str)
//   }
//   ToJson(slot) -> {"m_stPose":{"m_vPos":{"x":0,"y":0,"z":0},"m_qRot":{..}},"m_lst":[],"m_str":""}
//
// ENGINE_RECORD goes right after the struct, in the struct's namespace: it defines a
// function found by argument-dependent lookup. A nested struct follows its enclosing
// one: ENGINE_RECORD(Outer::Inner, m_a). A derived type does not inherit its base's
// declaration; it lists the base fields it wants written, usually first.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/formats/Json.h"
#include "platform/formats/JsonMath.h"
#include "platform/formats/JsonTraits.h"
#include "platform/formats/RecordFields.h"
#include "platform/formats/SameText.h"

namespace engine::json {

template <Record T>
struct Traits<T> {
  static void Write(std::string& out, const T& v) {
    if constexpr (kFieldCount == 0) {
      out += "{}";
    } else {
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((out.append(KeyText(I)), WriteValue(out, v.*std::get<I>(kFields).member)), ...);
      }(std::make_index_sequence<kFieldCount>{});
      out += '}';
    }
  }
  // Field i's name as written after the text before it: {"name": for the first field,
  // ,"name": for the others. Made once: field names are identifiers, nothing to escape.
  static constexpr std::string_view KeyText(std::size_t i) {
    return {kKeyText.data() + kKeyStarts[i], kKeyStarts[i + 1] - kKeyStarts[i]};
  }
  static bool Read(const Value& in, T& v) {
    if (!in.is_object()) return false;
    std::apply([&](const auto&... f) { (ReadField(in, f.name, v.*f.member), ...); },
               EngineRecordFields(std::type_identity<T>{}));
    return true;
  }
  static bool Read(RecordReader& in, T& v) {
    if (!detail::NextIs(in, RecordReader::Kind::Object)) return false;
    bool seen[kFieldCount] = {};
    std::size_t next = 0;  // texts this program wrote give the fields in order
    in.ForEachMember([&](std::string_view key) {
      const std::size_t i = next < kFieldCount && SameText(key, kNames[next]) ? next : IndexOf(key);
      if (i == kFieldCount) return in.Skip();
      next = i + 1;
      // The field called `key`, once; a second one asks for the tree.
      if (seen[i]) return in.AskForTree();
      seen[i] = true;
      ReadAt(in, v, i, std::make_index_sequence<kFieldCount>{});
    });
    return true;
  }

 private:
  static constexpr auto kFields = EngineRecordFields(std::type_identity<T>{});
  static constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(kFields)>;
  static constexpr auto kNames = std::apply(
      [](const auto&... f) { return std::array<std::string_view, kFieldCount>{std::string_view(f.name)...}; },
      kFields);

  static constexpr std::array<std::size_t, kFieldCount + 1> kKeyStarts = [] {
    std::array<std::size_t, kFieldCount + 1> at{};
    for (std::size_t i = 0; i < kFieldCount; ++i) at[i + 1] = at[i] + kNames[i].size() + 4;
    return at;
  }();
  static constexpr auto kKeyText = [] {
    std::array<char, kKeyStarts[kFieldCount]> text{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      text[at++] = i == 0 ? '{' : ',';
      text[at++] = '"';
      for (const char c : kNames[i]) text[at++] = c;
      text[at++] = '"';
      text[at++] = ':';
    }
    return text;
  }();
  static_assert(
      [] {
        for (const auto name : kNames) {
          for (const char c : name) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
          }
        }
        return true;
      }(),
      "field names are written as they are");

  // The index of the field called `key`; kFieldCount for none.
  static std::size_t IndexOf(std::string_view key) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      if (SameText(key, kNames[i])) return i;
    }
    return kFieldCount;
  }

  template <std::size_t... I>
  static void ReadAt(RecordReader& in, T& v, std::size_t i, std::index_sequence<I...>) {
    (void)((i == I && (ReadValue(in, v.*std::get<I>(kFields).member), true)) || ...);
  }

  template <typename M>
  static void ReadField(const Value& in, const char* name, M& m) {
    auto it = in.find(std::string_view(name));
    if (it != in.end()) ReadValue(*it, m);
  }
};

template <Record T>
std::string ToJson(const T& record) {
  std::string out;
  WriteValue(out, record);
  return out;
}

// Overwrites the fields present in `text` (see Traits). False, with `record`
// unchanged, for empty or malformed text or a root that is not an object.
template <Record T>
bool FromJson(std::string_view text, T& record) {
  std::optional<Value> v = Parse(text);
  if (!v || !v->is_object()) return false;
  return ReadValue(*v, record);
}

}  // namespace engine::json
