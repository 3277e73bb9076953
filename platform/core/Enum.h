#pragma once
// Enumerations whose member names are data ("PopWin_" + member, "Closet_" + "_09_kit"):
// the declared names are kept as strings both ways, from one table per enumeration.
//   ENGINE_ENUM(eColor, Red, Green = 4, Blue)          at namespace scope
//   ENGINE_NESTED_ENUM(eColor, Red, Green = 4, Blue)   inside a class
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);
  // Empty when the value has no member.
  std::string_view Name(int value) const;
  std::optional<int> Value(std::string_view name) const;
  const std::vector<std::pair<std::string, int>>& Members() const { return m_members; }

 private:
  std::vector<std::pair<std::string, int>> m_members;
};

template <typename E>
std::string_view EnumName(E v) {
  return EngineEnumTable(E{}).Name(static_cast<int>(v));
}
template <typename E>
std::optional<E> EnumParse(std::string_view name) {
  auto v = EngineEnumTable(E{}).Value(name);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}
template <typename E>
const std::vector<std::pair<std::string, int>>& EnumMembers() {
  return EngineEnumTable(E{}).Members();
}

}  // namespace engine

#define ENGINE_ENUM(Name, ...)                                             \
  enum class Name : int { __VA_ARGS__ };                                   \
  inline const ::engine::EnumTable& EngineEnumTable(Name) {                \
    static const ::engine::EnumTable table(#__VA_ARGS__);                  \
    return table;                                                          \
  }

#define ENGINE_NESTED_ENUM(Name, ...)                                      \
  enum class Name : int { __VA_ARGS__ };                                   \
  friend const ::engine::EnumTable& EngineEnumTable(Name) {                \
    static const ::engine::EnumTable table(#__VA_ARGS__);                  \
    return table;                                                          \
  }
