// The worst nav-mesh point search of the field character: a far-end request that no pass
// of the search towards the front reaches (99 probes) and whose fallback along the way
// to the character fails too (10 attempts of 9 probes), on the stand-in stage. Against
// the same number of bare downward ray casts and path plans on the same mesh.
#include <benchmark/benchmark.h>

#include "bench/support/Paired.h"
#include "content/models/CharaModels.h"
#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/nav/Agent.h"
#include "platform/physics3d/World3D.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"

namespace {

using engine::Vec3;
using Chara = scr_03_92_FieldCharaCtrl;

constexpr benchmark::TimeUnit kUnit = benchmark::kMicrosecond;
constexpr double kTarget = 1.5;
constexpr int kProbes = 99 + 10 * 9;
const Vec3 kUnreachable{200.0f, 0.0f, 5.0f};

struct Stage {
  Stage() {
    engine::Log::SetEcho(false);
    content::RegisterCharaAnimator();
    content::RegisterCharaModels();
    content::RegisterFieldCharScene();
    engine::Content::Scene("stage_standin", [](engine::SceneBuilder& b) { content::standin::AddStandInStage(b); });
    engine::Scenes::Load("stage_standin");
    engine::Scenes::Load("03_92_FieldChar");
    for (int i = 0; i < 10; ++i) e.Step(1.0f / 30.0f);
    chara = engine::FindFirst<Chara>();
    if (chara) chara->SetPos({0.0f, content::standin::GroundHeight({}, 1.0f), 1.0f});
  }
  engine::Engine e;
  Chara* chara = nullptr;
};

void BM_FieldCharaZFrontWorst(benchmark::State& state) {
  static Stage stage;
  Chara* chara = stage.chara;
  engine::nav::Agent* agent = chara ? chara->m_pNavAgent.Get() : nullptr;
  if (!agent || !agent->IsOnMesh()) {
    state.SkipWithError("the character is not on the stand-in stage's mesh");
    return;
  }
  auto& world = engine::physics3d::CurrentWorld3D();
  Vec3 found{0.0f};
  size_t hits = 0;
  bench::TimePaired(
      state, kUnit, kTarget,
      [&] {
        found = chara->SearchOnMeshPoint(kUnreachable, Chara::eSEARCH_MESH_POINT_TYPE::Z_FRONT);
        benchmark::DoNotOptimize(found);
      },
      [&] {
        for (int i = 0; i < kProbes; ++i) {
          const Vec3 p{kUnreachable.x, 10.0f, kUnreachable.z - 0.1f * float(i % 99)};
          auto h = world.CastRayAll(p, Vec3(0.0f, -1.0f, 0.0f));
          hits += h.size();
          auto path = agent->PlanPath(p);
          benchmark::DoNotOptimize(path);
        }
      });
  state.counters["probes"] = double(kProbes);
  state.counters["fell_back_to_self"] = double(found == chara->node()->Position());
}

}  // namespace

BENCHMARK(BM_FieldCharaZFrontWorst)->UseManualTime()->Unit(kUnit);
