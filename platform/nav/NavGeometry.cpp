/*
 * Turns single triangles, ground rectangles and boxes into the triangle soup RunRecast reads, with
 * AddTriangle doing the appending for the other two.
 */
#include "platform/nav/NavMesh.h"

namespace engine::nav {

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, bool isWalkable) {
  const auto base = uint32_t(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {base, base + 1, base + 2});
  // Pads the flags with true for triangles added without one, so the new flag lands at its own
  // triangle's index.
  walkable.resize(TriangleCount() - 1, true);
  walkable.push_back(isWalkable);
}

void NavGeometry::AddGround(float x0, float z0, float x1, float z1, float y) {
  // Recast takes a triangle as facing up when it winds counter-clockwise seen from above.
  AddTriangle({x0, y, z0}, {x0, y, z1}, {x1, y, z1});
  AddTriangle({x0, y, z0}, {x1, y, z1}, {x1, y, z0});
}

void NavGeometry::AddBox(Vec3 lo, Vec3 hi, bool isWalkable) {
  const Vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                     {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  // The top face, listed first, winds as in AddGround, so a walkable box offers ground on top.
  const int faces[6][4] = {{4, 7, 6, 5}, {0, 1, 2, 3}, {0, 4, 5, 1}, {2, 6, 7, 3}, {0, 3, 7, 4}, {1, 5, 6, 2}};
  for (const auto& f : faces) {
    AddTriangle(c[f[0]], c[f[1]], c[f[2]], isWalkable);
    AddTriangle(c[f[0]], c[f[2]], c[f[3]], isWalkable);
  }
}

}  // namespace engine::nav
