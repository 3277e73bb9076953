#pragma once
// Asynchronous operations: advanced by the engine between frames (frame phase 3),
// in start order; completion handlers run in the order they were attached.
#include <memory>
#include <string>

#include "platform/core/Delegate.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;

  float progress = 0.0f;
  bool done = false;
  Delegate<void(AsyncOperation&)> finished;

  bool IsDone() const { return done; }

  // Called once per frame in phase 3 while not done; returns true when complete.
  // The default completes on the first call.
  virtual bool Advance() { return true; }

  // Marks done, sets progress 1 and runs the handlers. Called by the engine.
  void Complete();
};

using OperationPtr = std::shared_ptr<AsyncOperation>;

// Starts an operation on the current engine: Advance runs from the next phase 3 on.
void StartOperation(const OperationPtr& op);

}  // namespace engine
