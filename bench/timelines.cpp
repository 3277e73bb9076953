// 200 playing timelines of 5 tracks each (activation, animation, audio and two game-style
// kinds) evaluated through the animation phase, against a loop that only advances their
// directors' clocks. The ratio of the two is the cost of evaluation per clock tick.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace {
using namespace engine;
using namespace engine::timeline;

constexpr int kTimelines = 200;
constexpr float kDt = 1.0f / 30.0f;

// Fires each clip once per play while the time is inside it (the common game kind).
struct FireBehaviour : BehaviourBase {
  int value = 0;
};
struct FireClip : ClipBase<FireBehaviour> {};
struct FireMixer : Mixer<FireClip> {
  std::vector<int> states;
  int fired = 0;
  void Process(const Frame&, Object* bound) override {
    if (!AsNode(bound)) return;
    for (size_t i = 0; i < MixClips().size(); ++i) {
      if (states.size() <= i) states.push_back(0);
      const double t = MixDirector()->Time();
      if (MixClips()[i]->Contains(t) && states[i] == 0) {
        ++states[i];
        fired += MixClips()[i]->Template().value;
      }
    }
  }
};
struct FireTrack : TrackBase<FireClip, FireMixer> {};

// A per-frame ramp over its clips (the volume-ramp kind).
struct RampClip : ClipBase<FireBehaviour> {};
struct RampMixer : Mixer<RampClip> {
  float level = 0.0f;
  void Process(const Frame& f, Object*) override {
    for (RampClip* c : MixClips()) {
      if (c->ContainsOpen(f.time)) level = float((f.time - c->Start()) / c->Duration());
    }
  }
};
struct RampTrack : TrackBase<RampClip, RampMixer> {};

std::shared_ptr<TimelineAsset> Asset() {
  auto wave = anim::ClipBuilder(1.0f, true).Position("Arm", anim::Curve3::Linear(0, {0, 0, 0}, 1, {0, 1, 0})).Build("wave");
  TimelineBuilder t(4.0);
  t.Activation("Activation Track").Clip(0.5, 3.5);
  t.Animation("Anim").Clip(0.0, 2.0, wave).Clip(2.0, 4.0, wave);
  t.Audio("SE").Clip(1.0, 1.2, "Sounds/snd_bench");
  t.Custom<FireTrack>("Fire").Clip(0.2, 0.4, [](FireBehaviour& b) { b.value = 1; }).Clip(1.5, 3.0, [](FireBehaviour& b) {
    b.value = 2;
  });
  t.Custom<RampTrack>("Ramp").Clip(0.0, 4.0);
  return t.Build("bench");
}

struct World {
  Engine engine;
  std::vector<Director*> directors;
  World() {
    Log::SetEcho(false);
    auto asset = Asset();
    for (int i = 0; i < kTimelines; ++i) {
      Node* seq = Node::Create("seq");
      Node* model = Node::Create("model");
      Node::Create("Arm", model);
      Node* panel = Node::Create("panel");
      Director* d = seq->Add<Director>().Get();
      d->SetAsset(asset);
      d->SetWrapMode(Wrap::Loop);
      d->SetBinding("Activation Track", panel);
      d->SetBinding("Anim", model);
      d->SetBinding("SE", seq);
      d->SetBinding("Fire", model);
      d->SetTime(0.02 * i);  // spread over the timeline
      d->Play();
      directors.push_back(d);
    }
  }
};

void BM_EvaluateTimelines(benchmark::State& state) {
  World w;
  auto& system = anim::AnimSystem::Get();
  for (auto _ : state) system.Animate(kDt, kDt);
  state.SetItemsProcessed(int64_t(state.iterations()) * kTimelines);
}
BENCHMARK(BM_EvaluateTimelines);

void BM_AdvanceClocksOnly(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    for (Director* d : w.directors) {
      double t = d->Time() + double(kDt);
      if (t >= d->Duration()) t = std::fmod(t, d->Duration());
      d->SetTime(t);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kTimelines);
}
BENCHMARK(BM_AdvanceClocksOnly);

}  // namespace
