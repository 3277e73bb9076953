/*
 * Keeps a list of release callbacks in the scene system and runs them from an operation that the
 * engine advances. ReleaseUnusedAssets only starts that operation, so no callback runs inside the
 * call itself.
 */
#include "platform/scene/AssetRelease.h"

#include <algorithm>

#include "platform/scene/SceneInternal.h"

namespace engine {
namespace {

class ReleaseOp final : public AsyncOperation {
 public:
  ReleaseOp() : m_startFrame(Engine::Current().Time().frame) {}
  bool Advance() override {
    // Started in frame 10, it does nothing until frame 11.
    if (Engine::Current().Time().frame <= m_startFrame) return false;
    // Working on a copy also means that a callback unregistered during the pass still runs in it.
    auto releasers = scene_detail::SceneSystem::Get().releasers;  // a releaser may register more
    for (auto& [id, fn] : releasers) Engine::Guard("asset releaser", fn);
    return true;
  }

 private:
  uint64_t m_startFrame;
};

}  // namespace

int RegisterAssetReleaser(std::function<void()> fn) {
  auto& sys = scene_detail::SceneSystem::Get();
  int id = ++sys.nextReleaser;
  sys.releasers.emplace_back(id, std::move(fn));
  return id;
}

void UnregisterAssetReleaser(int id) {
  std::erase_if(scene_detail::SceneSystem::Get().releasers, [id](auto& r) { return r.first == id; });
}

OperationPtr ReleaseUnusedAssets() {
  auto op = std::make_shared<ReleaseOp>();
  Engine::Current().StartOperation(op);
  return op;
}

}  // namespace engine
