#include "platform/ui/GroupAlpha.h"

#include "platform/core/Node.h"

namespace engine::ui {

GroupState GroupStateOf(const Node* n) {
  GroupState s;
  for (; n; n = n->Parent()) {
    for (auto* g : n->GetAll<GroupAlpha>()) {
      if (!g->enabled()) continue;
      s.alpha *= g->Alpha();
      s.interactable = s.interactable && g->Interactable();
      s.blocksHits = s.blocksHits && g->BlocksHits();
    }
  }
  return s;
}

}  // namespace engine::ui
