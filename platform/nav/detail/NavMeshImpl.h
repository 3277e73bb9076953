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
  // The point of the given island nearest p, and its polygon.
  bool NearestOnIsland(int islandId, const float* p, dtPolyRef& ref, float* out) const;
};

}  // namespace engine::nav
