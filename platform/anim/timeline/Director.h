#pragma once
// The director: plays a timeline asset on its node. Play on a stopped director builds a
// fresh graph (clip behaviours copied from their templates, exposed references resolved
// through this director, one mixer per track), runs the graph-start hooks, then the play
// hooks. Pause keeps graph and time; Stop destroys the graph and resets time to 0.
// Evaluated in frame phase 10 after the animators.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/timeline/Track.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"

namespace engine::timeline {

enum class Wrap { Hold, Loop, None };
enum class UpdateMode { Scaled, Unscaled, Manual };
enum class PlayState { Stopped, Playing, Paused };

struct Output {
  std::string streamName;
  TrackAsset* track = nullptr;
};

class Graph;

class Director : public Component {
 public:
  Director();
  Director(const Director& o);  // asset, settings, bindings and references; no graph
  Director& operator=(const Director&) = delete;
  ~Director() override;

  const std::shared_ptr<TimelineAsset>& Asset() const { return m_asset; }
  // Stops a running graph first.
  void SetAsset(std::shared_ptr<TimelineAsset> asset);

  // Seconds. A time set now is the time of the next evaluation; set while the graph is
  // being processed, the processing of this evaluation goes on and sees the new value.
  double Time() const { return m_time; }
  void SetTime(double t);
  double Duration() const { return m_asset ? m_asset->Duration() : 0.0; }

  PlayState State() const { return m_state; }
  bool IsPlaying() const { return m_state == PlayState::Playing; }
  Wrap WrapMode() const { return m_wrap; }
  void SetWrapMode(Wrap w) { m_wrap = w; }
  UpdateMode Mode() const { return m_mode; }
  void SetMode(UpdateMode m) { m_mode = m; }
  bool PlayOnEnable() const { return m_playOnEnable; }
  void SetPlayOnEnable(bool on) { m_playOnEnable = on; }

  void Play();
  void Pause();
  void Resume() { if (m_state == PlayState::Paused) Play(); }
  void Stop();
  // Evaluates the graph at the current time now (building it when there is none).
  void Evaluate();

  // Outputs in track order, and bindings by track or by stream name.
  std::vector<Output> Outputs() const;
  TrackAsset* FindTrack(std::string_view name) const;
  Object* GetBinding(const TrackAsset* track) const;
  Object* GetBinding(std::string_view trackName) const;
  void SetBinding(const TrackAsset* track, Object* target);
  bool SetBinding(std::string_view trackName, Object* target);  // false: no such track

  // Exposed references by name.
  Object* GetReference(std::string_view name) const;
  void SetReference(std::string_view name, Object* target);
  void ClearReference(std::string_view name);

  Delegate<void(Director&)> played;
  Delegate<void(Director&)> paused;
  Delegate<void(Director&)> stopped;

  bool HasGraph() const { return m_graph != nullptr; }
  // Per-frame advance by the animation system.
  void Tick(float dt);
  // A control clip of another director takes over this one's clock (and gives it back).
  void BeginDriven(Director& by);
  void DriveTo(double t, float dt);
  void EndDriven();
  bool IsDriven() const { return bool(m_driver); }

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void Build();
  void Step(float dt);
  void Teardown();
  void EvaluateGraph(double t, float dt);
  void RunHooks(void (BehaviourBase::*hook)(Director&));

  std::shared_ptr<TimelineAsset> m_asset;
  double m_time = 0.0;
  bool m_timeSet = true;  // the next evaluation uses m_time as it is
  PlayState m_state = PlayState::Stopped;
  Wrap m_wrap = Wrap::Hold;
  UpdateMode m_mode = UpdateMode::Scaled;
  bool m_playOnEnable = false;
  bool m_registered = false;
  Ref<Director> m_driver;
  struct Binding {
    const TrackAsset* track;
    Ref<Object> target;
    Ref<Node> node;  // the target's node, found once
  };
  const Binding* FindBinding(const TrackAsset* track) const;
  std::vector<Binding> m_bindings;
  uint64_t m_bindingsVersion = 1;  // moves on with every binding change
  std::vector<std::pair<std::string, Ref<Object>>> m_refs;
  std::shared_ptr<Graph> m_graph;  // shared: a hook may stop the director mid-walk
  int m_evaluating = 0;  // evaluations under way (nested when what they run evaluates again)
  std::vector<std::shared_ptr<Graph>> m_retired;  // let go while being evaluated
};

template <typename T>
T* ExposedRef<T>::Resolve(const Director& d) const {
  if (!name.empty()) {
    if (Object* o = d.GetReference(name)) {
      if (auto* t = dynamic_cast<T*>(o)) return t;
      if constexpr (std::is_same_v<T, Node>) return AsNode(o);
    }
  }
  return fallback.Get();
}

}  // namespace engine::timeline
