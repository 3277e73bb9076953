#pragma once
// A copy of a text with one byte changed (to one of `bytes`), dropped or doubled, drawn
// from `rng`, so a reader can be run over many damaged texts from one fixed seed.
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace wftest {

inline std::string DamagedCopy(const std::string& text, std::string_view bytes, std::mt19937_64& rng) {
  std::string t = text;
  const std::size_t at = rng() % t.size();
  switch (rng() % 3) {
    case 0: t[at] = bytes[rng() % bytes.size()]; break;
    case 1: t.erase(at, 1); break;
    default: t.insert(at, 1, t[at]); break;
  }
  return t;
}

}  // namespace wftest
