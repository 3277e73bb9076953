// One path query across a stage-sized navigation mesh: 60 by 40 units of ground with
// rows of obstacles and two long walls the path has to wind round; against bare Detour
// making the same query on the same mesh (both ends mapped to polygons, findPath, then
// findStraightPath).
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/Paired.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"

namespace {

using engine::Vec3;
namespace nav = engine::nav;

std::shared_ptr<nav::NavMesh> StageMesh() {
  nav::NavGeometry g;
  g.AddGround(0, 0, 60, 40);
  for (int ix = 0; ix < 8; ++ix) {
    for (int iz = 0; iz < 5; ++iz) {
      const float x = 4.0f + float(ix) * 7.0f, z = 4.0f + float(iz) * 7.5f;
      g.AddBox({x, 0, z}, {x + 1.5f, 1.5f, z + 1.0f});
    }
  }
  g.AddBox({20, 0, 0}, {20.5f, 2, 32});
  g.AddBox({40, 0, 8}, {40.5f, 2, 40});
  return nav::NavMesh::Build(g, nav::NavSettings{});
}

constexpr benchmark::TimeUnit kUnit = benchmark::kMicrosecond;
constexpr double kTarget = 1.2;
const engine::Vec3 kStart{1, 0, 1}, kEnd{59, 0, 39}, kStartExtents{0.5f, 2, 0.5f}, kEndExtents{2, 4, 2};

// The query as a program using Detour directly writes it, with the module's node pool
// size and polygon flags.
struct BareDetour {
  explicit BareDetour(const dtNavMesh* mesh) {
    query = dtAllocNavMeshQuery();
    query->init(mesh, 4096);
    filter.setIncludeFlags(1);
    filter.setExcludeFlags(0);
  }
  ~BareDetour() { dtFreeNavMeshQuery(query); }
  BareDetour(const BareDetour&) = delete;
  BareDetour& operator=(const BareDetour&) = delete;

  int Path() {
    const float s[3] = {kStart.x, kStart.y, kStart.z}, t[3] = {kEnd.x, kEnd.y, kEnd.z};
    const float se[3] = {kStartExtents.x, kStartExtents.y, kStartExtents.z};
    const float te[3] = {kEndExtents.x, kEndExtents.y, kEndExtents.z};
    dtPolyRef sRef = 0, tRef = 0;
    float sPos[3], tPos[3];
    query->findNearestPoly(s, se, &filter, &sRef, sPos);
    query->findNearestPoly(t, te, &filter, &tRef, tPos);
    if (!sRef || !tRef) return 0;
    int n = 0;
    query->findPath(sRef, tRef, sPos, tPos, &filter, polys, &n, kMaxPolys);
    int nc = 0;
    query->findStraightPath(sPos, tPos, polys, n, corners, nullptr, nullptr, &nc, kMaxCorners, 0);
    return nc;
  }

  static constexpr int kMaxPolys = 1024, kMaxCorners = 256;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  dtPolyRef polys[kMaxPolys];
  float corners[kMaxCorners * 3];
};

void BM_NavPathAcrossStage(benchmark::State& state) {
  engine::Log::SetEcho(false);
  static const auto mesh = StageMesh();
  if (!mesh) {
    state.SkipWithError("mesh did not build");
    return;
  }
  BareDetour bare(mesh->DetourMesh());
  size_t corners = 0;
  int bareCorners = 0;
  bench::TimePaired(
      state, kUnit, kTarget,
      [&] {
        auto p = mesh->PlanPath(kStart, kEnd, kStartExtents, kEndExtents);
        corners = p.corners.size();
        benchmark::DoNotOptimize(p);
      },
      [&] {
        bareCorners = bare.Path();
        benchmark::DoNotOptimize(bare.corners);
      });
  state.counters["corners"] = double(corners);
  state.counters["bare_corners"] = double(bareCorners);
  state.counters["polygons"] = double(mesh->PolygonCount());
}

void BM_NavMeshBuildStage(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) benchmark::DoNotOptimize(StageMesh());
}

}  // namespace

BENCHMARK(BM_NavPathAcrossStage)->UseManualTime()->Unit(kUnit);
BENCHMARK(BM_NavMeshBuildStage)->Unit(benchmark::kMillisecond);
