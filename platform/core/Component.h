#pragma once
// Components: behaviour attached to a node, called by the engine's frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Node;
class Task;
class Engine;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o);
  Component& operator=(const Component&) { return *this; }
  ~Component() override;

  // The owning node; null once the component is destroyed and its hooks have run.
  Node* node() const { return m_node; }

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool on);
  // Enabled and on a node that is active in the hierarchy.
  bool IsEnabledInTree() const;
  bool IsDestroyed() const { return m_destroyed; }
  bool HasStarted() const { return m_started; }

  template <typename T>
  T* Get() const;

  // Runs the task's first segment at once; the task belongs to this component and ends
  // when the component is destroyed or its node becomes inactive.
  void StartTask(Task task);
  void StopAllTasks();

  // Copy used by Clone: a copy of the dynamic type made by its copy constructor.
  std::shared_ptr<Component> CloneComponent() const;

  using Cloner = std::shared_ptr<Component> (*)(const Component&);
  void SetCloner(Cloner c) { m_cloner = c; }  // set by Node::Add for Clone

  // Which of the fixed-step, per-frame and after-update hooks the class overrides; set by
  // Node::Add, copied by Clone. All three unless known otherwise.
  static constexpr uint8_t kHookFixedStep = 1, kHookFrame = 2, kHookAfterFrame = 4, kHookAll = 7;
  uint8_t FrameHooks() const { return m_frameHooks; }
  void SetFrameHooks(uint8_t hooks) { m_frameHooks = hooks; }

  // For a component whose per-frame hook has nothing to do until some call of its own
  // gives it work: paused, the engine does not call it and does not walk past it; resumed,
  // it takes its old place among the per-frame calls, this frame if that place is still
  // ahead. A copy made by Clone starts unpaused.
  void PauseFrameHook();
  void ResumeFrameHook();
  bool FrameHookPaused() const { return m_framePaused; }

  // Lower runs first among fixed-step, per-frame and after-update calls (inherited).
  virtual int ExecutionPriority() const { return 0; }

  // Hooks. The engine calls them; game code overrides what it needs.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnDeactivate() {}
  virtual void OnDestroyed() {}
  virtual void OnAppBackground(bool /*paused*/) {}
  virtual void OnFocusChanged(bool /*focused*/) {}

 private:
  friend class Node;
  friend class Engine;
  void Detach();
  void Kill();  // reads as destroyed from now on; hooks follow at the end of the frame

  Node* m_node = nullptr;
  Cloner m_cloner = nullptr;
  uint64_t m_seq = 0;          // creation sequence (order of creation hooks)
  // Ids of the tasks still running, out of line: most components start none, and the
  // frame walks every component (a smaller one leaves its flags and a subclass's first
  // small members in the same block).
  std::unique_ptr<std::vector<uint64_t>> m_tasks;
  int m_priority = 0;
  bool m_enabled = true;
  bool m_created = false;      // creation hook ran
  bool m_hookEnabled = false;  // enable hook delivered, disable not yet
  bool m_started = false;
  bool m_startQueued = false;
  bool m_destroyed = false;
  bool m_framePaused = false;  // out of the per-frame walk (PauseFrameHook)
  uint8_t m_frameHooks = kHookAll;
};

}  // namespace engine

#include "platform/core/Node.h"

namespace engine {
template <typename T>
T* Component::Get() const {
  return m_node ? m_node->template Get<T>() : nullptr;
}
// Inline: systems ask it of every object they walk, every frame.
inline bool Component::IsEnabledInTree() const {
  return m_enabled && !m_destroyed && m_node && m_node->IsActiveInTree();
}
}  // namespace engine
