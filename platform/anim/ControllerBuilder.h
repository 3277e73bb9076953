#pragma once
// Controllers as content writes them:
//   ControllerBuilder c;
//   c.Float("Blend").Int("iPattern").Trigger("Cancel");
//   auto& base = c.Layer("Base Layer");
//   base.State("Idle", idle).Default();
//   base.Transition("Idle", "Squat").When("iPattern", anim::Eq, 2).Duration(0.1f);
//   auto controller = c.Build("Models/Animators/hero");
// Transitions name states that may be declared later; names are resolved by Build.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Controller.h"

namespace engine::anim {

class StateBuilder {
 public:
  StateBuilder& Default();
  StateBuilder& Speed(float s);
  // The state's speed times this float parameter, read at every evaluation.
  StateBuilder& SpeedParam(std::string param);
  StateBuilder& Loop(bool on);
  // 1D blend of clips by a float parameter.
  StateBuilder& Blend(std::string param, std::vector<BlendChild> children);
  StateBuilder& Hook(HookFactory make);
  template <typename T, typename... A>
  StateBuilder& Hook(A... args) {
    return Hook([=] { return std::shared_ptr<StateHook>(std::make_shared<T>(args...)); });
  }

 private:
  friend class LayerBuilder;
  friend class ControllerBuilder;
  State m_state;
  bool m_default = false;
};

class TransitionBuilder {
 public:
  TransitionBuilder& When(std::string param, Cmp cmp = If, float threshold = 0.0f);
  TransitionBuilder& ExitTime(float normalized);
  TransitionBuilder& Duration(float seconds);
  TransitionBuilder& Offset(float normalized);
  TransitionBuilder& ToSelf(bool on = true);

 private:
  friend class ControllerBuilder;
  friend class LayerBuilder;
  std::string m_from;  // empty: any state
  std::string m_to;
  Transition m_t;
};

class LayerBuilder {
 public:
  StateBuilder& State(std::string name, std::shared_ptr<Clip> clip = nullptr);
  TransitionBuilder& Transition(std::string from, std::string to);
  TransitionBuilder& AnyTransition(std::string to);
  LayerBuilder& Weight(float w);

 private:
  friend class ControllerBuilder;
  std::string m_name;
  float m_weight = 1.0f;
  std::deque<StateBuilder> m_states;
  std::deque<TransitionBuilder> m_transitions;
};

class ControllerBuilder {
 public:
  ControllerBuilder& Float(std::string name, float def = 0.0f);
  ControllerBuilder& Int(std::string name, int def = 0);
  ControllerBuilder& Bool(std::string name, bool def = false);
  ControllerBuilder& Trigger(std::string name);
  // Layers in order; asking for a name again returns the same layer.
  LayerBuilder& Layer(std::string name);

  std::shared_ptr<Controller> Build(std::string name) const;

 private:
  ControllerBuilder& AddParam(std::string name, ParamType type, float f, int i, bool b);
  std::vector<Param> m_params;
  std::deque<LayerBuilder> m_layers;
};

}  // namespace engine::anim
