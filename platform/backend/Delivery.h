#pragma once
// Answers of the backend wait here and run on the main thread in phase 3 of the frame
// they are due, in the order they were queued; never inside the call that made them.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine::backend {

class DeliverySystem : public EngineSystem {
 public:
  // Due in phase 3 of frame `dueFrame`, at the earliest in the next phase 3.
  void Queue(uint64_t dueFrame, std::function<void()> fn);
  void BetweenFrames() override;
  size_t PendingCount() const { return m_items.size(); }

 private:
  struct Item {
    uint64_t due;
    std::function<void()> fn;
  };
  std::vector<Item> m_items;
};

// Queues on the current engine `latencyFrames` frames from now (at least one).
// Without a running engine the answer is dropped with an Error.
void DeliverLater(int latencyFrames, std::function<void()> fn);

}  // namespace engine::backend
