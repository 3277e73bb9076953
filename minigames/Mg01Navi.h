#pragma once
// The frog jump's drag guide: a dotted line of points and an arrow whose height shows the
// jump power. Reused by the cannon shot.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}

class Mg01Navi : public engine::Component {
 public:
  static constexpr float kHeightPerPower = 2.0f;

  engine::Ref<engine::Node> m_Arrow;
  std::vector<engine::Ref<engine::Node>> m_PointList;

  // h = 2 x power: point i at local height h x i / (number of points), the arrow at h.
  void SetValue(float power);
};
