/*
 * Builds and tears down the engine, manages its scenes, delivers activation hooks and collects
 * work for the frame. RunActivation compares each component's wanted state with the hooks it has
 * had; the first time its node is active, it is numbered and put into the buckets, and once
 * enabled it is queued for its start. Destroy marks its target at once and queues the rest, while
 * DestroyScene runs the last hooks and frees the nodes immediately. Posted callbacks and
 * application notices share one mutex.
 */
#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/StructureVersion.h"

namespace engine {

size_t detail::NewSystemSlot() {
  // Relaxed order is enough: the numbers only have to differ, and no other data is published
  // through them.
  static std::atomic<size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
  g_current = this;
  m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
  Log::SetMainThread([this](std::function<void()> fn) { Post(std::move(fn)); });
}

Engine::~Engine() {
  // The logger's callback captures this engine. If a newer engine has become current, it has
  // installed its own callback, which must stay.
  if (g_current == this) Log::SetMainThread({});
  for (auto& [id, rec] : m_tasks) rec->dead = true;
  m_waits.clear();
  m_endOfFrameWaits.clear();
  m_tasks.clear();
  m_startQueue.clear();
  m_destroyComponents.clear();
  m_destroyNodes.clear();
  for (auto& b : m_hookBuckets) b.clear();
  m_buckets.clear();
  m_scenes.clear();
  m_persistent.reset();
  m_operations.clear();
  // Last made first, each out of the list before it goes: a destructor that looks up
  // another system finds a live one or none, never one half destroyed.
  while (!m_systems.empty()) {
    std::shared_ptr<EngineSystem> last = std::move(m_systems.back().system);
    m_bySlot[m_systems.back().slot] = nullptr;
    m_systems.pop_back();
    last.reset();
  }
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::LogEscaped(const char* what) {
  try {
    // Rethrows the exception in flight to learn its type, so this may only be called from inside a
    // catch block; elsewhere the bare throw ends the process.
    throw;
  } catch (const std::exception& e) {
    Log::Write(LogType::Exception, fmt::format("{}: {}", what, e.what()));
  } catch (...) {
    Log::Write(LogType::Exception, fmt::format("{}: unknown exception", what));
  }
}

void Engine::TraceEvent(const std::string& text) {
  if (m_traceSink) m_traceSink(fmt::format("frame {}: {}", m_time.frame, text));
}

// --- scenes ---

Scene* Engine::CreateScene(const std::string& name) {
  engine::NoteStructureChange();
  m_scenes.push_back(std::make_unique<Scene>(name, false));
  Scene* s = m_scenes.back().get();
  s->SetActivatedAt(m_time.elapsed);
  return s;
}

std::vector<Scene*> Engine::Scenes() const {
  std::vector<Scene*> out;
  out.reserve(m_scenes.size());
  for (auto& s : m_scenes) out.push_back(s.get());
  return out;
}

Scene* Engine::ActiveScene() {
  // m_active is only compared, not read through, until it is found in the list. Otherwise the
  // first loaded scene takes over, and with no scenes at all one is created.
  for (auto& s : m_scenes) {
    if (s.get() == m_active) return m_active;
  }
  if (m_scenes.empty()) return CreateScene("Untitled");
  m_active = m_scenes.front().get();
  return m_active;
}

void Engine::MarkPersistent(Node* n) {
  if (!n || n->IsDestroyed()) return;
  if (n->Parent()) {
    Log::Warning("only root objects can survive scene changes: '{}'", n->Name());
    return;
  }
  Scene* from = n->GetScene();
  if (!from || from == m_persistent.get()) return;
  auto owned = from->DetachRoot(n);
  if (owned) m_persistent->AddRoot(std::move(owned));
}

void Engine::DestroyScene(Scene* s) {
  if (!s || s == m_persistent.get()) return;
  // Queued destroys inside this scene are served now, with the rest of the scene.
  std::erase_if(m_destroyNodes, [s](Node* n) { return n && n->GetScene() == s; });  // null: a component entry
  m_purgeBuckets = true;
  for (Node* root : s->RootNodes()) {
    root->MarkDestroyedRecursive();
    DestroySubtreeNow(root);
  }
  auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [s](auto& p) { return p.get() == s; });
  if (it == m_scenes.end()) return;
  // Taken out of the list before it is freed, so a scene lookup made during its destruction no
  // longer finds it.
  auto owned = std::move(*it);
  m_scenes.erase(it);
  engine::NoteStructureChange();
  if (m_active == s) m_active = nullptr;
  owned.reset();
}

// --- activation ---

void Engine::RunActivation(Node* root) {
  // Suppressed hooks are not lost: the delivery flags stay unset, so a later call on this subtree
  // runs them.
  if (!root || HooksSuppressed()) return;
  // Walk a snapshot: hooks may change the hierarchy.
  std::vector<Node*> nodes;
  std::function<void(Node*)> collect = [&](Node* n) {
    nodes.push_back(n);
    for (size_t i = 0; i < n->ChildCount(); ++i) collect(n->Child(i));
  };
  collect(root);
  // A hook may free nodes further down the snapshot, and a raw pointer cannot tell. The handles
  // are taken while every node is still alive and checked before each use.
  std::vector<Handle> handles;
  handles.reserve(nodes.size());
  for (Node* n : nodes) handles.push_back(n->GetHandle());
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (detail::Resolve(handles[i]) != nodes[i]) continue;  // destroyed by an earlier hook
    Node* n = nodes[i];
    auto comps = n->Components();
    for (auto& c : comps) {
      if (c->m_destroyed || c->m_node != n) continue;
      bool active = n->IsActiveInTree();
      // Creation depends on the node alone: a disabled component on an active node gets OnCreate
      // but not OnActivate. The flag is set before the hook, so a nested RunActivation does not
      // run it twice.
      if (active && !c->m_created) {
        c->m_created = true;
        OnComponentCreated(c.get());
        Guard("OnCreate", [&] { c->OnCreate(); });
      }
      if (c->m_destroyed) continue;
      // Read again, because OnCreate may have disabled the component or deactivated its node.
      bool want = n->IsActiveInTree() && c->m_enabled;
      if (want && !c->m_hookEnabled) {
        c->m_hookEnabled = true;
        Guard("OnActivate", [&] { c->OnActivate(); });
        QueueStart(c.get());
      } else if (!want && c->m_hookEnabled) {
        c->m_hookEnabled = false;
        Guard("OnDeactivate", [&] { c->OnDeactivate(); });
      }
      // Tasks end with their node's activity, not with the component's enable flag.
      if (!n->IsActiveInTree() && c->m_tasks && !c->m_tasks->empty()) c->StopAllTasks();
    }
  }
}

void Engine::OnComponentCreated(Component* c) {
  // Numbers rise from 1 and are given before OnCreate runs, so components created inside that hook
  // come later. Appending therefore keeps each bucket in creation order.
  c->m_seq = ++m_nextSeq;
  // Read once: the bucket is chosen here, so a later change in what ExecutionPriority returns does
  // not move the component.
  c->m_priority = c->ExecutionPriority();
  m_buckets[c->m_priority].push_back(std::static_pointer_cast<Component>(c->SharedFromThis()));
  for (int i = 0; i < 3; ++i) {
    // Bit i selects map i: a mask of 5 (1 + 4) enters the fixed-step and after-update maps and
    // skips the per-frame one. These entries are raw pointers, kept valid by the shared one in
    // m_buckets.
    if (c->m_frameHooks & (1u << i)) m_hookBuckets[i][c->m_priority].push_back(c);
  }
}

void Engine::QueueStart(Component* c) {
  // Disabling and enabling again queues no second start.
  if (c->m_started || c->m_startQueued) return;
  c->m_startQueued = true;
  m_startQueue.push_back(std::static_pointer_cast<Component>(c->SharedFromThis()));
}

// --- destruction ---

void Engine::QueueDestroy(Node* n) { m_destroyNodes.push_back(n); }
void Engine::QueueDestroy(Component* c) {
  // Destroying node A, component c, then node B leaves A, null, B in one list and c in the other;
  // the null holds c's turn.
  c->Kill();
  m_destroyComponents.push_back(std::static_pointer_cast<Component>(c->SharedFromThis()));
  m_destroyNodes.push_back(nullptr);  // keeps node and component destroys in one order
}

void Engine::DestroyLater(Node* n, float seconds) {
  // Due in scaled time: at elapsed 10, a delay of 2.5 is due at 12.5. A handle is kept because the
  // node may be gone by then.
  m_timedDestroys.push_back({n->GetHandle(), true, m_time.elapsed + seconds});
}
void Engine::DestroyLater(Component* c, float seconds) {
  m_timedDestroys.push_back({c->GetHandle(), false, m_time.elapsed + seconds});
}

void Engine::DestroySubtreeNow(Node* root) {
  std::vector<Node*> nodes;
  std::function<void(Node*)> collect = [&](Node* n) {
    nodes.push_back(n);
    for (size_t i = 0; i < n->ChildCount(); ++i) collect(n->Child(i));
  };
  collect(root);
  // The last hooks of the whole subtree run, parents before children, before any node is freed, so
  // they can still reach one another's nodes.
  for (Node* n : nodes) {
    auto comps = n->Components();
    for (auto& c : comps) EndHooks(*c);
  }
  std::unique_ptr<Node> owned;
  if (root->Parent()) {
    owned = root->Parent()->DetachChild(root);
  } else if (root->GetScene()) {
    owned = root->GetScene()->DetachRoot(root);
  }
  owned.reset();
}

void Destroy(Node* n) {
  if (!n || n->IsDestroyed()) return;
  // Marked now, so a second Destroy in the same frame returns early and the node is queued once.
  n->MarkDestroyedRecursive();
  Engine::Current().QueueDestroy(n);
}

void Destroy(Component* c) {
  if (!c || c->IsDestroyed()) return;
  Engine::Current().QueueDestroy(c);
}

void Destroy(Node* n, float seconds) {
  if (!n || n->IsDestroyed()) return;
  // A zero or negative delay takes the ordinary path; with a positive one the node is not marked
  // and stays usable until it is due.
  if (seconds <= 0.0f) return Destroy(n);
  Engine::Current().DestroyLater(n, seconds);
}
void Destroy(Component* c, float seconds) {
  if (!c || c->IsDestroyed()) return;
  if (seconds <= 0.0f) return Destroy(c);
  Engine::Current().DestroyLater(c, seconds);
}

// --- operations, posting, notices ---

void Engine::Post(std::function<void()> fn) {
  std::lock_guard lock(m_postMutex);
  m_posted.push_back(std::move(fn));
}

void Engine::StartOperation(const OperationPtr& op) {
  // A finished operation has nothing left to wait for and is not listed.
  if (op && !op->done) m_operations.push_back(op);
}

void Engine::NotifyBackground(bool paused) {
  std::lock_guard lock(m_postMutex);
  // Both kinds of notice go into one list, so their order of arrival is kept: a pause followed by
  // a focus loss is stored as (true, true), (false, false).
  m_notices.emplace_back(true, paused);
}
void Engine::NotifyFocus(bool focused) {
  std::lock_guard lock(m_postMutex);
  m_notices.emplace_back(false, focused);
}


}  // namespace engine
