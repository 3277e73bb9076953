/*
 * Turns a saved path into a live node in two steps: the text is checked first, then the first
 * segment picks a root and the rest is looked up below it. Nothing is kept between calls.
 */
#include "field/interaction/scr_03_96_StagePath.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace fieldinteraction {

bool IsExactStagePath(std::string_view path) {
  size_t segments = 0;
  for (size_t at = 0;; ++segments) {
    const size_t cut = path.find('/', at);
    const std::string_view seg = path.substr(at, cut == std::string_view::npos ? std::string_view::npos : cut - at);
    if (seg.empty() || seg == "." || seg == "..") return false;
    if (cut == std::string_view::npos) break;
    at = cut + 1;
  }
  // Counts separators passed: "Root/Obj" ends with 1 and passes, "Root" ends with 0 and fails.
  return segments >= 1;
}

engine::Node* FindStageObject(const std::vector<engine::Node*>& roots, std::string_view path) {
  const size_t cut = path.find('/');
  // Returns before the check below, so a bare root name gives no warning.
  if (cut == std::string_view::npos) return nullptr;
  // The engine's lookup skips empty segments, so "Obj/" would be the root itself.
  if (!IsExactStagePath(path)) {
    engine::Log::Warning("stage record path \"{}\" names no single object; its record is skipped", path);
    return nullptr;
  }
  const std::string_view rootName = path.substr(0, cut);
  engine::Node* root = nullptr;
  for (engine::Node* r : roots) {
    // No break: a later root of the same name replaces an earlier one.
    if (r && !r->IsDestroyed() && r->Name() == rootName) root = r;
  }
  return root ? root->FindPath(path.substr(cut + 1)) : nullptr;
}

}  // namespace fieldinteraction
