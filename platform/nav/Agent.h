#pragma once
// A navigation agent: answers whether its node stands on the mesh, samples points and
// plans paths. It never moves its node; the owner drives it along the corners.
#include <optional>

#include "platform/core/Component.h"
#include "platform/nav/NavMesh.h"

namespace engine::nav {

class Agent final : public Component {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float r) { m_radius = r; }
  float Height() const { return m_height; }
  void SetHeight(float h) { m_height = h; }
  // Half sizes of the box a path target is mapped onto the mesh within.
  Vec3 QueryExtents() const { return m_queryExtents; }
  void SetQueryExtents(Vec3 e) { m_queryExtents = e; }

  // Enabled, and a polygon lies within Radius horizontally and Height vertically.
  bool IsOnMesh() const;
  // From the node's position; None (no corners) when not on the mesh or the target
  // cannot be mapped within QueryExtents.
  NavPath PlanPath(Vec3 target) const;
  std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;

 private:
  NavMesh* Mesh() const;

  float m_radius = 0.5f;
  float m_height = 2.0f;
  Vec3 m_queryExtents{2.0f, 4.0f, 2.0f};
};

}  // namespace engine::nav
