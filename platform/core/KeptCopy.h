#pragma once
// Walking a copy of a list whose callbacks may change it, without a new copy each time:
// the copy's storage is kept between walks, and a walk nested in another finds it taken
// and makes its own.
#include <utility>
#include <vector>

namespace engine {

template <class T, class F>
void ForEachOfCopy(const std::vector<T>& list, std::vector<T>& kept, F&& f) {
  std::vector<T> copy = std::move(kept);
  copy.assign(list.begin(), list.end());
  for (const T& x : copy) f(x);
  copy.clear();
  kept = std::move(copy);
}

}  // namespace engine
