#pragma once
// Scene module internals shared by its source files; not for other modules.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/scene/Content.h"

namespace engine {

class BuildContext;
class SceneLoad;
class SceneUnload;

namespace scene_detail {

// Holds hooks for a scope, also when a builder throws.
class HookHold {
 public:
  explicit HookHold(Engine& e) : m_e(e) { m_e.SuppressHooks(true); }
  ~HookHold() { m_e.SuppressHooks(false); }
  HookHold(const HookHold&) = delete;
  HookHold& operator=(const HookHold&) = delete;

 private:
  Engine& m_e;
};

// Runs a template's builder into `root`. Exceptions are logged; a template placing itself
// without end is cut off with an error.
void RunTemplate(const TemplateKind::Builder& fn, Node* root, BuildContext& ctx);

// Per-engine scene state: loads not yet activated, unloads not yet run, releasers.
class SceneSystem final : public EngineSystem {
 public:
  static SceneSystem& Get() { return Engine::Current().System<SceneSystem>(); }

  std::vector<std::shared_ptr<SceneLoad>> pending;  // request order
  std::vector<std::shared_ptr<SceneUnload>> unloads;
  std::vector<std::pair<int, std::function<void()>>> releasers;
  int nextReleaser = 0;

  // Activates every load ready in this phase 3, in the order activation was allowed.
  void ActivateReady(uint64_t frame);
  bool Claimed(const Scene* s) const;
  bool Claimed(const SceneLoad* l) const;
};

}  // namespace scene_detail
}  // namespace engine
