// A headless frame of 5,000 nodes with two components each, against a plain loop of the
// same virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

struct Spin : engine::Component {
  int counter = 0;
  void OnFixedStep() override { ++counter; }
  void OnFrame() override { ++counter; }
  void OnAfterFrame() override { ++counter; }
};

constexpr int kNodes = 5000;

void BM_EngineFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e;
  for (int i = 0; i < kNodes; ++i) {
    engine::Node* n = engine::Node::Create("n");
    n->Add<Spin>();
    n->Add<Spin>();
  }
  e.Step(1.0f / 30);
  for (auto _ : state) e.Step(1.0f / 30);
  state.SetItemsProcessed(state.iterations() * kNodes * 2);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same hooks called through the same virtual interface, 5/3 fixed steps a frame.
void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Spin>> comps;
  for (int i = 0; i < kNodes * 2; ++i) comps.push_back(std::make_unique<Spin>());
  int frame = 0;
  for (auto _ : state) {
    int fixed = (frame++ % 3 == 0) ? 1 : 2;
    for (int s = 0; s < fixed; ++s) {
      for (auto& c : comps) static_cast<engine::Component*>(c.get())->OnFixedStep();
    }
    for (auto& c : comps) static_cast<engine::Component*>(c.get())->OnFrame();
    for (auto& c : comps) static_cast<engine::Component*>(c.get())->OnAfterFrame();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kNodes * 2);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
