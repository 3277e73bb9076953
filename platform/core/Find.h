#pragma once
// Global finds over loaded scenes: the persistent scene first, then load order, each in
// pre-order, components in order. Inactive nodes are skipped unless asked for.
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace engine {

namespace detail {
// Visits nodes in global find order; f returns false to stop.
template <typename F>
void VisitNodes(bool includeInactive, F&& f);
bool VisitTree(Node* n, bool includeInactive, const std::function<bool(Node*)>& f);
std::vector<Scene*> FindOrderScenes();
}  // namespace detail

template <typename T>
T* FindFirst(bool includeInactive = false) {
  T* found = nullptr;
  detail::VisitNodes(includeInactive, [&](Node* n) {
    found = n->Get<T>();
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> out;
  detail::VisitNodes(includeInactive, [&](Node* n) {
    for (T* t : n->GetAll<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <typename T>
bool Exists() {
  return FindFirst<T>() != nullptr;
}

// Active nodes only. "a/b" finds an active "a" (any depth) with an active child path
// "b"; a leading "/" starts at scene roots.
Node* FindActiveByName(std::string_view nameOrPath);
Node* FindByTag(std::string_view tag);
std::vector<Node*> FindAllByTag(std::string_view tag);

template <typename F>
void detail::VisitNodes(bool includeInactive, F&& f) {
  std::function<bool(Node*)> fn = f;
  for (Scene* s : FindOrderScenes()) {
    for (Node* root : s->RootNodes()) {
      if (!VisitTree(root, includeInactive, fn)) return;
    }
  }
}

}  // namespace engine
