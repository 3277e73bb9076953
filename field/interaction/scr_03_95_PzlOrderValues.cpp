/*
 * Keeps the presses as a window of fixed length and checks indices against their ranges, with no
 * state of its own.
 */
#include "field/interaction/scr_03_95_PzlOrderValues.h"

#include <algorithm>

namespace pzl {

void ClearPresses(std::vector<int>& presses) { std::fill(presses.begin(), presses.end(), -1); }

void AddPress(std::vector<int>& presses, int pushIdx) {
  if (presses.empty()) return;
  // With 5, 2, 7 and a press of 4, the rotation gives 2, 7, 5 and the last place is then
  // overwritten: 2, 7, 4.
  std::rotate(presses.begin(), presses.begin() + 1, presses.end());
  presses.back() = pushIdx;
}

bool PressesMatch(const std::vector<int>& order, const std::vector<int>& presses) {
  return order.empty() || order == presses;
}

int RestoredPress(int value, int switchCount) { return value >= -1 && value < switchCount ? value : -1; }

// orderLength itself is valid: it is the step after the last entry, where ExpectedAt gives -1.
int RestoredStep(int value, int orderLength) { return value >= 0 && value <= orderLength ? value : 0; }

int ExpectedAt(const std::vector<int>& order, int step) {
  return step >= 0 && step < int(order.size()) ? order[size_t(step)] : -1;
}

}  // namespace pzl
