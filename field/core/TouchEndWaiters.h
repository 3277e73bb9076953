#pragma once
// The components waiting for the next touch end (the poller's list, which it resumes and
// empties at the next poll that finds a touch ended).
namespace engine {
class Component;
}

namespace fieldcore {

// Lists the component unless it is listed already.
void WaitForTouchEnd(engine::Component& c);
// For a change that gives them work before any touch ends: every one listed resumes now
// and stays listed for the touch end.
void ResumeTouchEndWaiters();

}  // namespace fieldcore
