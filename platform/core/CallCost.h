#pragma once
// Time spent inside a few per-frame calls (the main camera lookup, UI layout and event
// dispatch), kept only while switched on, so a benchmark can state their share of a frame
// without a profiler. Off, a scope costs one load and a branch.
#include <chrono>
#include <cstdint>

namespace engine {

struct CallCost {
  uint64_t calls = 0;
  uint64_t nanos = 0;  // outermost calls only: a nested call is inside its caller's time
  int depth = 0;
};

namespace call_cost {
inline bool on = false;
inline CallCost cameraMain;           // render::Camera::Main
inline CallCost uiLayoutAndDispatch;  // ui::UiSystem::UpdateLayout and ui::EventSystem::UiDispatch
}  // namespace call_cost

class CallCostScope {
 public:
  explicit CallCostScope(CallCost& c) : m_cost(call_cost::on ? &c : nullptr) {
    if (m_cost && m_cost->depth++ == 0) m_start = std::chrono::steady_clock::now();
  }
  ~CallCostScope() {
    if (!m_cost) return;
    ++m_cost->calls;
    if (--m_cost->depth == 0) {
      m_cost->nanos += uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now() - m_start)
                                    .count());
    }
  }
  CallCostScope(const CallCostScope&) = delete;
  CallCostScope& operator=(const CallCostScope&) = delete;

 private:
  CallCost* m_cost;
  std::chrono::steady_clock::time_point m_start{};
};

}  // namespace engine
