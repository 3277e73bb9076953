/*
 * Keeps a component's flags and its list of task ids, and tells the engine and the node when they
 * change. Destruction comes in two steps: Kill makes the component read as destroyed and ends its
 * tasks, and Detach later cuts it from its node.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StructureVersion.h"
#include "platform/core/Task.h"

namespace engine {

// Node, tasks and the created, started and paused flags are not copied, so a copy goes through its
// own creation and start.
Component::Component(const Component& o)
    : Object(o), m_cloner(o.m_cloner), m_enabled(o.m_enabled), m_frameHooks(o.m_frameHooks) {}

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  if (m_enabled == on) return;
  m_enabled = on;
  engine::NoteActivityChange();
  if (m_node) m_node->NoteOwnStructureChange();
  // With hooks suppressed only the flag changes; a later RunActivation compares it with the hooks
  // delivered and catches up.
  if (m_node && !m_destroyed && Engine::HasCurrent() && !Engine::Current().HooksSuppressed()) {
    Engine::Current().RunActivation(m_node);
  }
}

void Component::StartTask(Task task) {
  if (m_destroyed || !m_node || !m_node->IsActiveInTree()) {
    Log::Error("a task cannot start on an inactive or destroyed object");
    return;
  }
  const uint64_t id = Engine::Current().StartTask(this, std::move(task));
  if (id == 0) return;  // it ran to its end already: nothing to stop later
  if (!m_tasks) m_tasks = std::make_unique<std::vector<uint64_t>>();
  m_tasks->push_back(id);
}

void Component::StopAllTasks() {
  if (!m_tasks || m_tasks->empty()) return;
  auto ids = std::move(*m_tasks);
  m_tasks->clear();
  if (!Engine::HasCurrent()) return;
  for (uint64_t id : ids) Engine::Current().KillTask(id);
}

void Component::PauseFrameHook() {
  if (!m_framePaused && Engine::HasCurrent()) Engine::Current().PauseFrameHook(this);
}

void Component::ResumeFrameHook() {
  if (m_framePaused && Engine::HasCurrent()) Engine::Current().ResumeFrameHook(this);
}

std::shared_ptr<Component> Component::CloneComponent() const { return m_cloner ? m_cloner(*this) : nullptr; }

void Component::Kill() {
  // m_node stays set, so the last hooks can still reach the node.
  m_destroyed = true;
  engine::NoteStructureChange();  // gone from every query at once, cached ones too
  if (m_node) m_node->NoteOwnStructureChange();
  StopAllTasks();
  Invalidate();
}

void Component::Detach() {
  m_node = nullptr;
  m_destroyed = true;
  Invalidate();
}

}  // namespace engine
