// Engine::Step and its phases, in the order they run.
#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace engine {

void Engine::Step(float dt) {
  for (const auto& info : kFramePhases) {
    m_phase = info.phase;
    RunPhase(info.phase, dt);
  }
  m_phase = FramePhase::None;
}

void Engine::RunPhase(FramePhase p, float dt) {
  switch (p) {
    case FramePhase::None: break;
    case FramePhase::Clock: PhaseClock(dt); break;
    case FramePhase::PlatformEvents: PhasePlatform(); break;
    case FramePhase::Deliveries: PhaseDeliveries(); break;
    case FramePhase::Start:
    case FramePhase::StartAfterFixed: PhaseStart(); break;
    case FramePhase::FixedSteps: PhaseFixed(); break;
    case FramePhase::UiDispatch: ForEachSystem("ui", [](EngineSystem& s) { s.UiDispatch(); }); break;
    case FramePhase::Frame:
      WalkFrameHooks([](Component& c) { Guard("OnFrame", [&] { c.OnFrame(); }); });
      break;
    case FramePhase::Tasks: PhaseTasks(); break;
    case FramePhase::Animation:
      ForEachSystem("animate", [this](EngineSystem& s) { s.Animate(m_time.delta, m_time.unscaledDelta); });
      break;
    case FramePhase::AfterFrame:
      ForEachWithHook(Component::kHookAfterFrame, [](Component& c) { Guard("OnAfterFrame", [&] { c.OnAfterFrame(); }); });
      break;
    case FramePhase::Audio:
      ForEachSystem("audio", [this](EngineSystem& s) { s.AudioUpdate(m_time.unscaledDelta); });
      break;
    case FramePhase::Render: ForEachSystem("render", [](EngineSystem& s) { s.Render(); }); break;
    case FramePhase::AfterRender: ForEachSystem("after render", [](EngineSystem& s) { s.AfterRender(); }); break;
    case FramePhase::EndOfFrame: PhaseEndOfFrame(); break;
    case FramePhase::Destruction: PhaseDestroy(); break;
    case FramePhase::FrameEnd: ForEachSystem("frame end", [](EngineSystem& s) { s.FrameEnd(); }); break;
  }
}

// Over a copy of the sorted systems: a system's hook may add another. The copy sits on
// the stack while the systems fit, as they do: this runs some twenty times a frame.
template <typename F>
void Engine::ForEachSystem(const char* what, F&& f) {
  // This refers to m_systemOrder itself, which a nested call clears and refills after a system was
  // added. A system added on the way is first called by the next ForEachSystem.
  const std::vector<EngineSystem*>& sorted = SystemsSnapshot();
  EngineSystem* small[48];
  std::vector<EngineSystem*> more;
  EngineSystem** systems = small;
  if (sorted.size() > std::size(small)) {
    more = sorted;
    systems = more.data();
  } else {
    std::copy(sorted.begin(), sorted.end(), small);
  }
  const size_t n = sorted.size();
  for (size_t i = 0; i < n; ++i) Guard(what, [&] { f(*systems[i]); });
}

const std::vector<EngineSystem*>& Engine::SystemsSnapshot() {
  // The size check also catches a change in the number of systems that left the flag unset. The
  // stable sort keeps systems of equal SystemOrder in the order m_systems holds them.
  if (m_systemsChanged || m_systemOrder.size() != m_systems.size()) {
    m_systemOrder.clear();
    for (auto& e : m_systems) m_systemOrder.push_back(e.system.get());
    std::stable_sort(m_systemOrder.begin(), m_systemOrder.end(),
                     [](auto* a, auto* b) { return a->SystemOrder() < b->SystemOrder(); });
    m_systemsChanged = false;
  }
  return m_systemOrder;
}

void Engine::PhaseClock(float dt) {
  // Written as a negation so that NaN, for which the comparison is false, becomes 0 along with
  // negative times.
  if (!(dt >= 0.0f)) dt = 0.0f;
  dt = std::min(dt, kMaxFrameTime);
  m_time.frame += 1;
  m_time.unscaledDelta = dt;
  m_time.delta = dt * m_time.scale;
  m_time.elapsed += m_time.delta;
  m_time.unscaledElapsed += dt;
  m_time.realSeconds += dt;
}

void Engine::PhasePlatform() {
  ForEachSystem("platform events", [](EngineSystem& s) { s.PlatformEvents(); });
  std::vector<std::pair<bool, bool>> notices;
  {
    std::lock_guard lock(m_postMutex);
    // Swapped out so the lock is free while the hooks run; a notice that arrives meanwhile waits
    // for the next frame.
    notices.swap(m_notices);
  }
  for (auto [background, value] : notices) {
    bool v = value;
    if (background) {
      ForEachUpdatable([v](Component& c) { Guard("OnAppBackground", [&] { c.OnAppBackground(v); }); }, false);
    } else {
      ForEachUpdatable([v](Component& c) { Guard("OnFocusChanged", [&] { c.OnFocusChanged(v); }); }, false);
    }
  }
}

void Engine::PhaseDeliveries() {
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(m_postMutex);
    posted.swap(m_posted);
  }
  for (auto& fn : posted) Guard("posted callback", fn);
  ForEachSystem("between frames", [](EngineSystem& s) { s.BetweenFrames(); });
  // Operations started during this phase advance from the next frame on.
  auto ops = m_operations;
  for (auto& op : ops) {
    if (op->done) continue;
    bool complete = false;
    Guard("operation", [&] { complete = op->Advance(); });
    if (complete) Guard("operation finished", [&] { op->Complete(); });
  }
  std::erase_if(m_operations, [](const OperationPtr& op) { return op->done; });
}

void Engine::PhaseStart() {
  auto queue = std::move(m_startQueue);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly. Components queued
  // by an OnStart wait here for the next start pass, which can be the one after this frame's fixed
  // steps.
  m_startQueue.clear();
  for (auto& c : queue) {
    c->m_startQueued = false;
    if (c->m_destroyed || c->m_started) continue;
    if (!c->m_hookEnabled) continue;  // disabled before its start: queued again when enabled
    c->m_started = true;
    Guard("OnStart", [&] { c->OnStart(); });
  }
}

// Turns the scaled frame time into whole steps and carries the remainder over in integer
// microseconds, which add up without rounding drift. With a delta of 0.03 and nothing carried,
// 30000 gives one step and leaves 10000; the next such frame has 40000 and, if the cap allows,
// runs two.
void Engine::PhaseFixed() {
  if (m_time.scale > 0.0f) {
    m_time.fixedAccumUs += static_cast<int64_t>(std::llround(static_cast<double>(m_time.delta) * 1e6));
  }
  const int64_t stepUs = 20000;
  const int64_t maxUs = static_cast<int64_t>(std::llround(double(kMaxFrameTime) * 1e6));
  // PhaseClock clamps before it scales, so a scale above 1 can push delta past kMaxFrameTime. The
  // surplus is dropped here, which bounds the number of steps in one frame.
  m_time.fixedAccumUs = std::min(m_time.fixedAccumUs, maxUs);
  float frameDelta = m_time.delta;
  while (m_time.fixedAccumUs >= stepUs) {
    // Each step takes stepUs off the account while hooks and physics are told kFixedStep, so the
    // two must stay the same length.
    m_time.fixedAccumUs -= stepUs;
    m_time.inFixedStep = true;
    m_time.delta = kFixedStep;
    ForEachWithHook(Component::kHookFixedStep, [](Component& c) { Guard("OnFixedStep", [&] { c.OnFixedStep(); }); });
    ForEachSystem("physics", [](EngineSystem& s) { s.PhysicsStep(kFixedStep); });
    ForEachSystem("physics callbacks", [](EngineSystem& s) { s.PhysicsCallbacks(); });
    m_time.inFixedStep = false;
    m_time.delta = frameDelta;
  }
}

namespace {
Component* Raw(const std::shared_ptr<Component>& c) { return c.get(); }
Component* Raw(Component* c) { return c; }
}  // namespace

template <typename Buckets, typename F>
void Engine::WalkBuckets(Buckets& buckets, F&& f, bool startedOnly) {
  // Snapshot of bucket sizes: components created during the phase wait for the next one.
  using Bucket = typename Buckets::mapped_type;
  std::pair<Bucket*, size_t> small[8];
  std::vector<std::pair<Bucket*, size_t>> more;
  std::pair<Bucket*, size_t>* spans = small;
  if (buckets.size() > std::size(small)) {
    more.resize(buckets.size());
    spans = more.data();
  }
  size_t count = 0;
  // Bucket pointers are kept across the hooks, so the map must not move its buckets when a hook
  // adds a new priority.
  for (auto& [prio, bucket] : buckets) spans[count++] = {&bucket, bucket.size()};
  for (size_t k = 0; k < count; ++k) {
    auto [bucket, n] = spans[k];
    for (size_t i = 0; i < n; ++i) {
      // Indexed anew each time: a component added by a hook may reallocate the bucket's vector.
      Component* c = Raw((*bucket)[i]);
      if (c->m_destroyed || !c->m_hookEnabled || (startedOnly && !c->m_started)) continue;
      // Buckets only shrink in the destruction phase, so c stays alive through f.
      f(*c);
    }
  }
}

// As WalkBuckets over the per-frame hooks, with the walk's place kept in the engine:
// a component paused or resumed on the way moves the entries behind it.
template <typename F>
void Engine::WalkFrameHooks(F&& f) {
  auto& buckets = m_hookBuckets[1];
  FrameSpan small[8];
  std::vector<FrameSpan> more;
  FrameSpan* spans = small;
  if (buckets.size() > std::size(small)) {
    more.resize(buckets.size());
    spans = more.data();
  }
  size_t count = 0;
  for (auto& [prio, bucket] : buckets) spans[count++] = {&bucket, bucket.size()};
  // The walk lives on the stack and is published through m_frameWalk, where ShiftFrameWalk
  // corrects next and the span sizes when a hook pauses or resumes a component. The previous
  // pointer is put back at the end.
  FrameWalk walk{spans, count, 0, 0, 0};
  FrameWalk* outer = m_frameWalk;
  m_frameWalk = &walk;
  for (walk.k = 0; walk.k < count; ++walk.k) {
    const FrameSpan& span = spans[walk.k];
    // 0 lies below the sequence of every component that can be paused, so one resumed in this
    // bucket before the first read counts as still ahead.
    walk.visitedSeq = 0;
    for (walk.next = 0; walk.next < span.n;) {
      // next moves on before the hook runs. With A, B, C in the bucket, B's hook runs at next 2;
      // if B pauses itself, the entries close up, next drops to 1 and the size to 2, and C is
      // still read.
      Component* c = (*span.bucket)[walk.next++];
      walk.visitedSeq = c->m_seq;
      if (c->m_destroyed || !c->m_hookEnabled || !c->m_started) continue;
      f(*c);
    }
  }
  m_frameWalk = outer;
}

template <typename F>
void Engine::ForEachUpdatable(F&& f, bool startedOnly) {
  WalkBuckets(m_buckets, f, startedOnly);
}

template <typename F>
void Engine::ForEachWithHook(uint8_t hook, F&& f) {
  // The frame hook's list has index 1 and is walked by WalkFrameHooks, since the plain walk used
  // here does not follow pauses.
  const int i = hook == Component::kHookFixedStep ? 0 : hook == Component::kHookFrame ? 1 : 2;
  WalkBuckets(m_hookBuckets[i], f, true);
}

size_t Engine::LiveComponentCount() const {
  size_t n = 0;
  // Destroyed components still count until PhaseDestroy purges the buckets.
  for (auto& [p, b] : m_buckets) n += b.size();
  return n;
}

// --- tasks ---

uint64_t Engine::StartTask(Component* owner, Task task) {
  if (!task.Valid() || task.Done()) return 0;
  uint64_t id = ++m_nextTask;
  auto rec = std::make_unique<TaskRecord>();
  rec->id = id;
  rec->owner = owner;
  rec->task = std::move(task);
  auto h = rec->task.Release();
  // The root id goes into the promise before the first resume, because Suspend copies it from
  // there into each wait. The record must be in m_tasks by then too, as ResumeEntry resumes only
  // ids it finds.
  h.promise().root = id;
  rec->task = Task(h);
  m_tasks.emplace(id, std::move(rec));
  ResumeEntry(id, h);
  // 0 for a task that ended in its first segment (its record is gone or going).
  auto it = m_tasks.find(id);
  return it != m_tasks.end() && !it->second->dead && !it->second->task.Done() ? id : 0;
}

void Engine::KillTask(uint64_t id) {
  auto it = m_tasks.find(id);
  if (it == m_tasks.end()) return;
  it->second->dead = true;
  // While a coroutine is being resumed the task is only marked, since it may be the one running
  // and a running frame must not be destroyed. The outermost ResumeEntry then flushes it.
  if (m_resumeDepth == 0) FlushDeadTasks();
}

void Engine::FlushDeadTasks() {
  for (auto it = m_tasks.begin(); it != m_tasks.end();) {
    if (it->second->dead || it->second->task.Done()) {
      auto rec = std::move(it->second);
      it = m_tasks.erase(it);
      rec.reset();  // destroys the coroutine frames, nested ones included
    } else {
      ++it;
    }
  }
}

void Engine::Suspend(Task::Handle h, detail::WaitKind kind, std::function<bool()> ready) {
  Wait w{h.promise().root, h, kind, m_time.frame, std::move(ready)};
  if (kind == detail::WaitKind::EndOfFrame) {
    m_endOfFrameWaits.push_back(std::move(w));
  } else {
    m_waits.push_back(std::move(w));
  }
}

void Engine::ResumeEntry(uint64_t root, std::coroutine_handle<> h) {
  auto it = m_tasks.find(root);
  // This check has to precede the resume: once a task is flushed, handles left in old waits point
  // to destroyed frames.
  if (it == m_tasks.end() || it->second->dead) return;
  ++m_resumeDepth;
  h.resume();  // exceptions are caught by the promise and logged
  --m_resumeDepth;
  if (m_resumeDepth == 0) FlushDeadTasks();
}

size_t Engine::PendingTaskCount() const { return m_tasks.size(); }

void Engine::PhaseTasks() {
  auto waits = std::move(m_waits);
  m_waits.clear();
  std::vector<Wait> keep;
  for (auto& w : waits) {
    auto it = m_tasks.find(w.root);
    if (it == m_tasks.end() || it->second->dead) continue;
    bool ready = true;
    if (w.kind == detail::WaitKind::NextFrame) {
      // A wait made in frame 7 is not ready in the Tasks phase of frame 7, even if made earlier in
      // that frame; it resumes in frame 8.
      ready = w.frame < m_time.frame;
    } else if (w.ready) {
      Guard("task wait", [&] { ready = w.ready(); });
    }
    if (!ready) {
      keep.push_back(std::move(w));
      continue;
    }
    ResumeEntry(w.root, w.h);
  }
  // Waits that stay come before those made while resuming: suspension order.
  for (auto& w : m_waits) keep.push_back(std::move(w));
  m_waits = std::move(keep);
}

void Engine::PhaseEndOfFrame() {
  auto waits = std::move(m_endOfFrameWaits);
  // A task that waits for the end of the frame again while resumed below goes into this emptied
  // list, so it gets one turn per frame.
  m_endOfFrameWaits.clear();
  for (auto& w : waits) ResumeEntry(w.root, w.h);
}

// --- deferred destruction ---

void Engine::PhaseDestroy() {
  for (auto it = m_timedDestroys.begin(); it != m_timedDestroys.end();) {
    // Elapsed time is scaled, so timed destroys stand still while the time scale is 0.
    if (it->due <= m_time.elapsed) {
      Object* o = detail::Resolve(it->target);
      bool isNode = it->isNode;
      it = m_timedDestroys.erase(it);
      if (isNode) {
        Destroy(static_cast<Node*>(o));
      } else {
        Destroy(static_cast<Component*>(o));
      }
    } else {
      ++it;
    }
  }
  // Destroys that hooks queue on the way are served in further passes, up to a bound:
  // hooks that keep destroying more must not hold the frame for good.
  bool any = m_purgeBuckets;
  for (int pass = 0; !m_destroyNodes.empty(); ++pass) {
    if (pass == kMaxDestroyPasses) {
      Log::Warning("destruction hooks still queue destroys after {} passes; {} wait for the next frame",
                   kMaxDestroyPasses, m_destroyNodes.size());
      break;
    }
    any = true;
    auto nodes = std::move(m_destroyNodes);
    auto comps = std::move(m_destroyComponents);
    m_destroyNodes.clear();
    m_destroyComponents.clear();
    size_t compIndex = 0;
    for (Node* n : nodes) {
      // m_destroyNodes keeps the order of both kinds: a null entry stands for the next of
      // m_destroyComponents. Nodes {A, null, B} with components {c} end A's subtree, then c, then
      // B.
      if (n) {
        DestroySubtreeNow(n);
        continue;
      }
      auto c = comps[compIndex++];
      // Comes before the removal, so OnDeactivate and OnDestroyed run while the component still
      // has its node.
      EndHooks(*c);
      if (Node* owner = c->m_node) {
        owner->RemoveComponent(c.get());
      } else {
        c->Detach();
      }
    }
  }
  if (any) {
    // The hook maps first: their entries are kept alive by m_buckets.
    for (auto& hookBuckets : m_hookBuckets) {
      for (auto& [p, bucket] : hookBuckets) std::erase_if(bucket, [](const Component* c) { return c->m_destroyed; });
    }
    for (auto& [p, bucket] : m_buckets) {
      std::erase_if(bucket, [](const std::shared_ptr<Component>& c) { return c->m_destroyed; });
    }
    m_purgeBuckets = false;
  }
  FlushDeadTasks();
}

// Each flag is cleared before its hook, so a second call, even from within the hook, does not run
// it again. A created component that is not enabled gets OnDestroyed alone.
void Engine::EndHooks(Component& c) {
  if (c.m_hookEnabled) {
    c.m_hookEnabled = false;
    Guard("OnDeactivate", [&] { c.OnDeactivate(); });
  }
  if (c.m_created) {
    c.m_created = false;
    Guard("OnDestroyed", [&] { c.OnDestroyed(); });
  }
}

}  // namespace engine
