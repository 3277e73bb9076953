/*
 * Plays a timeline by building a graph of mixers and clip behaviours from the asset and evaluating
 * it at a time that Step advances. Play builds the graph and runs the hooks, Tick or a driving
 * director leads to Step, and Step wraps the time before EvaluateGraph hands it to the tracks.
 * Hooks and processing may call back into the director, so the state changes before hooks run, and
 * a graph stays alive until the walk over it is done. m_timeSet marks a time to be used as it is,
 * without adding the frame time.
 */
#include "platform/anim/timeline/Director.h"

#include <cmath>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/timeline/Graph.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/PooledMemory.h"

namespace engine::timeline {

TrackAsset* TimelineAsset::FindTrack(std::string_view name) const {
  for (auto& t : m_tracks) {
    if (t->Name() == name) return t.get();
  }
  return nullptr;
}

// An empty track ends at 0.
double TrackAsset::End() const {
  double e = 0.0;
  for (auto& c : m_clips) e = std::max(e, c->End());
  return e;
}

namespace detail {
Handle HandleOf(const Director& d) { return d.GetHandle(); }
}  // namespace detail

namespace {
// The animation phase keeps which directors play: each change is noted there.
void SetPlayState(PlayState& state, PlayState to) {
  // Setting the same state again is no change, so the animation system is not told.
  if (state == to) return;
  state = to;
  anim::AnimSystem::NotePlayStateChange();
}
}  // namespace

Director::Director() = default;
Director::~Director() = default;

// Time, play state, driver and registration keep their defaults, so a copy of a playing director
// starts stopped and unregistered.
Director::Director(const Director& o)
    : Component(o),
      m_asset(o.m_asset),
      m_wrap(o.m_wrap),
      m_mode(o.m_mode),
      m_playOnEnable(o.m_playOnEnable),
      m_bindings(o.m_bindings),
      m_refs(o.m_refs) {}

void Director::SetAsset(std::shared_ptr<TimelineAsset> asset) {
  if (asset == m_asset) return;
  // A graph can exist while stopped, since Evaluate builds one without playing. It is torn down
  // while m_asset is still the asset it was built from.
  if (m_graph || m_state != PlayState::Stopped) Stop();
  m_asset = std::move(asset);
}

void Director::SetTime(double t) {
  m_time = t;
  m_timeSet = true;
}

// --- play state ---

void Director::Play() {
  if (!m_asset) {
    Log::Warning("Director on '{}' has no timeline to play", node() ? node()->Name() : "");
    return;
  }
  if (!m_registered && Engine::HasCurrent()) {
    m_registered = true;
    anim::AnimSystem::Get().Add(this);
  }
  if (m_state == PlayState::Playing) return;
  if (m_state == PlayState::Paused && m_graph) {
    SetPlayState(m_state, PlayState::Playing);
    RunHooks(&BehaviourBase::OnPlay);
    played(*this);
    return;
  }
  // Left by an Evaluate while stopped. Play starts from a fresh graph, so this one gets its
  // teardown hooks first.
  if (m_graph) Teardown();
  Build();
  SetPlayState(m_state, PlayState::Playing);
  m_timeSet = true;  // the first evaluation is at the current time
  // An OnBuild or OnPlay hook may stop or restart this director. Comparing with g shows that, and
  // holding g keeps a new graph from taking the old one's address.
  auto g = m_graph;
  RunHooks(&BehaviourBase::OnBuild);
  if (m_graph != g) return;
  RunHooks(&BehaviourBase::OnPlay);
  if (m_graph == g) played(*this);
}

void Director::Pause() {
  if (m_state != PlayState::Playing) return;
  SetPlayState(m_state, PlayState::Paused);
  RunHooks(&BehaviourBase::OnPause);
  paused(*this);
}

void Director::Stop() {
  const bool wasRunning = m_state != PlayState::Stopped;
  // Passing through Paused gives the hooks OnPause before OnTeardown. A director that was already
  // paused skips this, so OnPause does not run twice.
  if (m_state == PlayState::Playing) {
    SetPlayState(m_state, PlayState::Paused);
    RunHooks(&BehaviourBase::OnPause);
  }
  SetPlayState(m_state, PlayState::Stopped);
  Teardown();
  // Reset only after the teardown hooks, which can still read the time that was reached.
  m_time = 0.0;
  m_timeSet = true;
  m_driver = nullptr;
  if (wasRunning) stopped(*this);
}

void Director::Evaluate() {
  if (!m_asset) return;
  if (!m_graph) {
    Build();
    RunHooks(&BehaviourBase::OnBuild);
  }
  // The play state is left alone and the frame time is 0, so this shows the current time without
  // advancing it.
  EvaluateGraph(m_time, 0.0f);
}

// --- graph ---

void Director::Build() {
  auto g = engine::detail::MakePooled<Graph>();
  g->asset = m_asset;
  g->tracks.reserve(m_asset->Tracks().size());
  for (const auto& tr : m_asset->Tracks()) {
    if (!tr || tr->Muted()) continue;
    Graph::TrackRun run;
    run.track = tr.get();
    run.behaviours.reserve(tr->Clips().size());
    std::vector<ClipAsset*> clips;
    for (const auto& c : tr->Clips()) {
      // The mixer gets every clip of the track, also those that make no behaviour.
      clips.push_back(c.get());
      std::shared_ptr<BehaviourBase> b;
      Engine::Guard("timeline clip", [&] { b = c->CreateBehaviour(*this); });
      if (!b) continue;
      // Takes the plain pointer before b is moved from on the next line. The shared pointer in
      // behaviours keeps the object alive for it.
      if (b->ProcessesClip()) run.processing.emplace_back(c.get(), b.get());
      run.behaviours.emplace_back(c.get(), std::move(b));
    }
    Engine::Guard("timeline track", [&] { run.mixer = tr->CreateMixer(*this, clips); });
    run.mixerAt = run.mixer.get();
    g->tracks.push_back(std::move(run));
  }
  m_graph = std::move(g);
}

void Director::Teardown() {
  if (!m_graph) return;
  // The hooks run while m_graph is still set. One of them may call Stop and let the graph go
  // already, hence the second check of m_graph below.
  RunHooks(&BehaviourBase::OnTeardown);
  // A graph let go while it is being evaluated lives until that evaluation ends.
  if (m_evaluating > 0 && m_graph) m_retired.push_back(std::move(m_graph));
  m_graph.reset();
}

void Director::RunHooks(void (BehaviourBase::*hook)(Director&)) {
  // This count keeps the graph alive when a hook stops the director. The walk still goes on to the
  // end, so the remaining members get the hook too.
  const auto g = m_graph;
  if (!g) return;
  for (auto& run : g->tracks) {
    if (run.mixer) Engine::Guard("timeline hook", [&] { ((*run.mixer).*hook)(*this); });
    for (auto& entry : run.behaviours) {
      auto& b = entry.second;  // a plain reference: lambdas cannot capture bindings everywhere
      if (b) Engine::Guard("timeline hook", [&] { ((*b).*hook)(*this); });
    }
  }
}

void Director::EvaluateGraph(double t, float dt) {
  Graph* const g = m_graph.get();
  if (!g) return;
  // What it runs may stop this director: the graph is then kept (see Teardown) until the
  // outermost evaluation ends, so it is walked without holding a count on it.
  struct Depth {
    Director& d;
    explicit Depth(Director& dir) : d(dir) { ++d.m_evaluating; }
    ~Depth() {
      if (--d.m_evaluating == 0 && !d.m_retired.empty()) d.m_retired.clear();
    }
  } depth(*this);
  Frame f{t, dt, this, nullptr};
  for (auto& run : g->tracks) {
    // A run starts at version 0 and the director at 1, so the first evaluation looks the binding
    // up, and later ones only after SetBinding.
    if (run.bindingsVersion != m_bindingsVersion) {
      const Binding* b = FindBinding(run.track);
      run.target = b ? b->target : Ref<Object>();
      run.node = b ? b->node : Ref<Node>();
      run.targetIsNode = b && b->node.GetHandle() == b->target.GetHandle();
      run.bindingsVersion = m_bindingsVersion;
    }
    Object* bound = run.target.Get();
    // A bound node is its own node: one handle read instead of two.
    f.boundNode = !bound ? nullptr : run.targetIsNode ? static_cast<Node*>(bound) : run.node.Get();
    for (auto& [clip, beh] : run.processing) {
      if (clip->Contains(t)) Engine::Guard("timeline process", [&, b = beh] { b->Process(f, bound); });
    }
    // The mixer runs after the clip behaviours of its track, so it can use what they did in this
    // evaluation.
    if (MixerBase* m = run.mixerAt) Engine::Guard("timeline process", [&] { m->Process(f, bound); });
    if (m_graph.get() != g) break;  // stopped by what it ran
  }
}

void Director::Tick(float dt) {
  // A driven director gets its time from DriveTo. Ticking it as well would advance it twice in a
  // frame.
  if (m_state != PlayState::Playing || m_driver || m_mode == UpdateMode::Manual) return;
  Step(dt);
}

void Director::Step(float dt) {
  double t = m_timeSet ? m_time : m_time + double(dt);
  m_timeSet = false;
  const double dur = Duration();
  bool ending = false;
  // With a duration of 4, a time of 3.9 and a step of 0.3 reach 4.2: Hold evaluates at 4, Loop at
  // 0.2, and None at 4 before it stops.
  if (t >= dur) {
    switch (m_wrap) {
      case Wrap::Hold:
        t = dur;
        break;
      case Wrap::Loop:
        t = dur > 0.0 ? std::fmod(t, dur) : 0.0;
        break;
      case Wrap::None:
        t = dur;
        ending = true;
        break;
    }
  }
  m_time = t;
  EvaluateGraph(t, dt);
  // Stops after the evaluation, so the end of the timeline is shown first. If something it ran set
  // a new time, m_timeSet is true again and playing goes on from there.
  if (ending && m_state == PlayState::Playing && !m_timeSet) Stop();
}

void Director::BeginDriven(Director& by) {
  // Set before Play, so hooks run by it already see this director as driven.
  m_driver = Ref<Director>(&by);
  if (m_state != PlayState::Playing) Play();
}

void Director::DriveTo(double t, float dt) {
  if (m_state != PlayState::Playing) return;
  // Makes Step take t as it is. The wrap mode still applies: a looping sub-timeline of length 2
  // driven to 5 shows 1.
  SetTime(t);
  Step(dt);
}

void Director::EndDriven() {
  m_driver = nullptr;
  if (m_state == PlayState::Playing) Pause();
}

// --- bindings and references ---

std::vector<Output> Director::Outputs() const {
  std::vector<Output> out;
  if (!m_asset) return out;
  for (auto& t : m_asset->Tracks()) out.push_back({t->Name(), t.get()});
  return out;
}

TrackAsset* Director::FindTrack(std::string_view name) const { return m_asset ? m_asset->FindTrack(name) : nullptr; }

const Director::Binding* Director::FindBinding(const TrackAsset* track) const {
  for (auto& b : m_bindings) {
    if (b.track == track) return &b;
  }
  return nullptr;
}

Object* Director::GetBinding(const TrackAsset* track) const {
  const Binding* b = FindBinding(track);
  return b ? b->target.Get() : nullptr;
}

Object* Director::GetBinding(std::string_view trackName) const { return GetBinding(FindTrack(trackName)); }

void Director::SetBinding(const TrackAsset* track, Object* target) {
  if (!track) return;
  // Keeps one binding per track. A null target only removes the old one.
  std::erase_if(m_bindings, [track](const Binding& b) { return b.track == track; });
  ++m_bindingsVersion;
  if (target) m_bindings.push_back({track, Ref<Object>(target), Ref<Node>(AsNode(target))});
}

bool Director::SetBinding(std::string_view trackName, Object* target) {
  TrackAsset* t = FindTrack(trackName);
  if (!t) {
    Log::Warning("Director on '{}': no track '{}' to bind", node() ? node()->Name() : "", trackName);
    return false;
  }
  SetBinding(t, target);
  return true;
}

Object* Director::GetReference(std::string_view name) const {
  for (auto& [n, r] : m_refs) {
    if (n == name) return r.Get();
  }
  return nullptr;
}

void Director::SetReference(std::string_view name, Object* target) {
  for (auto& [n, r] : m_refs) {
    if (n == name) {
      r = Ref<Object>(target);
      return;
    }
  }
  m_refs.emplace_back(std::string(name), Ref<Object>(target));
}

void Director::ClearReference(std::string_view name) {
  std::erase_if(m_refs, [&](auto& e) { return e.first == name; });
}

// --- hooks ---

void Director::OnActivate() {
  // Play may have registered this director already, and the flag keeps it from being added twice.
  if (!m_registered) {
    m_registered = true;
    anim::AnimSystem::Get().Add(this);
  }
  if (m_playOnEnable && m_asset) Play();
}

void Director::OnDeactivate() { Stop(); }
void Director::OnDestroyed() { Stop(); }

}  // namespace engine::timeline
