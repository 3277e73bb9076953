#pragma once
// A stage object by its saved path "Root/child/...": the last scene root of that name,
// then the rest below it (first child of each name, inactive included). A path without
// "/" names no object: saved records never address a root itself. A path with an empty,
// "." or ".." segment (a leading, doubled or trailing "/") names none either, with one
// Warning.
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace fieldinteraction {

// Whether every "/"-separated segment is a plain name (at least two of them).
bool IsExactStagePath(std::string_view path);
engine::Node* FindStageObject(const std::vector<engine::Node*>& roots, std::string_view path);

}  // namespace fieldinteraction
