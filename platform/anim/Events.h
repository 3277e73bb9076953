#pragma once
// Animation-event receivers: a component registers its methods under the names clips
// call, on its own node:  anim::OnEvent(this, "OnFootStep", &Hero::OnFootStep);
// Methods take nothing, the key's text, its number, its integer or the whole key.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace engine::anim {

class EventReceivers : public Component {
 public:
  EventReceivers() = default;
  // A copy starts empty: the copied components register their own methods.
  EventReceivers(const EventReceivers& o) : Component(o) {}
  EventReceivers& operator=(const EventReceivers&) = delete;

  using Fn = std::function<void(const EventKey&)>;
  void Add(std::string name, const Component* owner, Fn fn);
  void RemoveOwner(const Component* owner);
  // Calls every live receiver of the key's method; false when there is none.
  bool Dispatch(const EventKey& key);

 private:
  struct Entry {
    std::string name;
    Ref<Component> owner;
    Fn fn;
  };
  std::vector<Entry> m_entries;
};

// Calls the receivers of the key on the node; without one, warns once per warnings set.
void DispatchEvent(Node* node, const EventKey& key, std::vector<std::string>* warned);

template <typename T, typename M>
void OnEvent(T* self, std::string name, M method) {
  Node* n = self ? self->node() : nullptr;
  if (!n) return;
  auto* receivers = n->Get<EventReceivers>();
  if (!receivers) receivers = n->Add<EventReceivers>().Get();
  receivers->Add(std::move(name), self, [self, method](const EventKey& k) {
    if constexpr (std::is_invocable_v<M, T*>) {
      (self->*method)();
    } else if constexpr (std::is_invocable_v<M, T*, const EventKey&>) {
      (self->*method)(k);
    } else if constexpr (std::is_invocable_v<M, T*, const std::string&>) {
      (self->*method)(k.text);
    } else if constexpr (std::is_invocable_v<M, T*, int> && !std::is_invocable_v<M, T*, float>) {
      (self->*method)(k.integer);
    } else {
      (self->*method)(k.number);
    }
  });
}

}  // namespace engine::anim
