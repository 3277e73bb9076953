#pragma once
// One ad request: the extras a network reads (consent tags and the like), in the order
// they were added; a key added twice keeps its last value.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ads {

class Request {
 public:
  Request& AddExtra(std::string_view key, std::string_view value) {
    for (auto& [k, v] : m_extras) {
      if (k == key) {
        v = value;
        return *this;
      }
    }
    m_extras.emplace_back(std::string(key), std::string(value));
    return *this;
  }
  const std::vector<std::pair<std::string, std::string>>& Extras() const { return m_extras; }
  // Empty when the key was never added.
  std::string Extra(std::string_view key) const {
    for (auto& [k, v] : m_extras) {
      if (k == key) return v;
    }
    return {};
  }
  bool HasExtra(std::string_view key) const {
    for (auto& [k, v] : m_extras) {
      if (k == key) return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<std::string, std::string>> m_extras;
};

// The standard banner, in density-independent pixels.
struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize Standard() { return {}; }
};

}  // namespace engine::ads
