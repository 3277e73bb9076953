#pragma once
// The animator: runs a controller's state machine on its node in frame phase 10.
// Without a controller nothing is evaluated (a timeline may drive the bones instead);
// re-enabling resets every layer to its default state and every parameter to its default.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Controller.h"
#include "platform/core/Component.h"

namespace engine::anim {

enum class UpdateMode { Scaled, Unscaled };

struct ClipInfo {
  std::string name;
  float length = 0.0f;
};

// A parameter name for a call made every frame: the place it was last found is kept and
// checked by name at each use, so another controller finds it again.
class ParamName {
 public:
  explicit constexpr ParamName(std::string_view name) : m_name(name) {}
  std::string_view Name() const { return m_name; }

 private:
  friend class Animator;
  std::string_view m_name;
  mutable int m_at = -1;
};

class Animator : public Component {
 public:
  Animator() = default;
  Animator(const Animator& o);  // settings and controller; states start afresh
  Animator& operator=(const Animator&) = delete;

  // CRC-32 of the UTF-8 text as a signed int: state names ("Idle") and full paths
  // ("Base Layer.Idle") alike.
  static int32_t Hash(std::string_view text);

  const std::shared_ptr<Controller>& GetController() const { return m_controller; }
  // Null detaches; setting one (again) starts every layer at its default state.
  void SetController(std::shared_ptr<Controller> c);

  float Speed() const { return m_speed; }
  void SetSpeed(float s) { m_speed = s; }
  UpdateMode Mode() const { return m_mode; }
  void SetMode(UpdateMode m) { m_mode = m; }
  bool RootMotion() const { return m_rootMotion; }
  void SetRootMotion(bool on) { m_rootMotion = on; }

  // Parameters; an unknown name or a type that does not match warns and does nothing.
  void Set(std::string_view name, float v);
  void Set(std::string_view name, int v);
  void Set(std::string_view name, bool v);
  void Set(std::string_view name, double v) { Set(name, float(v)); }
  void Fire(std::string_view name);    // stays set until a transition consumes it
  void Unfire(std::string_view name);
  void Set(const ParamName& p, float v);
  void Set(const ParamName& p, int v);
  void Set(const ParamName& p, bool v);
  void Fire(const ParamName& p);
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  bool GetBool(std::string_view name) const;  // bools and triggers
  bool HasParam(std::string_view name) const;

  // Jumps at the next evaluation. layer -1: the first layer with such a state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

  int LayerCount() const { return m_controller ? int(m_controller->layers.size()) : 0; }
  std::string_view LayerName(int layer) const;
  int LayerIndex(std::string_view name) const;
  StateInfo Current(int layer) const;
  StateInfo Next(int layer) const;  // invalid unless in a transition
  bool InTransition(int layer) const;
  // Clips of the controller, in state order; ClipLength takes the last of a name.
  std::vector<ClipInfo> Clips() const;
  float ClipLength(std::string_view clipName) const;

  // Hook instances of this animator of a type.
  template <typename T>
  std::vector<T*> Hooks() const;

  // One evaluation (the animation system calls it with the frame time of the mode).
  inline void Evaluate(float dt);
  // Back to default states and parameter defaults.
  void ResetStates();

  void OnActivate() override;

 private:
  struct Run {
    int current = -1;
    float time = 0.0f;  // seconds in the state, scaled by the state's speed
    bool fresh = true;  // no evaluation has played it yet
    int next = -1;
    float nextTime = 0.0f;
    bool nextFresh = true;
    float elapsed = 0.0f;
    float duration = 0.0f;
    int pendingState = -1;
    float pendingTime = 0.0f;
    std::vector<int> hooked;  // states whose enter hook ran
    bool layerHooked = false;  // the layer has hook instances (m_layerHooked)
    // A transition scan that took nothing and met no exit time depends only on the
    // state and the parameters: while both stay, the next scan takes nothing either.
    bool quiet = false;
    int quietState = -1;
    uint64_t quietParams = 0;
    // While the animator is settled (m_settled): this layer's state, and the binding of
    // its clip once found.
    const State* settled = nullptr;
    ClipBinding* settledBinding = nullptr;
  };
  // A clip's binding below this animator's node.
  struct Bound {
    const Clip* clip;
    ClipBinding binding;
  };

  Param* FindParam(std::string_view name, ParamType type, bool warn);
  Param* FindParam(const ParamName& p, ParamType type);
  Param* Typed(Param& p, ParamType type, bool warn);
  const Param* FindParamConst(std::string_view name) const;
  // By the index the controller resolved, else by name.
  const Param* ParamAt(int index, const std::string& name) const;
  float ParamNumber(int index, const std::string& name) const;
  template <typename V>
  void Write(Param* p, V Param::*field, V v);
  ClipBinding& BindingOf(const Clip& clip);
  void ApplyClip(const Clip& clip, Node* n, float t, float w);
  const State* StateAt(int layer, int state) const {
    if (layer < 0 || layer >= LayerCount() || state < 0) return nullptr;
    const auto& states = m_controller->layers[size_t(layer)].states;
    return size_t(state) < states.size() ? &states[size_t(state)] : nullptr;
  }
  float StateLength(const State& s) const;
  bool StateLoops(const State& s) const;
  float StateSpeed(const State& s) const;
  // The same, in line for a state without a speed parameter.
  float SpeedOf(const State& s) const { return s.speedParam.empty() ? s.speed : StateSpeed(s); }
  StateInfo Info(int layer, int state, float time) const;
  bool ConditionsHold(const Transition& t, int layer) const;
  bool TryTransition(int layer);
  const State* Settled(int layer) const;
  // Notes whether every layer is settled, for the next evaluation.
  void NoteSettled();
  // The settled layers from the first on, while they stay so; the first layer not done.
  int EvaluateSettled(float d);
  // All of them when their clips hold transform tracks at most (posing those runs nobody's
  // code, so nothing can unsettle the animator on the way); false, with nothing done, else.
  bool PoseSettled(float d);
  // Evaluate's steps when it has more to do than move the times.
  void EvaluateSteps(float dt);
  float LayerWeight(int layer) const { return layer == 0 ? 1.0f : m_controller->layers[size_t(layer)].weight; }
  void Advance(int layer, float dt);
  void RunHooks(int layer);
  void Pose(int layer);
  void FireEvents(const State& s, float from, float to, bool includeFrom);

  std::shared_ptr<Controller> m_controller;
  std::vector<Param> m_params;
  std::vector<Run> m_runs;
  // Hook instances per layer, state and hook.
  using HookLists = std::vector<std::vector<std::vector<std::shared_ptr<StateHook>>>>;
  HookLists m_hooks;
  std::vector<std::string> m_warned;
  std::vector<bool> m_layerHooked;  // a layer with any hook instance
  uint64_t m_paramChanges = 0;      // counts changes of m_params' values
  // Every layer was settled at the end of the last evaluation, with no jump pending since,
  // and the parameters as they were then (m_settledParams): until one of them changes,
  // an evaluation only moves the times and poses the clips. m_settledPoses: a layer
  // has a clip.
  bool m_settled = false;
  bool m_settledPoses = false;
  uint64_t m_settledParams = 0;
  // A controller set while evaluating is kept until the evaluation ends, so what the
  // evaluation still reads of the old one stays alive and no new one can take its address.
  int m_evaluating = 0;
  std::vector<std::shared_ptr<Controller>> m_retired;
  std::vector<HookLists> m_retiredHooks;
  // A deque: a binding in use stays where it is while an evaluation inside a hook adds one.
  std::deque<Bound> m_bindings;
  uint64_t m_controllerSerial = 0;
  uint64_t m_bindingsSerial = 0;
  float m_speed = 1.0f;
  UpdateMode m_mode = UpdateMode::Scaled;
  bool m_rootMotion = false;
  bool m_registered = false;
};

void Animator::Evaluate(float dt) {
  if (m_settled && !m_settledPoses && m_settledParams == m_paramChanges) {
    // Nothing to pose, fire, call or switch: no code of others runs, only the times move.
    const float d = dt * m_speed;
    for (Run& r : m_runs) {
      r.time += d * SpeedOf(*r.settled);
      r.fresh = false;
    }
    return;
  }
  EvaluateSteps(dt);
}

template <typename T>
std::vector<T*> Animator::Hooks() const {
  std::vector<T*> out;
  for (auto& layer : m_hooks) {
    for (auto& state : layer) {
      for (auto& h : state) {
        if (auto* t = dynamic_cast<T*>(h.get())) out.push_back(t);
      }
    }
  }
  return out;
}

}  // namespace engine::anim
