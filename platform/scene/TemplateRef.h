#pragma once
// A field value naming a template for a later Spawn, as the editor stores one.
#include <string>

namespace engine {

struct TemplateRef {
  std::string name;  // empty: no template

  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

}  // namespace engine
