#pragma once
// The plaza's pieces find one another inside their own scene, so a piece of another
// loaded sub-stage is never taken for theirs.
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace stage06 {

// The first T in the scene of `from`, root by root, inactive nodes included.
template <typename T>
T* FirstInScene(const engine::Node* from) {
  engine::Scene* s = from ? from->GetScene() : nullptr;
  if (!s) return nullptr;
  for (engine::Node* root : s->RootNodes())
    if (T* t = root->FindInSubtree<T>(true)) return t;
  return nullptr;
}

// Every T in the scene of `from`, in the same order.
template <typename T>
std::vector<T*> AllInScene(const engine::Node* from) {
  std::vector<T*> out;
  engine::Scene* s = from ? from->GetScene() : nullptr;
  if (!s) return out;
  for (engine::Node* root : s->RootNodes())
    for (T* t : root->FindAllInSubtree<T>(true)) out.push_back(t);
  return out;
}

}  // namespace stage06
