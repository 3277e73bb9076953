#include "platform/ui/GroupAlpha.h"

#include <unordered_map>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/core/StructureVersion.h"

namespace engine::ui {
namespace {

// The groups on each asked node's chain, nearest first, kept while no tree changes:
// widgets ask every frame, and the chain itself only moves with the trees.
struct Chains {
  uint64_t version = ~uint64_t(0);
  std::unordered_map<const Node*, std::vector<GroupAlpha*>> byNode;
};

Chains& Cache() {
  static Chains c;
  return c;
}
ENGINE_STATICS_RESET([] { Cache() = {}; });

const std::vector<GroupAlpha*>& ChainOf(const Node* n) {
  Chains& c = Cache();
  if (c.version != StructureVersion()) {
    c.byNode.clear();
    c.version = StructureVersion();
  }
  auto [it, fresh] = c.byNode.try_emplace(n);
  if (fresh) {
    for (const Node* p = n; p; p = p->Parent()) {
      for (auto* g : p->GetAll<GroupAlpha>()) it->second.push_back(g);
    }
  }
  return it->second;
}

}  // namespace

GroupState GroupStateOf(const Node* n) {
  GroupState s;
  if (!n) return s;
  for (GroupAlpha* g : ChainOf(n)) {
    if (g->IsDestroyed() || !g->enabled()) continue;
    s.alpha *= g->Alpha();
    s.interactable = s.interactable && g->Interactable();
    s.blocksHits = s.blocksHits && g->BlocksHits();
  }
  return s;
}

}  // namespace engine::ui
