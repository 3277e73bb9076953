/*
 * Holds the backend's answers by due frame and runs them between frames. DeliverLater turns a
 * latency into a frame number and queues on the current engine; BetweenFrames takes out what is
 * due and calls it.
 */
#include "platform/backend/Delivery.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine::backend {

void DeliverySystem::Queue(uint64_t dueFrame, std::function<void()> fn) {
  m_items.push_back(Item{dueFrame, std::move(fn)});
}

void DeliverySystem::BetweenFrames() {
  const uint64_t frame = Engine::Current().Time().frame;
  std::vector<std::function<void()>> due;
  // Due callbacks are moved out before the first one runs, since a callback may queue again and so
  // change m_items.
  std::erase_if(m_items, [&](Item& item) {
    if (item.due > frame) return false;
    due.push_back(std::move(item.fn));
    return true;
  });
  // Answers queued by these callbacks are due in a later frame.
  for (auto& fn : due) Engine::Guard("backend callback", fn);
}

void DeliverLater(int latencyFrames, std::function<void()> fn) {
  if (!Engine::HasCurrent()) {
    Log::Error("Backend: no engine is running; an answer was dropped");
    return;
  }
  Engine& e = Engine::Current();
  const uint64_t latency = latencyFrames < 1 ? 1 : static_cast<uint64_t>(latencyFrames);
  e.System<DeliverySystem>().Queue(e.Time().frame + latency, std::move(fn));
}

}  // namespace engine::backend
