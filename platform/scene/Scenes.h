#pragma once
// Additive scene loads and unloads, run between frames (frame phase 3).
//
// A load requested in frame N reaches progress 0.9 in phase 3 of frame N+1. It activates
// in phase 3 of the first frame after its activation was allowed, never before N+1: the
// builder runs with hooks held, creation and enable hooks follow in pre-order, then
// progress 1, done and `finished`; start hooks run in phase 4 of that frame. Loads allowed
// in one frame activate together, in the order they were allowed; a held load holds up
// nothing else. An unload runs in phase 3 of the next frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"

namespace engine {

class Scene;
class SceneUnload;
namespace scene_detail {
class SceneSystem;
}

// Reads and writes like a bool; remembers in which frame and in which order activation was
// allowed, so loads allowed together activate in that order.
class ActivationHold {
 public:
  ActivationHold() = default;
  ActivationHold(const ActivationHold&) = delete;
  ActivationHold& operator=(const ActivationHold& o) { return *this = bool(o); }
  ActivationHold& operator=(bool hold);
  operator bool() const { return m_hold; }

  uint64_t AllowedFrame() const { return m_allowedFrame; }
  uint64_t AllowOrder() const { return m_allowOrder; }
  void MarkAllowed();  // engine use: a load is allowed from its request on

 private:
  bool m_hold = false;
  uint64_t m_allowedFrame = 0;
  uint64_t m_allowOrder = 0;
};

class SceneLoad final : public AsyncOperation {
 public:
  SceneLoad(std::string name, SceneKind::Builder builder);

  // False by default; set it at once to hold the scene at 0.9 until it is cleared again.
  ActivationHold holdActivation;

  const std::string& Name() const { return m_name; }
  // The built scene from activation on; null before, after its unload, or when cancelled.
  Scene* GetScene() const { return m_scene.Get(); }
  // Unloaded while still held: it never activates; done is set, `finished` does not run.
  bool Cancelled() const { return m_cancelled; }

  bool Advance() override;

 private:
  friend class scene_detail::SceneSystem;
  friend class SceneUnload;
  bool ReadyAt(uint64_t frame) const;
  void MarkLoaded();
  void Activate();
  void Cancel();

  std::string m_name;
  SceneKind::Builder m_builder;
  uint64_t m_requestFrame;
  Ref<Scene> m_scene;
  bool m_loaded = false;
  bool m_cancelled = false;
};

class SceneUnload final : public AsyncOperation {
 public:
  SceneUnload(std::string name, Scene* scene, std::shared_ptr<SceneLoad> load);

  const std::string& Name() const { return m_name; }
  bool Advance() override;

 private:
  friend class scene_detail::SceneSystem;
  // The scene, or the load that makes it.
  bool Targets(const Scene* s) const;
  bool Targets(const SceneLoad* l) const { return l && m_load.get() == l; }

  std::string m_name;
  Ref<Scene> m_scene;
  std::shared_ptr<SceneLoad> m_load;
  uint64_t m_requestFrame;
};

namespace Scenes {

// Always additive. Null, with an error logged, when no scene has that name. A name may be
// loaded twice: each load makes its own scene.
std::shared_ptr<SceneLoad> Load(const std::string& name);
// Null when no scene of that name is loaded or loading (or each is already being
// unloaded); with two instances the older goes, a loaded one before one still loading.
// Every node of the scene is destroyed except those re-parented into another scene and the
// persistent ones; unloading a held load cancels it.
std::shared_ptr<SceneUnload> Unload(const std::string& name);

// Loaded scenes in load order; the persistent scene is not among them.
std::vector<Scene*> Loaded();
// The oldest loaded scene of that name.
Scene* Find(std::string_view name);

}  // namespace Scenes
}  // namespace engine
