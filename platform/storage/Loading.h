#pragma once
// Operations of this module: started on the current engine, so they complete in a
// later frame's phase 3 even when the work itself is immediate.
#include <memory>

#include "platform/core/Operation.h"
#include "platform/storage/Asset.h"

namespace engine {

namespace storage_detail {
// StartOperation on the current engine; without one the operation is advanced at once
// (with a Warning) so that nobody waits forever.
void Launch(const OperationPtr& op);
}  // namespace storage_detail

// The result of an asynchronous asset load; `asset` is null when nothing was found.
class AssetLoadOperation : public AsyncOperation {
 public:
  std::shared_ptr<Asset> asset;
  template <typename T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(asset);
  }
};

}  // namespace engine
