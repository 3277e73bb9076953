// Clone: copies a live subtree and points the copy's internal references at the copy.
//
// Components are copied by their copy constructors, one after another, so a component may
// hold a Ref to one that is copied after it. Every copy's handle is therefore reserved
// before anything is copied: nodes are made first (their handles are known), then one
// handle per source component is reserved, and while the components are copied the Ref
// remap hook maps each source handle to its copy's (reserved) handle. Each copy takes its
// reserved handle as it is constructed, so forward and backward references both resolve,
// and a reference to a component that could not be copied reads as null.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneInternal.h"
#include "platform/scene/Spawn.h"

namespace engine {
namespace {

uint64_t Key(Handle h) { return (uint64_t(h.gen) << 32) | h.slot; }

using HandleMap = std::unordered_map<uint64_t, Handle>;

Handle Remap(void* ctx, Handle h) {
  auto& map = *static_cast<HandleMap*>(ctx);
  auto it = map.find(Key(h));
  return it == map.end() ? h : it->second;
}

// Ends the remap and frees unused reservations however the copying ends.
class RemapScope {
 public:
  explicit RemapScope(HandleMap& map) { detail::SetRefRemap(&Remap, &map); }
  ~RemapScope() {
    detail::SetRefRemap(nullptr, nullptr);
    detail::SetNextHandle({});
  }
  RemapScope(const RemapScope&) = delete;
  RemapScope& operator=(const RemapScope&) = delete;
};

std::string TypeName(const Component& c) {
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && d ? d : typeid(c).name();
  std::free(d);
  return out;
}

// Pre-order, with each node's parent as an index into the list (-1 for the root).
void CollectPreOrder(Node* n, int parent, std::vector<std::pair<Node*, int>>& out) {
  int self = static_cast<int>(out.size());
  out.emplace_back(n, parent);
  for (size_t i = 0; i < n->ChildCount(); ++i) {
    Node* c = n->Child(i);
    if (!c->IsDestroyed()) CollectPreOrder(c, self, out);
  }
}

struct PendingCopy {
  Component* source;
  Node* target;
  Handle reserved;
};

}  // namespace

Node* Clone(Node* source, Node* parent) {
  if (!source || source->IsDestroyed()) {
    Log::Error("Clone: the source node is missing or destroyed");
    return nullptr;
  }
  if (parent && parent->IsDestroyed()) {
    Log::Error("Clone: the parent for a copy of '{}' is destroyed", source->Name());
    return nullptr;
  }
  Engine& e = Engine::Current();
  std::vector<std::pair<Node*, int>> src;
  CollectPreOrder(source, -1, src);  // a snapshot: the copy may go inside the source
  std::vector<Node*> dst(src.size(), nullptr);
  HandleMap map;
  map.reserve(src.size() * 3);
  {
    scene_detail::HookHold hold(e);
    for (size_t i = 0; i < src.size(); ++i) {
      auto [s, up] = src[i];
      Node* d;
      if (i == 0) {
        d = parent ? Node::Create(s->Name() + "(Clone)", parent)
                   : Node::CreateIn(e.ActiveScene(), s->Name() + "(Clone)");
      } else {
        d = Node::Create(s->Name(), dst[static_cast<size_t>(up)]);
      }
      dst[i] = d;
      d->SetTag(s->Tag());
      d->SetLayer(s->Layer());
      d->SetLocalPosition(s->LocalPosition());
      d->SetLocalRotation(s->LocalRotation());
      d->SetLocalScale(s->LocalScale());
      if (i == 0 && !parent) {
        d->SetPosition(s->Position());
        d->SetRotation(s->Rotation());
      }
      d->Activate(s->IsOwnActive());
      map[Key(s->GetHandle())] = d->GetHandle();
    }

    std::vector<PendingCopy> copies;
    copies.reserve(src.size() * 2);
    for (size_t i = 0; i < src.size(); ++i) {
      for (auto& c : src[i].first->Components()) {
        if (c->IsDestroyed()) continue;
        Handle h = detail::ReserveHandle();
        map[Key(c->GetHandle())] = h;
        copies.push_back({c.get(), dst[i], h});
      }
    }

    RemapScope remap(map);
    for (auto& pc : copies) {
      std::shared_ptr<Component> copy;
      detail::SetNextHandle(pc.reserved);
      Engine::Guard("component copy", [&] { copy = pc.source->CloneComponent(); });
      detail::SetNextHandle({});
      if (!copy) {
        detail::ReleaseReservedHandle(pc.reserved);
        Log::Error("Clone: component {} of '{}' cannot be copied; the copy goes without it", TypeName(*pc.source),
                   pc.target->Name());
        continue;
      }
      if (copy->GetHandle() != pc.reserved) {
        // Another engine object was constructed first; references to this copy read null.
        detail::ReleaseReservedHandle(pc.reserved);
        Log::Error("Clone: references to component {} of '{}' could not be remapped", TypeName(*pc.source),
                   pc.target->Name());
      }
      pc.target->AddComponent(std::move(copy));
    }
  }
  e.RunActivation(dst[0]);
  return dst[0];
}

}  // namespace engine
