#pragma once
// Per-run static state registers a reset here; tests reset between cases so that no
// test sees the previous test's world.
#include <functional>

namespace engine {

struct Statics {
  static void Register(std::function<void()> reset);
  static void ResetAll();
};

// Registers at static-initialisation time: ENGINE_STATICS_RESET([]{ s_Instance = nullptr; });
#define ENGINE_STATICS_CAT2(a, b) a##b
#define ENGINE_STATICS_CAT(a, b) ENGINE_STATICS_CAT2(a, b)
#define ENGINE_STATICS_RESET(fn) \
  static const bool ENGINE_STATICS_CAT(s_staticsReset_, __LINE__) = (::engine::Statics::Register(fn), true)

}  // namespace engine
