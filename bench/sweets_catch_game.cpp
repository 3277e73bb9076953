// One 60-second sweets-catch game played headless at 30 fps without the flow's scenes (the
// arrows held in turns), against the same number of frames of an empty scene on the same
// engine: what the game costs on top of the frame itself.
#include <benchmark/benchmark.h>

#include "bench/support/MgWorld.h"
#include "bench/support/Paired.h"
#include "content/RegisterAll.h"
#include "content/templates/NumberDisplay.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/Mg02Main.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTimmer.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"

namespace {
constexpr float kDt = bench::MgWorld::kDt;
constexpr int kGameFrames = 60 * 30;
constexpr double kTargetMs = 2000.0;  // well under the minute it stands for
constexpr const char* kGame = "04_02_SweetsCatch";
constexpr const char* kEmpty = "scn_Bench_Empty";

struct World : bench::MgWorld {
  World() : MgWorld(WF_SOURCE_ASSETS) {
    engine::Content::Scene(kEmpty, [](engine::SceneBuilder& b) { b.Root(kEmpty); });
  }
  // The game from its start to its end (or as many frames as the empty side runs).
  int PlayGame() {
    engine::Scenes::Load(kGame);
    e.Step(kDt);
    Mg02Main* game = engine::FindFirst<Mg02Main>();
    if (!game) return 0;
    game->PreGameStart();
    flow->m_MgTimmer->SetTime(game->m_MaxTime);
    flow->m_MgTimmer->TimmerStart(true);
    game->GameStart();
    engine::input::Touches::InjectPress(0, {100, 100});
    int frames = 0;
    for (; frames < kGameFrames + 300 && game->GetResult() == MgCommon::eRESULT_LIST::NONE; ++frames) {
      if (frames % 25 == 0) {
        game->m_eArrowState = (frames / 25) % 2 ? Mg02PlayerManager::eSTATE_LIST::WALK_L
                                                : Mg02PlayerManager::eSTATE_LIST::WALK_R;
      }
      e.Step(kDt);
    }
    engine::input::Touches::InjectRelease(0, {100, 100});
    return frames;
  }
  void PlayEmpty(int frames) {
    engine::Scenes::Load(kEmpty);
    for (int i = 0; i < frames + 1; ++i) e.Step(kDt);
  }

};

void BM_SweetsCatchGame(benchmark::State& state) {
  World w;
  int frames = kGameFrames;
  bench::TimePaired(
      state, benchmark::kMillisecond, kTargetMs, [&] { frames = w.PlayGame(); }, [&] { w.PlayEmpty(frames); },
      [&] { w.Drop(kGame); }, [&] { w.Drop(kEmpty); });
  state.counters["frames"] = frames;
}
BENCHMARK(BM_SweetsCatchGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
