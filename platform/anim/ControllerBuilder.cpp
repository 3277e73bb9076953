/*
 * Gathers parameters, layers, states and transitions by name, and turns the names into indices
 * only in Build. A transition may therefore be written before the states it joins, and a state
 * before the parameter it reads. Build works in a fixed order, parameters first, then a layer's
 * states, then its transitions, since each step searches what an earlier one stored. It works on
 * copies, so the builder keeps its contents and each call makes a separate Controller.
 */
#include "platform/anim/ControllerBuilder.h"

#include <algorithm>

#include "platform/anim/Hash.h"
#include "platform/core/Log.h"

namespace engine::anim {

StateBuilder& StateBuilder::Default() {
  m_default = true;
  return *this;
}
StateBuilder& StateBuilder::Speed(float s) {
  m_state.speed = s;
  return *this;
}
StateBuilder& StateBuilder::SpeedParam(std::string param) {
  m_state.speedParam = std::move(param);
  return *this;
}
StateBuilder& StateBuilder::Loop(bool on) {
  // Three-valued: 1 or 0 overrides the clip, while a state on which this is not called stays at
  // -1.
  m_state.loop = on ? 1 : 0;
  return *this;
}
StateBuilder& StateBuilder::Blend(std::string param, std::vector<BlendChild> children) {
  // Keeps the children in rising threshold order, as State::blend requires; equal thresholds stay
  // in the order given.
  std::stable_sort(children.begin(), children.end(), [](auto& a, auto& b) { return a.threshold < b.threshold; });
  m_state.blendParam = std::move(param);
  m_state.blend = std::move(children);
  return *this;
}
StateBuilder& StateBuilder::Hook(HookFactory make) {
  // An empty factory is dropped, so every stored hook is callable.
  if (make) m_state.hooks.push_back(std::move(make));
  return *this;
}

TransitionBuilder& TransitionBuilder::When(std::string param, Cmp cmp, float threshold) {
  m_t.conditions.push_back({std::move(param), cmp, threshold});
  return *this;
}
TransitionBuilder& TransitionBuilder::ExitTime(float normalized) {
  // The flag is set along with the value because exitTime already defaults to 1.0 and cannot show
  // by itself that an exit time was asked for.
  m_t.hasExitTime = true;
  m_t.exitTime = normalized;
  return *this;
}
TransitionBuilder& TransitionBuilder::Duration(float seconds) {
  m_t.duration = seconds < 0.0f ? 0.0f : seconds;
  return *this;
}
TransitionBuilder& TransitionBuilder::Offset(float normalized) {
  m_t.offset = normalized;
  return *this;
}
TransitionBuilder& TransitionBuilder::ToSelf(bool on) {
  m_t.toSelf = on;
  return *this;
}

StateBuilder& LayerBuilder::State(std::string name, std::shared_ptr<Clip> clip) {
  // A repeated name returns the existing state's builder, and a null clip leaves its clip in
  // place, so State("Idle") without a clip can be used to go on configuring it.
  for (auto& s : m_states) {
    if (s.m_state.name == name) {
      if (clip) s.m_state.clip = std::move(clip);
      return s;
    }
  }
  auto& s = m_states.emplace_back();
  s.m_state.name = std::move(name);
  s.m_state.clip = std::move(clip);
  return s;
}

TransitionBuilder& LayerBuilder::Transition(std::string from, std::string to) {
  auto& t = m_transitions.emplace_back();
  t.m_from = std::move(from);
  t.m_to = std::move(to);
  return t;
}

// The empty source name is the mark for any state; Build turns it into from = -1.
TransitionBuilder& LayerBuilder::AnyTransition(std::string to) { return Transition({}, std::move(to)); }

LayerBuilder& LayerBuilder::Weight(float w) {
  m_weight = w;
  return *this;
}

ControllerBuilder& ControllerBuilder::AddParam(std::string name, ParamType type, float f, int i, bool b) {
  for (auto& p : m_params) {
    if (p.name == name) {
      // Redeclaring a parameter replaces its type and default but keeps its position and hash, so
      // no duplicate name arises for FindParam to miss.
      p = Param{p.name, p.hash, type, f, i, b};
      return *this;
    }
  }
  const int32_t h = NameHash(name);
  m_params.push_back(Param{std::move(name), h, type, f, i, b});
  return *this;
}

ControllerBuilder& ControllerBuilder::Float(std::string name, float def) {
  return AddParam(std::move(name), ParamType::Float, def, 0, false);
}
ControllerBuilder& ControllerBuilder::Int(std::string name, int def) {
  return AddParam(std::move(name), ParamType::Int, 0.0f, def, false);
}
ControllerBuilder& ControllerBuilder::Bool(std::string name, bool def) {
  return AddParam(std::move(name), ParamType::Bool, 0.0f, 0, def);
}
ControllerBuilder& ControllerBuilder::Trigger(std::string name) {
  return AddParam(std::move(name), ParamType::Trigger, 0.0f, 0, false);
}

LayerBuilder& ControllerBuilder::Layer(std::string name) {
  for (auto& l : m_layers) {
    if (l.m_name == name) return l;
  }
  auto& l = m_layers.emplace_back();
  l.m_name = std::move(name);
  return l;
}

std::shared_ptr<Controller> ControllerBuilder::Build(std::string name) const {
  auto c = std::make_shared<Controller>(name);
  c->params = m_params;
  for (const auto& lb : m_layers) {
    anim::Layer layer;
    layer.name = lb.m_name;
    layer.weight = lb.m_weight;
    for (const auto& sb : lb.m_states) {
      anim::State s = sb.m_state;
      s.shortHash = NameHash(s.name);
      // For layer "Base" and state "Run" this hashes "Base.Run", the form FindState matches
      // besides the short name.
      s.fullPathHash = NameHash(layer.name + "." + s.name);
      // Taken before the push below, the size is this state's own index: 2 for the third state. If
      // several are marked, the last wins; if none is, index 0 stays.
      if (sb.m_default) layer.defaultState = int(layer.states.size());
      if (!s.speedParam.empty()) {
        const int pi = c->FindParam(s.speedParam);
        if (pi < 0 || c->params[size_t(pi)].type != ParamType::Float) {
          Log::Warning("Controller {}: state {} takes its speed from '{}', which is no float parameter; speed {} kept",
                       name, s.name, s.speedParam, s.speed);
          // With the name cleared and the index left at -1, the state looks as if no speed
          // parameter had been set.
          s.speedParam.clear();
        } else {
          s.speedParamIndex = pi;
        }
      }
      if (!s.blendParam.empty()) s.blendParamIndex = c->FindParam(s.blendParam);
      layer.states.push_back(std::move(s));
    }
    // The layer has to be stored before its transitions are resolved, because FindState searches
    // the controller's layers by index.
    c->layers.push_back(std::move(layer));
    const int li = int(c->layers.size()) - 1;
    for (const auto& tb : lb.m_transitions) {
      anim::Transition t = tb.m_t;
      t.from = tb.m_from.empty() ? -1 : c->FindState(li, tb.m_from);
      t.to = c->FindState(li, tb.m_to);
      // A from of -1 can mean any state or a failed lookup, so the source name is tested too: an
      // empty one passes, an unknown one drops the transition.
      if ((!tb.m_from.empty() && t.from < 0) || t.to < 0) {
        Log::Warning("Controller {}: transition {} -> {} names an unknown state; dropped", name,
                     tb.m_from.empty() ? "(any)" : tb.m_from, tb.m_to);
        continue;
      }
      for (auto& cond : t.conditions) {
        // An unknown parameter only logs a warning: the condition stays with index -1 and the
        // transition is still added.
        cond.paramIndex = c->FindParam(cond.param);
        if (cond.paramIndex < 0) {
          Log::Warning("Controller {}: transition {} -> {} tests the unknown parameter '{}'", name,
                       tb.m_from.empty() ? "(any)" : tb.m_from, tb.m_to, cond.param);
        }
      }
      c->layers[size_t(li)].transitions.push_back(std::move(t));
    }
  }
  return c;
}

}  // namespace engine::anim
