// The Recast pipeline: voxelise the triangles, keep the walkable surface the agent fits
// on, and turn it into one Detour tile.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

#include "platform/core/Log.h"
#include "platform/nav/detail/NavMeshImpl.h"

namespace engine::nav {
namespace {

// Given to polygons of walkable area and demanded by the query filter, so queries pass over a
// polygon without it.
constexpr unsigned short kWalkFlag = 1;

// Owns the result of each Recast stage, so an early return frees what was allocated; the free
// calls accept null for stages not reached.
struct RecastData {
  ~RecastData() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
};

rcConfig MakeConfig(const NavSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so voxel rounding goes against the agent: a
  // radius of 0.5 on 0.2 cells becomes 3 cells, a step of 0.4 on 0.15 cells becomes 2.
  cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = int(std::floor(s.stepHeight / s.cellHeight));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = int(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells, so their real size follows cellSize: at 0.1, these 64 cells cover
  // 0.64 square units.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = s.cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;
  return cfg;
}

bool Fail(const char* what) {
  Log::Error("navigation mesh: {}", what);
  return false;
}

// Each stage feeds the next through d, and the first to fail ends the run. The bounds and grid
// size are written into cfg here, before the stages that need them.
bool RunRecast(const NavGeometry& g, const NavSettings& s, rcConfig& cfg, RecastData& d) {
  const int nv = int(g.vertices.size());
  const int nt = int(g.TriangleCount());
  if (nt == 0) return Fail("no triangles");
  std::vector<float> verts;
  verts.reserve(size_t(nv) * 3);
  for (const Vec3& v : g.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  std::vector<int> tris;
  tris.reserve(g.indices.size());
  for (uint32_t i : g.indices) {
    // Recast reads vertices by index without checking, so a bad index has to stop the build here.
    if (i >= uint32_t(nv)) return Fail("index out of range");
    tris.push_back(int(i));
  }
  rcContext ctx(false);
  rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
  // Room above the highest ground for the agent's clearance test.
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  std::vector<unsigned char> areas(size_t(nt), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
  // Runs after the slope test so that an obstacle flag overrules it: a flat obstacle is still
  // rasterised, but not as ground. Triangles beyond the end of walkable keep the slope's verdict.
  for (int i = 0; i < nt; ++i) {
    if (size_t(i) < g.walkable.size() && !g.walkable[size_t(i)]) areas[size_t(i)] = RC_NULL_AREA;
  }

  d.solid = rcAllocHeightfield();
  if (!d.solid || !rcCreateHeightfield(&ctx, *d.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail("heightfield");
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *d.solid, cfg.walkableClimb))
    return Fail("rasterise");
  // The filters must precede compacting, which keeps only the spans still marked walkable.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *d.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *d.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *d.solid);

  d.chf = rcAllocCompactHeightfield();
  if (!d.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *d.solid, *d.chf))
    return Fail("compact heightfield");
  // Pulls the surface back from edges and obstacles by the agent's radius, so path queries can
  // treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *d.chf)) return Fail("erode");
  if (!rcBuildDistanceField(&ctx, *d.chf)) return Fail("distance field");
  if (!rcBuildRegions(&ctx, *d.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("regions");
  d.cset = rcAllocContourSet();
  if (!d.cset || !rcBuildContours(&ctx, *d.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *d.cset))
    return Fail("contours");
  d.pmesh = rcAllocPolyMesh();
  if (!d.pmesh || !rcBuildPolyMesh(&ctx, *d.cset, cfg.maxVertsPerPoly, *d.pmesh)) return Fail("polygons");
  d.dmesh = rcAllocPolyMeshDetail();
  if (!d.dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *d.pmesh, *d.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *d.dmesh))
    return Fail("detail mesh");
  if (d.pmesh->npolys == 0) return Fail("nothing walkable");
  for (int i = 0; i < d.pmesh->npolys; ++i) {
    d.pmesh->flags[i] = d.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }
  return true;
}

}  // namespace

// The query points into the mesh, so it is freed first.
NavMesh::Impl::~Impl() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
NavMesh::~NavMesh() = default;

const NavSettings& NavMesh::Settings() const { return m_impl->settings; }
size_t NavMesh::PolygonCount() const { return m_impl->island.size(); }
const dtNavMesh* NavMesh::DetourMesh() const { return m_impl->mesh; }

std::shared_ptr<NavMesh> NavMesh::Build(const NavGeometry& g, const NavSettings& s) {
  rcConfig cfg = MakeConfig(s);
  RecastData d;
  if (!RunRecast(g, s, cfg, d)) return nullptr;

  dtNavMeshCreateParams p{};
  p.verts = d.pmesh->verts;
  p.vertCount = d.pmesh->nverts;
  p.polys = d.pmesh->polys;
  p.polyAreas = d.pmesh->areas;
  p.polyFlags = d.pmesh->flags;
  p.polyCount = d.pmesh->npolys;
  p.nvp = d.pmesh->nvp;
  p.detailMeshes = d.dmesh->meshes;
  p.detailVerts = d.dmesh->verts;
  p.detailVertsCount = d.dmesh->nverts;
  p.detailTris = d.dmesh->tris;
  p.detailTriCount = d.dmesh->ntris;
  // World units, unlike the cell counts in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.stepHeight;
  rcVcopy(p.bmin, d.pmesh->bmin);
  rcVcopy(p.bmax, d.pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    Log::Error("navigation mesh: tile data (too many vertices?)");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->settings = s;
  impl->mesh = dtAllocNavMesh();
  // DT_TILE_FREE_DATA hands data to the mesh only when init succeeds; after a failure it is still
  // ours to free.
  if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Log::Error("navigation mesh: init");
    return nullptr;
  }
  impl->query = dtAllocNavMeshQuery();
  // 4096 caps the search nodes; a findPath that runs out returns a route to the nearest polygon
  // reached, which PlanPath reports as Partial.
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, 4096))) {
    Log::Error("navigation mesh: query");
    return nullptr;
  }
  impl->filter.setIncludeFlags(kWalkFlag);
  impl->filter.setExcludeFlags(0);
  // The cast to const picks the public getTile overload; the single tile sits at index 0.
  impl->tile = static_cast<const dtNavMesh*>(impl->mesh)->getTile(0);
  impl->base = impl->mesh->getPolyRefBase(impl->tile);
  // These come last because both read tile, and LabelIslands follows the links that init made.
  impl->LabelIslands();
  impl->MeasurePolys();
  // make_shared cannot reach the private constructor.
  return std::shared_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

}  // namespace engine::nav
