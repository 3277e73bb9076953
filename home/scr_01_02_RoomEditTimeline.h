#pragma once
// The editor's timelines: played from the start with an end handler, which runs at once
// when the scene gives no timeline (so no step waits for an end that cannot come).
#include <functional>
#include <string>

#include "framework/zorvPlayableDirector.h"
#include "home/HomeTrace.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Object.h"

namespace roomedit {

inline void Play(const engine::Ref<engine::timeline::Director>& director, std::function<void()> end) {
  engine::timeline::Director* pd = director.Get();
  zorvPlayableDirector* wrapper = pd ? zorvPlayableDirector::_Create(pd, true) : nullptr;
  if (!wrapper) {
    if (end) end();
    return;
  }
  if (end) wrapper->m_PlayEndEventHandler += [end](zorvPlayableDirector*) { end(); };
}

// One "roomedit <text>" line under --trace.
inline void Trace(const std::string& text) { home::TraceLine("roomedit " + text); }

}  // namespace roomedit
