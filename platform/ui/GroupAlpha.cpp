#include "platform/ui/GroupAlpha.h"

#include <unordered_map>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/ui/KeptStamp.h"

namespace engine::ui {
namespace {

// The groups on each asked node's chain, nearest first, kept with the stamp of the walk
// up from it: widgets ask every frame, and a chain only moves with a change of that node
// or an ancestor, not with changes in other trees.
struct Chain {
  KeptStamp up;
  std::vector<GroupAlpha*> groups;
};

// Entries of nodes gone are never read (a node made where one was has a newer stamp);
// past this many they are all dropped at once.
constexpr size_t kMaxChains = 4096;

std::unordered_map<const Node*, Chain>& Cache() {
  static std::unordered_map<const Node*, Chain> c;
  return c;
}
ENGINE_STATICS_RESET([] { Cache() = {}; });

const std::vector<GroupAlpha*>& ChainOf(const Node* n) {
  auto& cache = Cache();
  auto [it, fresh] = cache.try_emplace(n);
  if (fresh && cache.size() > kMaxChains) {
    cache.clear();
    it = cache.try_emplace(n).first;
  }
  Chain& c = it->second;
  if (!c.up.Holds([n] { return n->UpStructureVersion(); })) {
    c.groups.clear();
    for (const Node* p = n; p; p = p->Parent()) {
      for (auto* g : p->GetAll<GroupAlpha>()) c.groups.push_back(g);
    }
  }
  return c.groups;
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
