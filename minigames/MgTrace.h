#pragma once
// The mini games' trace: one "mg <text>" line per change, written where it happens.
#include <string>

#include "platform/core/Engine.h"

namespace mg {

inline void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("mg " + text);
}

// A game's own channel: "mg01 <text>" for the frog jump, and so on.
inline void TraceGame(const char* channel, const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent(std::string(channel) + " " + text);
}

}  // namespace mg
