/*
 * Answers on-mesh, path and nearest-point questions by fetching meshes from CurrentNav() and
 * passing them the node's position and the agent's sizes.
 */
#include "platform/nav/Agent.h"

#include "platform/core/Node.h"
#include "platform/nav/NavSystem.h"

namespace engine::nav {

NavMesh* Agent::Mesh() const {
  if (!node() || !IsEnabledInTree()) return nullptr;
  return CurrentNav().MeshAt(node()->Position(), m_radius, m_height);
}

bool Agent::IsOnMesh() const {
  NavMesh* m = Mesh();
  return m && m->IsOnMesh(node()->Position(), m_radius, m_height);
}

NavPath Agent::PlanPath(Vec3 target) const {
  NavMesh* m = Mesh();
  // This test and the PlanPath call below use the same position and extents, so NearestStart
  // searches once and serves the second from its kept result.
  if (!m || !m->IsOnMesh(node()->Position(), m_radius, m_height)) return {};
  return m->PlanPath(node()->Position(), target, Vec3(m_radius, m_height, m_radius), m_queryExtents);
}

std::optional<Vec3> Agent::Nearest(Vec3 point, float maxDistance) const {
  std::optional<Vec3> best;
  float bestDistance = 0.0f;
  // Any active mesh may hold the nearest point, not only the one under the agent.
  for (NavMesh* m : CurrentNav().ActiveMeshes()) {
    auto p = m->Nearest(point, maxDistance);
    if (!p) continue;
    const float d = Distance(*p, point);
    if (!best || d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace engine::nav
