// A headless frame of N nodes with two components each, against a plain loop that makes
// the same hook calls on the same component type through the vtable. Both sides run in
// lockstep in one loop: the same fixed-step pattern (a 20 ms step at 1/30 s frames is
// 5 steps in 3 frames), frame by frame, so a busy machine moves both together.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/FrameStepHooks.h"
#include "bench/support/Paired.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace {

constexpr benchmark::TimeUnit kUnit = benchmark::kMicrosecond;
constexpr float kDt = 1.0f / 30;
constexpr double kTarget = 2.0;
constexpr double kFlatnessTarget = 1.2;

// The engine's scene of `nodes` nodes with two components each.
struct EngineScene {
  explicit EngineScene(int nodes) {
    engine::Log::SetEcho(false);
    for (int i = 0; i < nodes; ++i) {
      engine::Node* n = engine::Node::Create("n");
      bench::AddSpin(n);
      bench::AddSpin(n);
    }
    e.Step(kDt);  // creation and start hooks
  }
  engine::Engine e;
};

// The plain side: the same objects in a vector, the same fixed-step accumulator as
// the engine's (scaled time in integer microseconds, 20,000 a step).
struct PlainLoop {
  explicit PlainLoop(int nodes) {
    for (int i = 0; i < nodes * 2; ++i) owned.push_back(bench::MakeSpin());
    for (auto& c : owned) comps.push_back(c.get());
    Frame();  // in step with the engine's first frame
  }
  void Frame() {
    accumUs += std::llround(double(kDt) * 1e6);
    while (accumUs >= 20000) {
      accumUs -= 20000;
      for (engine::Component* c : comps) {
        benchmark::DoNotOptimize(c);
        c->OnFixedStep();
      }
    }
    for (engine::Component* c : comps) {
      benchmark::DoNotOptimize(c);
      c->OnFrame();
    }
    for (engine::Component* c : comps) {
      benchmark::DoNotOptimize(c);
      c->OnAfterFrame();
    }
    benchmark::ClobberMemory();
  }
  std::vector<std::unique_ptr<engine::Component>> owned;
  std::vector<engine::Component*> comps;
  int64_t accumUs = 0;
};

// One engine frame against one plain frame per iteration.
void BM_FrameStep(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  EngineScene scene(nodes);
  PlainLoop plain(nodes);
  const auto t = bench::TimePaired(
      state, kUnit, kTarget, [&] { scene.e.Step(kDt); }, [&] { plain.Frame(); });
  state.counters["per_node_ns"] = t.caseSeconds * 1e9 / nodes;
  state.counters["nodes"] = nodes;
  state.SetItemsProcessed(state.iterations() * int64_t(nodes) * 2);
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(kUnit);

// Median frame times per node over `frames` frames of a fresh scene and a fresh plain
// loop of the same size, their frames taken in alternation so that a busy machine slows
// both alike.
struct PerNode {
  double engine = 0.0;
  double plain = 0.0;
};
PerNode PerNodeSeconds(int nodes, int frames) {
  EngineScene scene(nodes);
  PlainLoop plain(nodes);
  for (int i = 0; i < 3; ++i) {
    scene.e.Step(kDt);
    plain.Frame();
  }
  std::vector<double> te, tp;
  for (int i = 0; i < frames; ++i) {
    te.push_back(bench::TimeOnce([&] { scene.e.Step(kDt); }));
    tp.push_back(bench::TimeOnce([&] { plain.Frame(); }));
  }
  return {bench::Median(te) / nodes, bench::Median(tp) / nodes};
}

// Flatness of the engine's per-node cost from 1,000 to 20,000 nodes, against the same
// growth of the plain loop of virtual calls on this machine (caches make any loop
// dearer per item as it grows): the ratio is the engine's growth over the loop's,
// the median over alternating rounds.
void BM_FrameStepFlatness(benchmark::State& state) {
  std::vector<double> small, large, ratios, growths, plainGrowths;
  for (auto _ : state) {
    PerNode s, l;
    const double round = bench::TimeOnce([&] {
      s = PerNodeSeconds(1000, 60);
      l = PerNodeSeconds(20000, 30);
    });
    small.push_back(s.engine);
    large.push_back(l.engine);
    const double plainSmall = s.plain, plainLarge = l.plain;
    state.SetIterationTime(round);
    growths.push_back(large.back() / small.back());
    plainGrowths.push_back(plainLarge / plainSmall);
    ratios.push_back(growths.back() / plainGrowths.back());
  }
  // Figure and baseline are per node, in nanoseconds (the case's unit).
  state.counters["ratio"] = bench::Median(ratios);
  state.counters["target"] = kFlatnessTarget;
  state.counters["figure"] = bench::Median(large) * 1e9;
  state.counters["baseline"] = bench::Median(small) * 1e9;
  state.counters["engine_growth"] = bench::Median(growths);
  state.counters["loop_growth"] = bench::Median(plainGrowths);
}
BENCHMARK(BM_FrameStepFlatness)->Iterations(7)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace
