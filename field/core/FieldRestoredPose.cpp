#include "field/core/FieldRestoredPose.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/NavMesh.h"

namespace fieldcore {
namespace {
// No stage reaches this far from its origin.
constexpr float kPoseBound = 1000.0f;

// How far the build keeps the mesh from the walkable edges and above the ground: the
// agent's radius in whole cells, one boundary cell more, and a cell's height.
float ShrunkBy(const engine::nav::NavSettings& s) {
  if (!(s.cellSize > 0.0f)) return s.agentRadius;
  return (std::ceil(s.agentRadius / s.cellSize) + 1.0f) * s.cellSize + std::max(s.cellHeight, 0.0f);
}
}  // namespace

bool IsRestorablePose(engine::Vec3 p, const std::vector<engine::nav::NavMesh*>& meshes) {
  for (float c : {p.x, p.y, p.z}) {
    if (!std::isfinite(c) || std::fabs(c) > kPoseBound) return false;
  }
  if (meshes.empty()) return true;  // nothing to measure against
  for (const engine::nav::NavMesh* m : meshes) {
    if (m && m->Nearest(p, kPoseWalkableSlack + ShrunkBy(m->Settings()))) return true;
  }
  return false;
}

}  // namespace fieldcore
