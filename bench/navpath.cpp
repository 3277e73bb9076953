// One path query across a stage-sized navigation mesh: 60 by 40 units of ground with
// rows of obstacles and two long walls the path has to wind round.
#include <benchmark/benchmark.h>

#include <memory>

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

void BM_NavPathAcrossStage(benchmark::State& state) {
  engine::Log::SetEcho(false);
  static const auto mesh = StageMesh();
  if (!mesh) {
    state.SkipWithError("mesh did not build");
    return;
  }
  size_t corners = 0;
  for (auto _ : state) {
    auto p = mesh->PlanPath({1, 0, 1}, {59, 0, 39}, {0.5f, 2, 0.5f}, {2, 4, 2});
    corners = p.corners.size();
    benchmark::DoNotOptimize(p);
  }
  state.counters["corners"] = double(corners);
  state.counters["polygons"] = double(mesh->PolygonCount());
}

void BM_NavMeshBuildStage(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) benchmark::DoNotOptimize(StageMesh());
}

}  // namespace

BENCHMARK(BM_NavPathAcrossStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavMeshBuildStage)->Unit(benchmark::kMillisecond);
