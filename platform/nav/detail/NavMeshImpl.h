#pragma once
// Internals of a navigation mesh: the Detour mesh and query. Only the module's sources
// include this header.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "platform/nav/NavMesh.h"

namespace engine::nav {

struct NavMesh::Impl {
  ~Impl();

  NavSettings settings;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  const dtMeshTile* tile = nullptr;  // one tile holds the whole mesh
  dtPolyRef base = 0;
  std::vector<int> island;  // connected region of each polygon, by polygon index
  // Bounds of each polygon's vertices and detail vertices (min x y z, max x y z), a
  // little wider: every point Detour puts on a polygon lies inside.
  std::vector<float> bounds;
  // A nearest search's polygons in Detour's order with their bounds; kept to reuse.
  struct Candidate {
    dtPolyRef ref;
    float bound;
  };
  mutable std::vector<Candidate> candidates;

  // The last point an agent stood on, as it was mapped: a search plans many paths from
  // one start and tests it on the mesh before each, and the mesh never changes.
  struct KeptStart {
    bool valid = false;
    float center[3]{};
    float extents[3]{};
    dtPolyRef ref = 0;
    float point[3]{};
  };
  mutable KeptStart kept;

  int PolyIndex(dtPolyRef ref) const;
  // findNearestPoly for an agent's own position, answered from `kept` when the point and
  // the extents are bit for bit the last ones; `point` is written only when a polygon
  // is found, as Detour does.
  void NearestStart(const float* center, const float* extents, dtPolyRef& ref, float* point) const;
  void LabelIslands();
  void MeasurePolys();
  // Squared distance from p to the polygon's bounds; with climb, what Detour's nearest
  // rule can make of it at least (a point over a polygon counts within climbing height).
  float LowerBound(int polyIndex, const float* p, float climb) const;
  // Detour's findNearestPoly, skipping polygons whose bounds cannot beat the best found;
  // ref stays 0 when none is found, point and over are written only when one is.
  void NearestPoly(const float* center, const float* extents, dtPolyRef& ref, float* point, bool* over) const;
  // The point of the given island nearest p, and its polygon.
  bool NearestOnIsland(int islandId, const float* p, dtPolyRef& ref, float* out) const;
};

}  // namespace engine::nav
