// Building costume 47's model (template instance plus its textures laid over the parts)
// against instantiating the same template alone, timed in alternation in one run. Only
// the figures are reported: no target is set for this pair.
#include <benchmark/benchmark.h>

#include "bench/support/Paired.h"
#include "content/models/CharaModels.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "screens/scr_CharaModelInfo.h"

namespace {

using namespace engine;

constexpr float kDt = 1.0f / 30;

void BM_CreateModelKit(benchmark::State& state) {
  constexpr auto kUnit = benchmark::kMicrosecond;
  Log::SetEcho(false);
  Content::Clear();
  Engine e;
  content::RegisterCharaAnimator();
  content::RegisterCharaModels();
  content::RegisterCharaTextures();
  e.Step(kDt);
  // One build first, so neither side pays for the first texture and controller loads.
  Destroy(scr_CharaModelInfo::CreateModel(scr_CharaModelInfo::eCharaModelID::_09_kit, nullptr));
  e.Step(kDt);
  Node* made = nullptr;
  auto drop = [&] {
    Destroy(made);
    e.Step(kDt);
  };
  bench::TimePaired(
      state, kUnit, 0.0,
      [&] { made = scr_CharaModelInfo::CreateModel(scr_CharaModelInfo::eCharaModelID::_09_kit, nullptr); },
      [&] { made = Spawn(TemplateRef{"Models/mdl_10_00_Chr_Mdl_09_Kit"}); }, drop, drop);
  state.counters.erase("target");
}
BENCHMARK(BM_CreateModelKit)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
