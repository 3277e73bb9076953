/*
 * Hands an operation to the current engine, or calls Advance on it once, directly, when there is
 * no engine.
 */
#include "platform/storage/Loading.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine::storage_detail {

void Launch(const OperationPtr& op) {
  if (Engine::HasCurrent()) {
    StartOperation(op);
    return;
  }
  Log::Warning("An asynchronous load started without an engine completes at once");
  if (op->Advance()) op->Complete();
}

}  // namespace engine::storage_detail
