#pragma once
// Guards the few lists that are shared with worker callbacks; never held across a callback.
#include <mutex>

namespace engine {
using Lock = std::recursive_mutex;
using LockGuard = std::lock_guard<std::recursive_mutex>;
}  // namespace engine
