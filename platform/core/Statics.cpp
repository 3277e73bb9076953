/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "platform/core/Statics.h"

#include <vector>

namespace engine {
namespace {
// A function-local static is built on first use, so static initialisers elsewhere can register.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void Statics::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
void Statics::ResetAll() {
  for (auto& r : Resets()) r();
}

}  // namespace engine
