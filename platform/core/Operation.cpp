#include "platform/core/Operation.h"

#include "platform/core/Engine.h"

namespace engine {

void AsyncOperation::Complete() {
  if (done) return;
  progress = 1.0f;
  done = true;
  auto self = shared_from_this();  // a handler may drop the last other reference
  finished.Invoke(*this);
  // Handlers run once; dropping them breaks cycles through objects they bind.
  finished.Clear();
}

void StartOperation(const OperationPtr& op) { Engine::Current().StartOperation(op); }

}  // namespace engine
