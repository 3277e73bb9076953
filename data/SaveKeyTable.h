#pragma once
// The keys of one group of the save record, made once and kept: every whole save hands
// the store the same strings instead of putting them together anew. Keys are made when
// first asked for, so one table serves a list whose length the record decides. Used on
// the thread that saves, as the store is.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/SaveKey.h"

class SaveKeyTable {
 public:
  using Make = std::string_view (*)(SaveKey& key, std::size_t i);

  // Key i is "{prefix}{i}{suffix}".
  explicit SaveKeyTable(std::string prefix, std::string suffix = {})
      : m_prefix(std::move(prefix)), m_suffix(std::move(suffix)) {}
  // Key i is make(key, i), put together in `key`.
  explicit SaveKeyTable(Make make) : m_make(make) {}

  // Valid until the table next grows.
  std::string_view operator[](std::size_t i) {
    if (i >= m_keys.size()) Grow(i);
    return m_keys[i];
  }

 private:
  void Grow(std::size_t i) {
    SaveKey key;
    while (m_keys.size() <= i) {
      const std::size_t n = m_keys.size();
      m_keys.emplace_back(m_make ? m_make(key, n) : key(m_prefix, n, m_suffix));
    }
  }

  std::string m_prefix;
  std::string m_suffix;
  Make m_make = nullptr;
  std::vector<std::string> m_keys;
};
