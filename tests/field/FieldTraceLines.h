#pragma once
// Whether (how often) a recorded trace holds a line ending in the given text.
#include <string>
#include <vector>

namespace fieldtest {

inline int CountTrace(const std::vector<std::string>& trace, const std::string& tail) {
  int n = 0;
  for (const auto& l : trace)
    if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) ++n;
  return n;
}

inline bool TraceHas(const std::vector<std::string>& trace, const std::string& tail) {
  return CountTrace(trace, tail) > 0;
}

}  // namespace fieldtest
