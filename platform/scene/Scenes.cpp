/*
 * Carries scene loads and unloads from request to completion across frames. Load queues a
 * SceneLoad holding its own copy of the builder; once its Advance finds it ready, the SceneSystem
 * activates every ready load in the order they were allowed. Activation builds the tree with hooks
 * held and then releases them root by root. Unload picks a loaded scene or a pending load, and its
 * Advance destroys the one or cancels the other in a later frame.
 */
#include "platform/scene/Scenes.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneInternal.h"

namespace engine {
namespace {

uint64_t CurrentFrame() { return Engine::HasCurrent() ? Engine::Current().Time().frame : 0; }
uint64_t g_allowCounter = 0;  // order only matters relative to other loads

}  // namespace

// --- ActivationHold ---

ActivationHold& ActivationHold::operator=(bool hold) {
  // Only a change from held to free stamps a new frame and order; clearing a hold that is already
  // clear keeps the load's place.
  if (hold == m_hold) return *this;
  m_hold = hold;
  if (!hold) MarkAllowed();
  return *this;
}

void ActivationHold::MarkAllowed() {
  m_allowedFrame = CurrentFrame();
  m_allowOrder = ++g_allowCounter;
}

// --- SceneLoad ---

SceneLoad::SceneLoad(std::string name, SceneKind::Builder builder)
    : m_name(std::move(name)), m_builder(std::move(builder)), m_requestFrame(CurrentFrame()) {
  holdActivation.MarkAllowed();
}

// Both comparisons are strict: a load requested in frame 10 and never held is ready in 11, but if
// its hold is cleared in frame 12 it is ready in 13.
bool SceneLoad::ReadyAt(uint64_t frame) const {
  return !done && !m_cancelled && !holdActivation && m_requestFrame < frame && holdActivation.AllowedFrame() < frame;
}

// Reached from Advance and from ActivateReady, which may get to a load before its own Advance has
// run in this frame; the flag keeps the trace to one event.
void SceneLoad::MarkLoaded() {
  if (m_loaded) return;
  m_loaded = true;
  progress = 0.9f;
  Engine::Current().TraceEvent("scene loaded " + m_name);
}

bool SceneLoad::Advance() {
  if (done) return true;
  uint64_t frame = CurrentFrame();
  // Requested inside this phase 3 (a posted callback): the first step is next frame.
  if (m_requestFrame >= frame) return false;
  MarkLoaded();
  // This may activate other loads too; their own Advance then returns at the done check.
  if (ReadyAt(frame)) scene_detail::SceneSystem::Get().ActivateReady(frame);
  return done;
}

void SceneLoad::Activate() {
  Engine& e = Engine::Current();
  Scene* s = e.CreateScene(m_name);
  m_scene = s;
  BuildContext ctx(s);
  std::vector<Ref<Node>> roots;
  {
    scene_detail::HookHold hold(e);
    SceneBuilder b(ctx);
    Engine::Guard("scene builder", [&] { m_builder(b); });
    for (Node* r : s->RootNodes()) roots.emplace_back(r);  // before persistent ones move
    // Still inside the hold, so the deferred calls finish wiring components before any hook sees
    // them. The hold must end before RunActivation below.
    ctx.Finish();
  }
  for (auto& r : roots) {
    // A deferred call or an earlier root's hook may have destroyed this root, hence the Ref.
    if (Node* n = r.Get()) e.RunActivation(n);
  }
  e.TraceEvent("scene activated " + m_name);
}

void SceneLoad::Cancel() {
  m_cancelled = true;
  done = true;  // nothing waits for it any more; it never completes
  auto& pending = scene_detail::SceneSystem::Get().pending;
  // This can drop a reference to the load itself; the SceneUnload calling it keeps another in
  // m_load.
  std::erase_if(pending, [this](auto& p) { return p.get() == this; });
}

// --- SceneUnload ---

SceneUnload::SceneUnload(std::string name, Scene* scene, std::shared_ptr<SceneLoad> load)
    : m_name(std::move(name)), m_scene(scene), m_load(std::move(load)), m_requestFrame(CurrentFrame()) {}

bool SceneUnload::Targets(const Scene* s) const {
  // Without this check a null scene would match an unload whose own m_scene is null.
  if (!s) return false;
  return m_scene.Get() == s || (m_load && m_load->GetScene() == s);
}

bool SceneUnload::Advance() {
  if (m_requestFrame >= CurrentFrame()) return false;
  Engine& e = Engine::Current();
  auto& unloads = scene_detail::SceneSystem::Get().unloads;
  std::erase_if(unloads, [this](auto& u) { return u.get() == this; });
  // A load that was pending at the request may have activated since, so its scene is looked up
  // only now: a finished load has its scene destroyed, an unfinished one is cancelled.
  Scene* s = m_load ? m_load->GetScene() : m_scene.Get();
  if (m_load && !m_load->done) {
    m_load->Cancel();
  } else if (s) {
    e.DestroyScene(s);
  }
  e.TraceEvent("scene unloaded " + m_name);
  return true;
}

// --- the scene system ---

namespace scene_detail {

void SceneSystem::ActivateReady(uint64_t frame) {
  std::vector<std::shared_ptr<SceneLoad>> ready;
  for (auto& l : pending) {
    if (l->ReadyAt(frame)) ready.push_back(l);
  }
  // If A is requested held, then B unheld, and A is freed in the same frame, A's newer stamp puts
  // it after B.
  std::stable_sort(ready.begin(), ready.end(), [](auto& a, auto& b) {
    return a->holdActivation.AllowOrder() < b->holdActivation.AllowOrder();
  });
  for (auto& l : ready) {
    // A finished handler of an earlier scene may have held this one again.
    if (!l->ReadyAt(frame)) continue;
    // Removed before the build, so an Unload by name called from a hook does not also match it as
    // still loading.
    std::erase_if(pending, [&](auto& p) { return p == l; });
    l->MarkLoaded();
    l->Activate();
    Engine::Guard("operation finished", [&] { l->Complete(); });
  }
}

bool SceneSystem::Claimed(const Scene* s) const {
  return std::any_of(unloads.begin(), unloads.end(), [s](auto& u) { return u->Targets(s); });
}
bool SceneSystem::Claimed(const SceneLoad* l) const {
  return std::any_of(unloads.begin(), unloads.end(), [l](auto& u) { return u->Targets(l); });
}

}  // namespace scene_detail

// --- Scenes ---

namespace Scenes {

std::shared_ptr<SceneLoad> Load(const std::string& name) {
  const auto* builder = Content::Find<SceneKind>(name);
  if (!builder) {
    Log::Error("scene '{}' cannot be loaded: no scene of that name is registered", name);
    return nullptr;
  }
  Engine& e = Engine::Current();
  auto op = std::make_shared<SceneLoad>(name, *builder);
  scene_detail::SceneSystem::Get().pending.push_back(op);
  e.TraceEvent("scene request " + name);
  e.StartOperation(op);
  return op;
}

std::shared_ptr<SceneUnload> Unload(const std::string& name) {
  Engine& e = Engine::Current();
  auto& sys = scene_detail::SceneSystem::Get();
  std::shared_ptr<SceneUnload> op;
  for (Scene* s : e.Scenes()) {
    // Skipping claimed scenes lets repeated calls reach different instances: with two loaded, the
    // first call takes the older, the second the other, and a third returns null if none is
    // pending.
    if (s->Name() == name && !sys.Claimed(s)) {
      op = std::make_shared<SceneUnload>(name, s, nullptr);
      break;
    }
  }
  if (!op) {
    for (auto& l : sys.pending) {
      if (l->Name() == name && !sys.Claimed(l.get())) {
        op = std::make_shared<SceneUnload>(name, nullptr, l);
        break;
      }
    }
  }
  if (!op) return nullptr;
  sys.unloads.push_back(op);
  e.TraceEvent("scene unload " + name);
  e.StartOperation(op);
  return op;
}

std::vector<Scene*> Loaded() { return Engine::Current().Scenes(); }

Scene* Find(std::string_view name) {
  for (Scene* s : Engine::Current().Scenes()) {
    if (s->Name() == name) return s;
  }
  return nullptr;
}

}  // namespace Scenes
}  // namespace engine
