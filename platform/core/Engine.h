#pragma once
// The engine: owns scenes and runs one frame per Step(dt), in fixed phases.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/FramePhase.h"
#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "platform/core/Random.h"
#include "platform/core/Task.h"

namespace engine {

class Node;
class Component;
class Scene;

namespace detail {
// Each system type gets a small number the first time it is looked up (the same in every
// engine), so finding an engine's system is one index instead of a walk over type names.
size_t NewSystemSlot();
template <typename T>
size_t SystemSlot() {
  static const size_t slot = NewSystemSlot();
  return slot;
}
}  // namespace detail

struct TimeState {
  uint64_t frame = 0;
  float delta = 0.0f;          // scaled; 0.02 inside fixed steps
  float unscaledDelta = 0.0f;
  float scale = 1.0f;
  double elapsed = 0.0;        // scaled
  double unscaledElapsed = 0.0;
  double realSeconds = 0.0;    // since start-up, background stays included
  int64_t fixedAccumUs = 0;    // scaled time owed to fixed steps
  bool inFixedStep = false;
};

class Engine {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;
  // Passes of the destruction phase over destroys queued by destruction hooks.
  static constexpr int kMaxDestroyPasses = 16;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame: the phases of kFramePhases (FramePhase.h), in that order.
  void Step(float dt);
  // The phase running now; None between frames.
  FramePhase CurrentPhase() const { return m_phase; }

  // Time.
  TimeState& Time() { return m_time; }
  const TimeState& Time() const { return m_time; }
  void SetFrameRate(int fps) { m_frameRate = fps; }
  int FrameRate() const { return m_frameRate; }
  void SetVSync(bool on) { m_vsync = on; }
  bool VSync() const { return m_vsync; }
  Random& Rand() { return m_random; }

  // Scenes in load order; the persistent scene is never unloaded.
  Scene* CreateScene(const std::string& name);
  // Destroys every node of the scene now (hooks run) and removes it.
  void DestroyScene(Scene* s);
  Scene* PersistentScene() const { return m_persistent.get(); }
  std::vector<Scene*> Scenes() const;  // loaded, in load order, persistent excluded
  Scene* ActiveScene();
  void SetActiveScene(Scene* s) { m_active = s; }
  // Moves a root node into the persistent scene.
  void MarkPersistent(Node* n);

  // Systems of the platform modules, one of each type per engine.
  template <typename T>
  T& System();
  template <typename T>
  T* FindSystem() const;

  // Thread-safe: the callback runs on the main thread in the next phase 3.
  void Post(std::function<void()> fn);
  void StartOperation(const OperationPtr& op);

  // Application notices; delivered in phase 2 of the next frame.
  void NotifyBackground(bool paused);
  void NotifyFocus(bool focused);
  // A background stay advances real time without frames.
  void AddRealTime(double seconds) { m_time.realSeconds += seconds; }

  // Trace of frame events: "frame <n>: <text>" lines to a sink (--trace, golden tests).
  void SetTraceSink(std::function<void(const std::string&)> sink) { m_traceSink = std::move(sink); }
  bool Tracing() const { return bool(m_traceSink); }
  void TraceEvent(const std::string& text);

  // Ends the run after this frame; the process exits with the first non-zero code given.
  void Quit(int exitCode = 0) {
    m_quit = true;
    if (m_exitCode == 0) m_exitCode = exitCode;
  }
  bool QuitRequested() const { return m_quit; }
  int ExitCode() const { return m_exitCode; }

  // Hooks are held while a builder runs; the scene is activated afterwards.
  void SuppressHooks(bool on) { m_suppress += on ? 1 : -1; }
  bool HooksSuppressed() const { return m_suppress > 0; }
  // Runs pending creation and enable hooks of the active part of a subtree, pre-order.
  void RunActivation(Node* root);

  // Internals called by nodes and components.
  void OnComponentCreated(Component* c);
  void QueueStart(Component* c);
  // Takes the component out of the per-frame list and puts it back at its place.
  void PauseFrameHook(Component* c);
  void ResumeFrameHook(Component* c);
  void QueueDestroy(Node* n);
  void QueueDestroy(Component* c);
  void DestroyLater(Node* n, float seconds);
  void DestroyLater(Component* c, float seconds);
  // The task's id while it runs; 0 when it ended in its first segment.
  uint64_t StartTask(Component* owner, Task task);
  void KillTask(uint64_t id);
  void Suspend(Task::Handle h, detail::WaitKind kind, std::function<bool()> ready);
  // Calls a hook; an exception escaping it is logged and the frame goes on.
  template <typename F>
  static void Guard(const char* what, F&& fn) {
    try {
      fn();
    } catch (...) {
      LogEscaped(what);
    }
  }
  static void LogEscaped(const char* what);
  size_t LiveComponentCount() const;
  size_t PendingTaskCount() const;

 private:
  void RunPhase(FramePhase p, float dt);
  template <typename F>
  void ForEachSystem(const char* what, F&& f);
  void PhaseClock(float dt);
  void PhasePlatform();
  void PhaseDeliveries();
  void PhaseStart();
  void PhaseFixed();
  template <typename F>
  void ForEachUpdatable(F&& f, bool startedOnly = true);
  // Only the components whose class overrides the hook (Component::kHookFrame ...).
  template <typename F>
  void ForEachWithHook(uint8_t hook, F&& f);
  template <typename Buckets, typename F>
  static void WalkBuckets(Buckets& buckets, F&& f, bool startedOnly);
  template <typename F>
  void WalkFrameHooks(F&& f);
  void PhaseTasks();
  void PhaseEndOfFrame();
  void PhaseDestroy();
  void ResumeEntry(uint64_t root, std::coroutine_handle<> h);
  void FlushDeadTasks();
  const std::vector<EngineSystem*>& SystemsSnapshot();
  void DestroySubtreeNow(Node* n);
  // A going component's last hooks, each at most once: OnDeactivate, then OnDestroyed.
  static void EndHooks(Component& c);

  TimeState m_time;
  FramePhase m_phase = FramePhase::None;
  int m_frameRate = 30;
  bool m_vsync = true;
  bool m_quit = false;
  int m_exitCode = 0;
  int m_suppress = 0;
  Random m_random;

  std::unique_ptr<Scene> m_persistent;
  std::vector<std::unique_ptr<Scene>> m_scenes;
  Scene* m_active = nullptr;

  struct SystemEntry {
    size_t slot;
    std::shared_ptr<EngineSystem> system;
  };
  std::vector<SystemEntry> m_systems;  // in registration order
  std::vector<EngineSystem*> m_bySlot;  // indexed by detail::SystemSlot<T>()
  std::vector<EngineSystem*> m_systemOrder;  // sorted view, rebuilt when a system is added
  bool m_systemsChanged = false;

  // Updatable components by priority; each bucket in creation order.
  std::map<int, std::vector<std::shared_ptr<Component>>> m_buckets;
  // The same, one map per frame hook, holding only the components whose class overrides
  // it: most components have no per-frame work, and a call to an empty hook on each of
  // them every step is most of a quiet frame. Entries go with m_buckets' purge.
  std::map<int, std::vector<Component*>> m_hookBuckets[3];
  uint64_t m_nextSeq = 0;
  // Where the per-frame walk stands, so that a pause or resume during it keeps the walk
  // on the components it would have visited (null outside that walk).
  struct FrameSpan {
    std::vector<Component*>* bucket;
    size_t n;  // entries of the walk's snapshot, kept in step with pauses and resumes
  };
  struct FrameWalk {
    FrameSpan* spans;
    size_t count;
    size_t k;             // span being walked
    size_t next;          // its next entry to call
    uint64_t visitedSeq;   // creation sequence of span k's entry read last
  };
  FrameWalk* m_frameWalk = nullptr;
  void ShiftFrameWalk(const std::vector<Component*>* bucket, size_t pos, const Component* inserted);
  bool m_purgeBuckets = false;  // destroyed entries wait in buckets until this is set
  std::vector<std::shared_ptr<Component>> m_startQueue;

  struct TimedDestroy {
    Handle target;
    bool isNode;
    double due;
  };
  std::vector<TimedDestroy> m_timedDestroys;
  std::vector<Node*> m_destroyNodes;
  std::vector<std::shared_ptr<Component>> m_destroyComponents;

  struct TaskRecord {
    uint64_t id;
    Component* owner;
    Task task;
    bool dead = false;
  };
  std::unordered_map<uint64_t, std::unique_ptr<TaskRecord>> m_tasks;
  uint64_t m_nextTask = 0;
  struct Wait {
    uint64_t root;
    std::coroutine_handle<> h;
    detail::WaitKind kind;
    uint64_t frame;
    std::function<bool()> ready;
  };
  std::vector<Wait> m_waits;
  std::vector<Wait> m_endOfFrameWaits;
  int m_resumeDepth = 0;

  std::mutex m_postMutex;
  std::vector<std::function<void()>> m_posted;
  std::vector<OperationPtr> m_operations;
  std::vector<std::pair<bool, bool>> m_notices;  // (isBackground, value)

  std::function<void(const std::string&)> m_traceSink;
};

template <typename T>
T& Engine::System() {
  if (T* t = FindSystem<T>()) return *t;
  auto s = std::make_shared<T>();
  T* raw = s.get();
  const size_t slot = detail::SystemSlot<T>();
  if (m_bySlot.size() <= slot) m_bySlot.resize(slot + 1, nullptr);
  m_bySlot[slot] = raw;
  m_systems.push_back({slot, std::move(s)});
  m_systemsChanged = true;
  return *raw;
}

template <typename T>
T* Engine::FindSystem() const {
  const size_t slot = detail::SystemSlot<T>();
  return slot < m_bySlot.size() ? static_cast<T*>(m_bySlot[slot]) : nullptr;
}

// Destroy is deferred to the end of the frame; the object reads as null at once.
void Destroy(Node* n);
void Destroy(Component* c);
void Destroy(Node* n, float seconds);
void Destroy(Component* c, float seconds);

}  // namespace engine
