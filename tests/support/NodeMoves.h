#pragma once
// Ways a node comes to stand elsewhere between two reads of a world: moved itself, carried
// by its parent (`holder`), or put under a node standing there.
#include <functional>
#include <vector>

#include "platform/core/Node.h"

namespace wftest {

struct NodeMove {
  const char* what;
  std::function<void(engine::Node* node, engine::Node* holder)> move;
};

inline std::vector<NodeMove> MovesTo(engine::Vec3 to) {
  return {
      {"moved itself", [to](engine::Node* n, engine::Node*) { n->SetPosition(to); }},
      {"carried by its parent", [to](engine::Node*, engine::Node* h) { h->SetPosition(to); }},
      {"put under a node standing there",
       [to](engine::Node* n, engine::Node* h) {
         engine::Node* there = engine::Node::Create("there", h);
         there->SetPosition(to);
         n->Reparent(there, false);
       }},
  };
}

}  // namespace wftest
