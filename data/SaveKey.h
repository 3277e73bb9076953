#pragma once
// Preference keys and short stored texts put together in a buffer of their own, so that
// the 860 keys of a whole save or load cost no allocation and no format parsing.
#include <fmt/format.h>

#include <concepts>
#include <string_view>

class SaveKey {
 public:
  // The parts one after another; integers in decimal.
  template <typename... P>
  std::string_view operator()(const P&... parts) {
    m_buf.clear();
    (Append(parts), ...);
    return {m_buf.data(), m_buf.size()};
  }

 private:
  void Append(std::string_view s) { m_buf.append(s.data(), s.data() + s.size()); }
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  void Append(I v) {
    const fmt::format_int f(v);
    m_buf.append(f.data(), f.data() + f.size());
  }

  // Keys and texts fit in place; a longer one moves to the heap.
  fmt::basic_memory_buffer<char, 96> m_buf;
};
