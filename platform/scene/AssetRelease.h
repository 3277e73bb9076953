#pragma once
// Release of cached assets that nothing references. The caches (textures, sheets, clips,
// fonts) live in other modules and register a releaser with the current engine.
#include <functional>

#include "platform/core/Operation.h"

namespace engine {

// Called, in registration order, by every ReleaseUnusedAssets of this engine. Returns an id.
int RegisterAssetReleaser(std::function<void()> fn);
void UnregisterAssetReleaser(int id);

// Completes in phase 3 of the next frame, after calling every releaser; callers need not
// wait for it.
OperationPtr ReleaseUnusedAssets();

}  // namespace engine
