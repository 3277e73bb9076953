// The event-sequence queue's frame with 8 playing sequences and 16 icons booted inside
// them, against ticking the same 8 directors alone: what the queue adds per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Paired.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "field/tracks/tlt_03_94_CameraTracks.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace {
using namespace engine;
using namespace engine::timeline;

constexpr int kSequences = 8;
constexpr int kIcons = 16;
constexpr float kDt = 1.0f / 30.0f;

struct World {
  Engine engine;
  scr_03_91_FieldEvSeqManagerCtrl queue;
  std::vector<Director*> directors;
  World() {
    Log::SetEcho(false);
    auto* hub = Node::Create("scr_03_91_FieldManagerCtrl")->Add<scr_03_91_FieldManagerCtrl>().Get();
    queue.Init(hub);
    // A span that loops, so the sequences play for as long as the benchmark runs.
    TimelineBuilder t(20.0);
    t.Activation("Activation Track").Clip(0.0, 20.0);
    t.Custom<tlt_03_94_PerCode_LOOPTrack>("Loop").Clip(0.0, 10.0);
    auto asset = t.Build("bench_evseq");
    for (int i = 0; i < kSequences; ++i) {
      Node* seq = Node::Create("seq_Bench");
      Director* d = seq->Add<Director>().Get();
      d->SetAsset(asset);
      d->SetBinding("Activation Track", Node::Create("panel"));
      queue.ReqPlaySequence(seq, nullptr, nullptr, [] {}, nullptr, false);
      directors.push_back(d);
    }
    queue.CallUpdate();  // every request taken over and started
    for (int i = 0; i < kIcons; ++i) {
      auto* icon = Node::Create("Icon")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
      icon->m_bIsEnable = true;
      queue.AddBootInSeqActIcnCtrl(icon);
    }
  }
  void Tick() {
    for (Director* d : directors) d->Tick(kDt);
  }
};

void BM_EvSeqCallUpdate(benchmark::State& state) {
  constexpr auto kUnit = benchmark::kNanosecond;
  World w;
  bench::TimePaired(
      state, kUnit, 2.0,
      [&] {
        w.queue.CallUpdate();
        w.Tick();
      },
      [&] {
        w.Tick();
        benchmark::ClobberMemory();
      });
  if (w.queue.m_aryPlaySeqCtrls.size() != kSequences || w.queue.GetBootInSeqActIcnCtrlCnt() != kIcons) {
    state.SkipWithError("the queue lost sequences or icons");
  }
}
BENCHMARK(BM_EvSeqCallUpdate)->UseManualTime();

}  // namespace
