// 200 playing timelines of 5 tracks each (activation, animation, audio and two game-style
// kinds) evaluated through the animation phase, against a direct evaluation of the same
// clips and curves on a second set of the same nodes: the same activation, pose, sound
// and firing decisions written out by hand for the one timeline.
#include <benchmark/benchmark.h>

#include "bench/support/Paired.h"
#include "platform/audio/Clips.h"
#include "platform/audio/Source.h"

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

std::shared_ptr<anim::Clip> Wave() {
  return anim::ClipBuilder(1.0f, true).Position("Arm", anim::Curve3::Linear(0, {0, 0, 0}, 1, {0, 1, 0})).Build("wave");
}

std::shared_ptr<TimelineAsset> Asset(const std::shared_ptr<anim::Clip>& wave) {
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

// One timeline evaluated by hand: the clip times of Asset() written out, nodes and the
// sound found once and held by handle, the animation clip applied as it is.
struct DirectRig {
  // Handles, as the platform keeps engine objects across frames.
  Ref<Node> panel;
  Ref<Node> model;
  Ref<audio::Source> source;
  std::shared_ptr<audio::Clip> sound;
  const anim::Clip* wave = nullptr;
  double time = 0.0;
  double lastTime = 0.0;
  bool playing = false;
  int fireStates[2] = {0, 0};
  int fired = 0;
  float level = 0.0f;

  void Step(float dt) {
    double t = time + double(dt);
    if (t >= 4.0) t = std::fmod(t, 4.0);
    time = t;
    // Activation: on inside [0.5, 3.5].
    const bool on = t >= 0.5 && t <= 3.5;
    if (Node* p = panel.Get(); p && p->IsOwnActive() != on) p->Activate(on);
    // Animation: the wave clip from 0 and again from 2, posed by the clip itself.
    const double start = t >= 2.0 ? 2.0 : 0.0;
    wave->Apply(model.Get(), wave->LocalTime(float(t - start)), 1.0f);
    // Audio: the sound plays from 1.0 until 1.2.
    const bool inside = t >= 1.0 && t < 1.2;
    if (audio::Source* src = source.Get()) {
      if (!inside) {
        if (playing) src->Stop();
        playing = false;
      } else if (!playing || t < lastTime) {
        src->SetClip(sound);
        src->SetLoop(false);
        src->SetVolume(1.0f);
        src->Play();
        playing = true;
      }
    }
    lastTime = t;
    // Fire: each clip once while the time is inside it.
    if (t >= 0.2 && t <= 0.4 && fireStates[0] == 0) fireStates[0] = 1, fired += 1;
    if (t >= 1.5 && t <= 3.0 && fireStates[1] == 0) fireStates[1] = 1, fired += 2;
    // Ramp over the whole timeline.
    if (t < 4.0) level = float(t / 4.0);
  }
};

struct World {
  Engine engine;
  std::vector<Director*> directors;
  std::vector<DirectRig> rigs;
  World() {
    Log::SetEcho(false);
    auto wave = Wave();
    auto asset = Asset(wave);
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
    for (int i = 0; i < kTimelines; ++i) {
      DirectRig r;
      Node* seq = Node::Create("seq");
      r.model = Node::Create("model");
      Node::Create("Arm", r.model.Get());
      r.panel = Node::Create("panel");
      r.source = seq->Add<audio::Source>().Get();
      r.sound = audio::Clips::Load("Sounds/snd_bench");
      r.wave = wave.get();
      r.time = 0.02 * i - double(kDt);  // the directors evaluate their set time first
      rigs.push_back(std::move(r));
    }
  }
};

void BM_EvaluateTimelines(benchmark::State& state) {
  constexpr auto kUnit = benchmark::kNanosecond;
  World w;
  auto& system = anim::AnimSystem::Get();
  bench::TimePaired(
      state, kUnit, 2.0, [&] { system.Animate(kDt, kDt); },
      [&] {
        for (DirectRig& r : w.rigs) r.Step(kDt);
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(int64_t(state.iterations()) * kTimelines);
}
BENCHMARK(BM_EvaluateTimelines)->UseManualTime();

}  // namespace
