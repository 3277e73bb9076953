#pragma once
// Preference keys and short stored texts put together in a buffer of their own, so that
// the 860 keys of a whole save or load cost no allocation and no format parsing.
#include <charconv>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

class SaveKey {
 public:
  // The parts one after another; integers in decimal.
  template <typename... P>
  std::string_view operator()(const P&... parts) {
    m_size = 0;
    if (!m_long.empty()) m_long.clear();
    (Append(parts), ...);
    return m_long.empty() ? std::string_view(m_buf, m_size) : std::string_view(m_long);
  }

 private:
  // In line, so that a literal part is a copy of known length.
  [[gnu::always_inline]] void Append(std::string_view s) {
    if (m_long.empty() && s.size() <= sizeof(m_buf) - m_size) {
      std::memcpy(m_buf + m_size, s.data(), s.size());
      m_size += s.size();
      return;
    }
    AppendLong(s);
  }
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  [[gnu::always_inline]] void Append(I v) {
    if (m_long.empty() && sizeof(m_buf) - m_size >= kMaxDigits) {
      m_size = static_cast<std::size_t>(std::to_chars(m_buf + m_size, m_buf + sizeof(m_buf), v).ptr - m_buf);
      return;
    }
    char digits[kMaxDigits];
    const auto end = std::to_chars(digits, digits + sizeof(digits), v).ptr;
    AppendLong(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  // A part that does not fit in place: the text moves to the heap.
  void AppendLong(std::string_view s) {
    if (m_long.empty()) m_long.assign(m_buf, m_size);
    m_long.append(s);
  }

  static constexpr std::size_t kMaxDigits = 24;
  // Keys and texts fit in place; a longer one moves to the heap.
  char m_buf[96];
  std::size_t m_size = 0;
  std::string m_long;
};
