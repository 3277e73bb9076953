// A scene switch: loading and unloading a scene of 1,000 nodes (one component each)
// through whole headless frames; the load against building the same tree by direct calls
// in the same frame; and the same tree spawned from a template and cloned.
#include <benchmark/benchmark.h>

#include "bench/support/Paired.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"

namespace {

using namespace engine;

struct Tick : Component {
  Ref<Node> up;
  int frames = 0;
  void OnFrame() override { ++frames; }
};

constexpr float kDt = 1.0f / 30;

// 10 roots, each with 9 children of 10 leaves: 1,000 nodes.
void BuildTree(const NodeBuilder& root) {
  root.Add<Tick>();
  for (int c = 0; c < 9; ++c) {
    auto child = root.Child("c" + std::to_string(c));
    child.Add<Tick>([&](Tick& t) { t.up = root.node(); });
    for (int l = 0; l < 10; ++l) child.Child("l" + std::to_string(l)).Pos({float(l), 0, 0}).Add<Tick>();
  }
}

void RegisterContent() {
  Content::Clear();
  Content::Scene("scn_Bench", [](SceneBuilder& b) {
    for (int r = 0; r < 10; ++r) BuildTree(b.Root("r" + std::to_string(r)));
  });
  Content::Template("prf_Bench", [](TemplateBuilder& t) {
    for (int r = 0; r < 10; ++r) BuildTree(t.Root().Child("r" + std::to_string(r)));
  });
}

// Content registered and one frame run, as every case starts.
struct Bench {
  Bench() {
    Log::SetEcho(false);
    RegisterContent();
  }
  Engine e;
};

void BM_SceneLoadAndUnload(benchmark::State& state) {
  Bench b;
  b.e.Step(kDt);
  for (auto _ : state) {
    Scenes::Load("scn_Bench");
    b.e.Step(kDt);  // 0.9, build, hooks, start
    Scenes::Unload("scn_Bench");
    b.e.Step(kDt);  // every node destroyed
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SceneLoadAndUnload)->Unit(benchmark::kMicrosecond);

// The same tree built by direct calls into a new scene; hooks run as components are added.
void BuildTreeDirectly(Scene* scene) {
  for (int r = 0; r < 10; ++r) {
    Node* root = Node::CreateIn(scene, "r" + std::to_string(r));
    root->Add<Tick>();
    for (int c = 0; c < 9; ++c) {
      Node* child = Node::Create("c" + std::to_string(c), root);
      child->Add<Tick>()->up = root;
      for (int l = 0; l < 10; ++l) {
        Node* leaf = Node::Create("l" + std::to_string(l), child);
        leaf->SetLocalPosition({float(l), 0, 0});
        leaf->Add<Tick>();
      }
    }
  }
}

// The frame that activates a requested scene (build, hooks, start) against a frame after
// the same tree was built by direct calls (its start hooks run in it).
void BM_SceneLoadOnly(benchmark::State& state) {
  constexpr auto kUnit = benchmark::kMicrosecond;
  Bench b;
  b.e.Step(kDt);
  Scene* direct = nullptr;
  bench::TimePaired(
      state, kUnit, 2.0,
      [&] {
        Scenes::Load("scn_Bench");
        b.e.Step(kDt);
      },
      [&] {
        direct = b.e.CreateScene("scn_Direct");
        BuildTreeDirectly(direct);
        b.e.Step(kDt);
      },
      [&] {
        Scenes::Unload("scn_Bench");
        b.e.Step(kDt);
      },
      [&] { b.e.DestroyScene(direct); });
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SceneLoadOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Times making one copy of the 1,001-node tree; destroying it is not timed.
template <typename Make>
void TimeCopies(benchmark::State& state, Engine& e, Make make) {
  e.Step(kDt);
  for (auto _ : state) {
    Node* n = make();
    state.PauseTiming();
    Destroy(n);
    e.Step(kDt);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1001);
}

void BM_SpawnTemplate(benchmark::State& state) {
  Bench b;
  TimeCopies(state, b.e, [] { return Spawn(TemplateRef{"prf_Bench"}); });
}
BENCHMARK(BM_SpawnTemplate)->Unit(benchmark::kMicrosecond);

void BM_CloneSubtree(benchmark::State& state) {
  Bench b;
  Node* source = Spawn(TemplateRef{"prf_Bench"});
  TimeCopies(state, b.e, [source] { return Clone(source); });
}
BENCHMARK(BM_CloneSubtree)->Unit(benchmark::kMicrosecond);

}  // namespace
