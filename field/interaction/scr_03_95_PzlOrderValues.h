#pragma once
// The integer bookkeeping of the push-order puzzles, and the checks a restored integer
// passes before it indexes anything: a record may come from another device's take-over.
#include <vector>

namespace pzl {

// Every press forgotten (-1).
void ClearPresses(std::vector<int>& presses);
// Older presses move one place towards the front (the oldest drops out); pushIdx goes last.
void AddPress(std::vector<int>& presses, int pushIdx);
// True when the order is empty or the presses equal it entry by entry.
bool PressesMatch(const std::vector<int>& order, const std::vector<int>& presses);

// A restored press: a switch index 0 .. switchCount - 1, or -1; anything else becomes -1.
int RestoredPress(int value, int switchCount);
// A restored step of a stepwise puzzle: 0 .. orderLength; anything else becomes 0.
int RestoredStep(int value, int orderLength);
// The switch expected at a step, or -1 when the step lies outside the order.
int ExpectedAt(const std::vector<int>& order, int step);

}  // namespace pzl
