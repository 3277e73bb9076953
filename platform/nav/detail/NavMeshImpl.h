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

  int PolyIndex(dtPolyRef ref) const;
  void LabelIslands();
  // The point of the given island nearest p, and its polygon.
  bool NearestOnIsland(int islandId, const float* p, dtPolyRef& ref, float* out) const;
};

}  // namespace engine::nav
