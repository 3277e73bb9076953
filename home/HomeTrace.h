#pragma once
// Under --trace the home writes one "home <text>" line per change ("home status 18 room
// scn_01_01_RoomNo102", "home idle No102"), so a demo run can be checked from its log.
#include <string>

#include "platform/core/Engine.h"

namespace home {

inline void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("home " + text);
}

// A line of its own kind ("hub record TITLE"), for the home's rooms and screens.
inline void TraceLine(const std::string& line) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent(line);
}

}  // namespace home
