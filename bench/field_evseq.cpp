// The event-sequence queue's frame with 8 playing sequences and 16 icons booted inside
// them (the directors ticked after it), against the same frame written out by hand: per
// sequence its end check, its touch-event holds and its update callback, then the icons
// still enabled, and the same 8 directors ticked. A second case reports the queue's
// frame over ticking the directors alone, without a target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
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

using Icon = scr_03_95_TEC_ActionIconCtrl;
using TouchEv = scr_03_95_TouchEventBaseCtrl;

// The queue's per-frame work for the same sequences and icons, by hand.
struct HandQueue {
  struct Seq {
    Ref<Director> director;
    Ref<TouchEv> wait;    // holds the sequence's end while enabled
    Ref<TouchEv> cancel;  // a touch outside it stops the sequence
    std::function<void()> onUpdate;
    bool playing = true;
  };
  std::vector<Seq> seqs;
  std::vector<Ref<Icon>> icons;
  int ended = 0;
  void Frame() {
    for (Seq& s : seqs) {
      if (!s.playing) continue;
      const Director* d = s.director.Get();
      if (!d || d->Time() >= d->Duration()) {
        s.playing = false;
        ++ended;
        continue;
      }
      if (const TouchEv* w = s.wait.Get(); w && w->m_bIsEnable) continue;
      if (const TouchEv* c = s.cancel.Get(); c && c->m_eTouchState == TouchEv::eTOUCH_STATE::TOUCH_OUTSIDE) {
        s.playing = false;
        continue;
      }
      if (s.onUpdate) s.onUpdate();
    }
    std::erase_if(icons, [](const Ref<Icon>& r) {
      const Icon* i = r.Get();
      return !i || !i->m_bIsEnable;
    });
  }
};

struct World {
  Engine engine;
  scr_03_91_FieldEvSeqManagerCtrl queue;
  HandQueue hand;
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
      hand.seqs.push_back({Ref<Director>(d), nullptr, nullptr, [] {}});
    }
    queue.CallUpdate();  // every request taken over and started
    for (int i = 0; i < kIcons; ++i) {
      auto* icon = Node::Create("Icon")->Add<scr_03_95_TEC_ActionIconCtrl>().Get();
      icon->m_bIsEnable = true;
      queue.AddBootInSeqActIcnCtrl(icon);
      hand.icons.emplace_back(icon);
    }
  }
  void Tick() {
    for (Director* d : directors) d->Tick(kDt);
  }
};

bool Intact(const World& w) {
  return w.queue.m_aryPlaySeqCtrls.size() == kSequences && w.queue.GetBootInSeqActIcnCtrlCnt() == kIcons &&
         w.hand.ended == 0 && w.hand.icons.size() == kIcons;
}

// The queue's frame against `baseline`; withTarget false: a reference row only.
template <typename Baseline>
void QueueAgainst(benchmark::State& state, World& w, bool withTarget, Baseline&& baseline) {
  bench::TimePaired(
      state, benchmark::kNanosecond, 2.0,
      [&] {
        w.queue.CallUpdate();
        w.Tick();
      },
      [&] {
        baseline();
        benchmark::ClobberMemory();
      });
  if (!withTarget) state.counters.erase("target");
  if (!Intact(w)) state.SkipWithError("the queue lost sequences or icons");
}

void BM_EvSeqCallUpdate(benchmark::State& state) {
  World w;
  QueueAgainst(state, w, true, [&] {
    w.hand.Frame();
    w.Tick();
  });
}
BENCHMARK(BM_EvSeqCallUpdate)->UseManualTime();

// The queue's frame over ticking the directors alone: what the queue adds, for reference.
void BM_EvSeqOverTicksAlone(benchmark::State& state) {
  World w;
  QueueAgainst(state, w, false, [&] { w.Tick(); });
}
BENCHMARK(BM_EvSeqOverTicksAlone)->UseManualTime();

}  // namespace
