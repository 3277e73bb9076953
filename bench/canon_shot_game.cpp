// One 60-second cannon-shot game played headless at 30 fps without the flow's scenes, with
// every tower a full 40-can block and a full shot every 20 frames, against the same frames
// of the same scene with the conveyor stopped (no towers): what the towers' physics costs.
#include <benchmark/benchmark.h>

#include "bench/support/MgWorld.h"
#include "bench/support/Paired.h"
#include "minigames/Mg07CanonManager.h"
#include "minigames/Mg07CatFoodManager.h"
#include "minigames/Mg07Main.h"
#include "minigames/MgTimmer.h"
#include "platform/core/Find.h"
#include "platform/scene/Scenes.h"

namespace {
constexpr float kDt = bench::MgWorld::kDt;
constexpr int kGameFrames = 60 * 30;
constexpr double kTargetMs = 3000.0;  // well under the minute it stands for
constexpr const char* kGame = "04_07_CanonShot";

struct World : bench::MgWorld {
  World() : MgWorld(WF_SOURCE_ASSETS) {}
  // The game from its start for as many frames as a 60 s game runs.
  void Play(bool towers) {
    engine::Scenes::Load(kGame);
    e.Step(kDt);
    Mg07Main* game = engine::FindFirst<Mg07Main>();
    if (!game) return;
    Mg07CatFoodManager* conveyor = game->m_CatFoodManager.Get();
    conveyor->m_TowerRatioList = {0, 0, 0, 0, 0, 0, 10};
    if (towers) game->PreGameStart();
    flow->m_MgTimmer->SetTime(game->m_MaxTime);
    flow->m_MgTimmer->TimmerStart(true);
    game->GameStart();
    for (int frame = 0; frame < kGameFrames; ++frame) {
      if (frame % 20 == 0) {
        game->m_CanonManager->LookAt({-1.0f, -0.1f * static_cast<float>(frame % 60) / 20.0f, 0.0f});
        game->m_CanonManager->Shot(1.0f);
      }
      e.Step(kDt);
    }
  }
};

void BM_CanonShotGame(benchmark::State& state) {
  World w;
  bench::TimePaired(
      state, benchmark::kMillisecond, kTargetMs, [&] { w.Play(true); }, [&] { w.Play(false); },
      [&] { w.Drop(kGame); }, [&] { w.Drop(kGame); });
  state.counters["frames"] = kGameFrames;
}
BENCHMARK(BM_CanonShotGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
