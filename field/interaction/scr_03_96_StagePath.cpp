#include "field/interaction/scr_03_96_StagePath.h"

#include "platform/core/Node.h"

namespace fieldinteraction {

engine::Node* FindStageObject(const std::vector<engine::Node*>& roots, std::string_view path) {
  const size_t cut = path.find('/');
  if (cut == std::string_view::npos) return nullptr;
  const std::string_view rootName = path.substr(0, cut);
  engine::Node* root = nullptr;
  for (engine::Node* r : roots) {
    if (r && !r->IsDestroyed() && r->Name() == rootName) root = r;
  }
  return root ? root->FindPath(path.substr(cut + 1)) : nullptr;
}

}  // namespace fieldinteraction
