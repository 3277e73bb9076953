#pragma once
// Track kinds for the timeline tests, written the way the game writes its own kinds.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Track.h"

namespace tltest {

using namespace engine;
using namespace engine::timeline;

// Everything the kinds below saw, in order.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

struct RecBehaviour : BehaviourBase {
  std::string tag = "clip";
  void OnBuild(Director&) override { Trace().push_back("build " + tag); }
  void OnPlay(Director&) override { Trace().push_back("play " + tag); }
  void OnPause(Director&) override { Trace().push_back("pause " + tag); }
  void OnTeardown(Director&) override { Trace().push_back("teardown " + tag); }
};
struct RecClip : ClipBase<RecBehaviour> {};

// Fires each clip once per graph while the time is in [s, e], and logs every evaluation.
struct RecMixer : Mixer<RecClip> {
  std::vector<int> states;
  std::vector<double> seen;  // the frame time of every evaluation
  void OnBuild(Director&) override { Trace().push_back("build mixer"); }
  void OnPlay(Director&) override { Trace().push_back("play mixer"); }
  void OnTeardown(Director&) override { Trace().push_back("teardown mixer"); }
  void Process(const Frame& f, Object*) override {
    seen.push_back(f.time);
    for (size_t i = 0; i < MixClips().size(); ++i) {
      if (states.size() <= i) states.push_back(0);
      const double t = MixDirector()->Time();  // read anew, as the kinds do
      if (MixClips()[i]->Contains(t) && states[i] == 0) {
        ++states[i];
        Trace().push_back(fmt::format("fire {} at {:.4f}", MixClips()[i]->Template().tag, t));
      }
    }
  }
};
struct RecTrack : TrackBase<RecClip, RecMixer> {};

// Sets the director's time back to the start of a clip whose end it reached.
struct LoopBehaviour : BehaviourBase {};
struct LoopClip : ClipBase<LoopBehaviour> {};
struct LoopMixer : Mixer<LoopClip> {
  void Process(const Frame&, Object*) override {
    for (LoopClip* c : MixClips()) {
      if (MixDirector()->Time() >= c->End()) MixDirector()->SetTime(c->Start());
    }
  }
};
struct LoopTrack : TrackBase<LoopClip, LoopMixer> {};

// Reads the times it is evaluated at, and the director time it sees while processing.
struct ProbeMixer : Mixer<RecClip> {
  static std::vector<std::pair<double, double>>& Seen() {
    static std::vector<std::pair<double, double>> s;
    return s;
  }
  void Process(const Frame& f, Object*) override { Seen().emplace_back(f.time, MixDirector()->Time()); }
};
struct ProbeTrack : TrackBase<RecClip, ProbeMixer> {};

}  // namespace tltest
