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
  // One-character separators (most entries) are found with a plain scan: the fields are
  // a few characters long, shorter than a library search call costs.
  auto find = [&](std::string_view in, std::size_t from) -> std::size_t {
    if (sep.size() != 1) return in.find(sep, from);
    for (std::size_t i = from; i < in.size(); ++i) {
      if (in[i] == sep[0]) return i;
    }
    return std::string_view::npos;
  };
  std::array<std::string_view, N> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const std::size_t at = find(text, start);
    if (at == std::string_view::npos) return std::nullopt;
    parts[i] = text.substr(start, at - start);
    start = at + sep.size();
  }
  parts[N - 1] = text.substr(start);
  if (find(parts[N - 1], 0) != std::string_view::npos) return std::nullopt;
  return parts;
}

// A decimal integer: optional sign, digits, white space around (the stored forms are
// plain digits, read here without the general parser).
inline std::optional<int32_t> Int(std::string_view text) {
  // Up to nine digits, with or without a minus (nearly every stored value), digit by digit.
  const bool minus = !text.empty() && text.front() == '-';
  const std::size_t digits = text.size() - (minus ? 1 : 0);
  if (digits >= 1 && digits <= 9) {
    int32_t n = 0;
    bool plain = true;
    for (std::size_t i = minus ? 1 : 0; i < text.size(); ++i) {
      const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
      if (d > 9) {
        plain = false;
        break;
      }
      n = n * 10 + static_cast<int32_t>(d);
    }
    if (plain) return minus ? -n : n;
  }
  int32_t v = 0;
  const char* end = text.data() + text.size();
  if (!text.empty() && text.front() != '+') {
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec == std::errc() && ptr == end) return v;
  }
  return engine::ParseInt(text);
}

}  // namespace savetext
