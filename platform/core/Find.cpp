/*
 * Finds nodes by name, path or tag, walking the current engine's scenes in one fixed order and
 * taking the first match or collecting all. Without a current engine the scene list is empty, so
 * the finds return null or an empty list.
 */
#include "platform/core/Find.h"

#include "platform/core/Text.h"

namespace engine {
namespace detail {

std::vector<Scene*> FindOrderScenes() {
  std::vector<Scene*> out;
  if (!Engine::HasCurrent()) return out;
  auto& e = Engine::Current();
  out.push_back(e.PersistentScene());
  for (Scene* s : e.Scenes()) out.push_back(s);
  return out;
}

bool VisitTree(Node* n, bool includeInactive, const std::function<bool(Node*)>& f) {
  // True means go on: a skipped node cuts off its whole subtree but not its siblings. False comes
  // from f alone and ends the walk at every level.
  if (n->IsDestroyed() || (!includeInactive && !n->IsActiveInTree())) return true;
  if (!f(n)) return false;
  for (size_t i = 0; i < n->ChildCount(); ++i) {
    if (!VisitTree(n->Child(i), includeInactive, f)) return false;
  }
  return true;
}

}  // namespace detail

Node* FindActiveByName(std::string_view nameOrPath) {
  bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (fromRoot) nameOrPath.remove_prefix(1);
  auto slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  Node* found = nullptr;
  auto test = [&](Node* n) {
    if (n->Name() != first) return;
    Node* t = rest.empty() ? n : n->FindPath(rest);
    // A node with the right name but no active target leaves found null, so the search goes on:
    // "a/b" passes over an "a" without a "b".
    if (t && t->IsActiveInTree()) found = t;
  };
  if (fromRoot) {
    for (Scene* s : detail::FindOrderScenes()) {
      for (Node* r : s->RootNodes()) {
        if (r->IsActiveInTree()) test(r);
        if (found) return found;
      }
    }
    return nullptr;
  }
  detail::VisitNodes(false, [&](Node* n) {
    test(n);
    return found == nullptr;
  });
  return found;
}

Node* FindByTag(std::string_view tag) {
  Node* found = nullptr;
  detail::VisitNodes(false, [&](Node* n) {
    if (n->CompareTag(tag)) found = n;
    return found == nullptr;
  });
  return found;
}

std::vector<Node*> FindAllByTag(std::string_view tag) {
  std::vector<Node*> out;
  detail::VisitNodes(false, [&](Node* n) {
    if (n->CompareTag(tag)) out.push_back(n);
    return true;
  });
  return out;
}

}  // namespace engine
