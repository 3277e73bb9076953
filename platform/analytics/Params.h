#pragma once
// The parameters of one analytics event: keys in the order they were first set, each a
// bool, an int, a float or a text. Setting a key again replaces its value in place.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::analytics {

using Value = std::variant<bool, int32_t, float, std::string>;

class Params {
 public:
  Params() = default;
  Params(std::initializer_list<std::pair<std::string, Value>> init) {
    for (auto& [k, v] : init) Set(k, v);
  }

  void Set(std::string_view key, Value value) {
    for (auto& [k, v] : m_entries) {
      if (k == key) {
        v = std::move(value);
        return;
      }
    }
    m_entries.emplace_back(std::string(key), std::move(value));
  }
  // Null when the key was never set.
  const Value* Find(std::string_view key) const {
    for (auto& [k, v] : m_entries) {
      if (k == key) return &v;
    }
    return nullptr;
  }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  size_t Size() const { return m_entries.size(); }
  bool Empty() const { return m_entries.empty(); }
  const std::vector<std::pair<std::string, Value>>& Entries() const { return m_entries; }
  bool operator==(const Params&) const = default;

 private:
  std::vector<std::pair<std::string, Value>> m_entries;
};

}  // namespace engine::analytics
