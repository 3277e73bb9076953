#pragma once
// The field's trace: under --trace every change of the field's state (boot, packages,
// pause, shutdown ...) is one "field <text>" line, never one per frame. Every field file
// writes through this helper so that scripts can match the lines.
#include <string>

#include "platform/core/Engine.h"

namespace fieldcore {

// Whether field lines are written: a caller that builds its line per item asks first.
inline bool Tracing() { return engine::Engine::HasCurrent() && engine::Engine::Current().Tracing(); }

inline void Trace(const std::string& text) {
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("field " + text);
}

}  // namespace fieldcore
