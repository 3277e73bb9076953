#pragma once
// A stage object by its saved path "Root/child/...": the last scene root of that name,
// then the rest below it (first child of each name, inactive included). A path without
// "/" names no object: saved records never address a root itself.
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace fieldinteraction {

engine::Node* FindStageObject(const std::vector<engine::Node*>& roots, std::string_view path);

}  // namespace fieldinteraction
