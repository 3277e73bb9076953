#pragma once
// Whether a recorded trace holds a line ending in the given text.
#include <string>
#include <vector>

namespace fieldtest {

inline bool TraceHas(const std::vector<std::string>& trace, const std::string& tail) {
  for (const auto& l : trace)
    if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) return true;
  return false;
}

}  // namespace fieldtest
