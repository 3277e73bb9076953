#pragma once
// Under --trace the overlay and the records pop-up write a line where each effect happens
// ("share capture NONE", "record collect Share Lv1 Pigment 8 x20"), made from the values
// acted on, so a demo run can be checked from its log.
#include <string>

#include "platform/core/Engine.h"

namespace screentrace {

inline void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent(text);
}

}  // namespace screentrace
