#pragma once
// A navigation mesh built from the triangles a scene supplies (Recast/Detour behind it).
// Walkable triangles make ground; obstacle triangles cut it out; the agent's radius keeps
// the mesh that far from edges and obstacles.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vec.h"

class dtNavMesh;

namespace engine::nav {

struct NavSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float stepHeight = 0.4f;   // highest ledge an agent climbs
  float maxSlope = 45.0f;    // degrees
  float cellSize = 0.1f;     // horizontal voxel size
  float cellHeight = 0.05f;  // vertical voxel size
};

// Triangle soup in world space. A triangle's walkable flag says ground (true) or obstacle.
struct NavGeometry {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  std::vector<bool> walkable;     // one per triangle; missing entries are walkable

  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, bool isWalkable = true);
  // A flat rectangle at height y between (x0, z0) and (x1, z1), facing up.
  void AddGround(float x0, float z0, float x1, float z1, float y = 0.0f);
  // A solid box obstacle between two corners (all six faces).
  void AddBox(Vec3 min, Vec3 max, bool isWalkable = false);
  size_t TriangleCount() const { return indices.size() / 3; }
};

enum class PathStatus : int { Complete = 0, Partial = 1, None = 2 };

struct NavPath {
  PathStatus status = PathStatus::None;
  std::vector<Vec3> corners;  // from the start to the end point; empty for None
};

class NavMesh {
 public:
  // Null when the geometry holds nothing walkable (the reason is logged).
  static std::shared_ptr<NavMesh> Build(const NavGeometry& geometry, const NavSettings& settings);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavSettings& Settings() const;
  size_t PolygonCount() const;
  // The Detour mesh behind it, for measuring queries against bare Detour on the same mesh.
  const dtNavMesh* DetourMesh() const;

  // The nearest point of the mesh within maxDistance of the point.
  std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;
  // Where a path end is mapped within the extents (half sizes): the nearest polygon, a
  // point over one within climbing height counting as on it.
  struct MappedPoint {
    uint64_t polygon = 0;
    Vec3 point{0.0f};
    bool over = false;  // the point's x and z lie inside the polygon
  };
  std::optional<MappedPoint> MapPoint(Vec3 point, Vec3 extents) const;
  // A polygon lies within radius horizontally and height vertically of the point.
  bool IsOnMesh(Vec3 point, float radius, float height) const;
  // From a start mapped within startExtents (half sizes) to a target mapped within
  // targetExtents. Complete: the last corner is the target with only its height changed.
  // Partial (the target's polygon cannot be reached): the last corner is the reachable
  // point nearest the target. None: either end cannot be mapped.
  NavPath PlanPath(Vec3 start, Vec3 target, Vec3 startExtents, Vec3 targetExtents) const;

  struct Impl;

 private:
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::nav
