#pragma once
// Preference keys and short stored texts put together in a buffer of their own, so that
// the 860 keys of a whole save or load cost no allocation and no format parsing.
#include <charconv>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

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
  // A literal: its length is known, so the copy is a few moves.
  template <std::size_t N>
  [[gnu::always_inline]] void Append(const char (&s)[N]) {
    Append(std::string_view(s, N - 1));
  }
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  [[gnu::always_inline]] void Append(I v) {
    // Most stored numbers are one digit (counts, layers, flags).
    if (static_cast<std::make_unsigned_t<I>>(v) <= 9u && m_long.empty() && m_size < sizeof(m_buf)) {
      m_buf[m_size++] = static_cast<char>('0' + static_cast<int>(v));
      return;
    }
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
