/*
 * Spreads the drag guide's points evenly below its arrow by changing local heights alone.
 */
#include "minigames/Mg01Navi.h"

#include "platform/core/Node.h"

namespace {
void SetLocalHeight(engine::Node* n, float y) {
  if (!n) return;
  glm::vec3 p = n->LocalPosition();
  p.y = y;
  n->SetLocalPosition(p);
}
}  // namespace

void Mg01Navi::SetValue(float power) {
  const float h = kHeightPerPower * power;
  const float count = static_cast<float>(m_PointList.size());
  for (size_t i = 0; i < m_PointList.size(); ++i) {
    // Power 0.5 with four points puts them at 0, 0.25, 0.5 and 0.75.
    SetLocalHeight(m_PointList[i].Get(), h * static_cast<float>(i) / count);
  }
  SetLocalHeight(m_Arrow.Get(), h);
}
