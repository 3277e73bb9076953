#pragma once
// Two lists of stage nodes an owner switches when its action succeeds: every node of the
// disable list off, then every node of the enable list on, each in list order, so a node
// in both lists ends on. Empty entries are passed over; an empty list switches nothing.
#include <vector>

#include "platform/core/Object.h"

namespace engine {
class Node;
}

class scr_03_95_SwitchObject {
 public:
  void ExecSwitchObject() const;

  std::vector<engine::Ref<engine::Node>> DisableObjectList;
  std::vector<engine::Ref<engine::Node>> EnableObjectList;
};
