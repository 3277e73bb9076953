#pragma once
// Splitting and reading the text forms of the store (gifts, seal counts, layout
// entries) without allocating.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/formats/Numbers.h"

namespace savetext {

// The parts between every occurrence of sep, when there are exactly N of them.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> SplitExactly(std::string_view text, std::string_view sep) {
  std::array<std::string_view, N> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) return std::nullopt;
    parts[i] = text.substr(start, at - start);
    start = at + sep.size();
  }
  parts[N - 1] = text.substr(start);
  if (parts[N - 1].find(sep) != std::string_view::npos) return std::nullopt;
  return parts;
}

// A decimal integer: optional sign, digits, white space around (the stored forms are
// plain digits, read here without the general parser).
inline std::optional<int32_t> Int(std::string_view text) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  if (!text.empty() && text.front() != '+') {
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec == std::errc() && ptr == end) return v;
  }
  return engine::ParseInt(text);
}

}  // namespace savetext
