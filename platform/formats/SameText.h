#pragma once
// Byte equality of two texts, in line for the short ones (record keys and most record
// texts), where the library call costs more than the comparison.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n > 32) return std::memcmp(a.data(), b.data(), n) == 0;
  const char* x = a.data();
  const char* y = b.data();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t u, v;
    std::memcpy(&u, x + i, 8);
    std::memcpy(&v, y + i, 8);
    if (u != v) return false;
  }
  for (; i < n; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

}  // namespace engine
