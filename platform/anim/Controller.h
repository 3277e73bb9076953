#pragma once
// Animator controllers: parameters, layers of states and the transitions between them.
// Built once per path by ControllerBuilder and shared by every animator that uses it, so it
// is not changed once built: Build resolves the parameter names it uses to indices.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Clip.h"

namespace engine::anim {

class Animator;

enum class ParamType { Float, Int, Bool, Trigger };
// Unscoped so content reads naturally: When("iPattern", anim::Eq, 2).
enum Cmp : int { If, IfNot, Greater, Less, Eq, NotEq };

struct Param {
  std::string name;
  int32_t hash = 0;
  ParamType type = ParamType::Float;
  float f = 0.0f;
  int i = 0;
  bool b = false;  // bools and triggers
};

struct Condition {
  std::string param;
  Cmp cmp = If;
  float threshold = 0.0f;
  int paramIndex = -1;  // into the controller's params; -1: found by name
};

struct Transition {
  int from = -1;  // -1: from any state
  int to = 0;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;   // normalized time of the source
  float duration = 0.0f;   // seconds
  float offset = 0.0f;     // normalized start time of the destination
  bool toSelf = false;     // an any-state transition may restart the current state
};

struct State;

// What a state hook and the state queries see.
struct StateInfo {
  const State* state = nullptr;  // null: none
  int32_t shortHash = 0;
  int32_t fullPathHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;
  bool valid() const { return state != nullptr; }
  // By short name or by "Layer.State".
  bool Is(std::string_view nameOrPath) const;
  // The same by a name's hash (Animator::Hash), made once by a caller that asks every frame.
  bool IsHash(int32_t hash) const { return state && (hash == shortHash || hash == fullPathHash); }
  std::string_view Name() const;
};

class StateHook {
 public:
  virtual ~StateHook() = default;
  virtual void OnEnter(Animator&, const StateInfo&, int /*layer*/) {}
  virtual void OnUpdate(Animator&, const StateInfo&, int /*layer*/) {}
  virtual void OnExit(Animator&, const StateInfo&, int /*layer*/) {}
};
using HookFactory = std::function<std::shared_ptr<StateHook>()>;

struct BlendChild {
  float threshold = 0.0f;
  std::shared_ptr<Clip> clip;
};

struct State {
  std::string name;
  int32_t shortHash = 0;
  int32_t fullPathHash = 0;
  std::shared_ptr<Clip> clip;
  std::string blendParam;          // 1D blend over children when set
  std::vector<BlendChild> blend;   // by threshold
  float speed = 1.0f;
  std::string speedParam;          // a float parameter multiplying speed when set
  int blendParamIndex = -1;        // into the controller's params; -1: found by name
  int speedParamIndex = -1;
  int loop = -1;                   // -1: the clip's own setting
  std::vector<HookFactory> hooks;
};

struct Layer {
  std::string name;
  std::vector<State> states;
  std::vector<Transition> transitions;  // in authored order
  int defaultState = 0;
  float weight = 1.0f;
};

class Controller {
 public:
  explicit Controller(std::string name) : m_name(std::move(name)) {}
  const std::string& Name() const { return m_name; }

  std::vector<Param> params;
  std::vector<Layer> layers;

  int FindParam(std::string_view name) const;
  int FindLayer(std::string_view name) const;
  // A state by short name, full path or either hash, in one layer; -1 when absent.
  int FindState(int layer, std::string_view nameOrPath) const;
  int FindState(int layer, int32_t hash) const;
  // Every clip its states use, in state order (blend children included).
  std::vector<std::shared_ptr<Clip>> Clips() const;

 private:
  std::string m_name;
};

}  // namespace engine::anim
