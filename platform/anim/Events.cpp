/*
 * Routes an animation event to the functions registered under its name on a node. DispatchEvent
 * finds the node's receivers, Dispatch drops those whose owner is gone and runs the matches, and a
 * key without a match ends in a warning.
 */
#include "platform/anim/Events.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine::anim {

void EventReceivers::Add(std::string name, const Component* owner, Fn fn) {
  m_entries.push_back({std::move(name), Ref<Component>(owner), std::move(fn)});
}

void EventReceivers::RemoveOwner(const Component* owner) {
  std::erase_if(m_entries, [owner](const Entry& e) { return e.owner.Get() == owner; });
}

bool EventReceivers::Dispatch(const EventKey& key) {
  std::erase_if(m_entries, [](const Entry& e) { return !e.owner; });
  bool any = false;
  auto snapshot = m_entries;  // a receiver may register more
  for (auto& e : snapshot) {
    // The owner is tested again because a receiver called earlier in this loop may have destroyed
    // it.
    if (e.name != key.method || !e.owner) continue;
    any = true;
    Engine::Guard("animation event", [&] { e.fn(key); });
  }
  return any;
}

void DispatchEvent(Node* node, const EventKey& key, std::vector<std::string>* warned) {
  if (!node) return;
  auto* receivers = node->Get<EventReceivers>();
  if (receivers && receivers->Dispatch(key)) return;
  if (warned) {
    // A name already in the list stays silent; with a null list the warning is logged each time.
    if (std::find(warned->begin(), warned->end(), key.method) != warned->end()) return;
    warned->push_back(key.method);
  }
  Log::Warning("Animation event '{}' on '{}' has no receiver", key.method, node->Name());
}

}  // namespace engine::anim
