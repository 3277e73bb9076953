// The animator's settings, parameters and queries; evaluation and the state queries are in
// AnimatorEval.cpp.
#include "platform/anim/Animator.h"

#include <cassert>
#include <cstring>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/Hash.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace engine::anim {

// Holds an animator's own copies of its controller's parameters, one run record per layer, and
// hook instances, with the calls that change or read them. SetController builds the hook lists,
// then ResetStates copies the parameter defaults and starts the runs. Writes find their parameter,
// then pass through Write, which counts real changes in m_paramChanges; evaluation compares that
// count to know whether its kept results still hold. Play only notes a jump in a run, for
// evaluation to take. Copying goes through SetController, so a copy shares the controller but gets
// its own hooks and default parameters.
Animator::Animator(const Animator& o)
    : Component(o), m_speed(o.m_speed), m_mode(o.m_mode), m_rootMotion(o.m_rootMotion) {
  SetController(o.m_controller);
}

int32_t Animator::Hash(std::string_view text) { return NameHash(text); }

void Animator::SetController(std::shared_ptr<Controller> c) {
  // Evaluations can nest through a hook, so this is a count; the retired lists are emptied when
  // the outermost one brings it back to zero.
  if (m_evaluating > 0) {
    if (m_controller) m_retired.push_back(m_controller);
    m_retiredHooks.push_back(std::move(m_hooks));  // moved whole: hook lists stay where they are
  }
  m_controller = std::move(c);
  ++m_controllerSerial;  // the clip bindings go at the next evaluation's start
  m_warned.clear();
  m_hooks.clear();
  m_layerHooked.clear();
  if (m_controller) {
    for (const auto& layer : m_controller->layers) {
      auto& perState = m_hooks.emplace_back();
      bool any = false;
      for (const auto& s : layer.states) {
        // Added even for a state without hooks, so that m_hooks[layer][state] keeps the
        // controller's own indices.
        auto& list = perState.emplace_back();
        for (const auto& make : s.hooks) {
          // A factory may return null. A layer whose factories all do so counts as unhooked.
          if (auto h = make()) list.push_back(std::move(h));
        }
        any = any || !list.empty();
      }
      m_layerHooked.push_back(any);
    }
  }
  // Last, because the new runs copy their layerHooked flag from the list filled above.
  ResetStates();
}

void Animator::ResetStates() {
  // Cleared before the runs go: Evaluate's short path dereferences each run's settled state, which
  // is null in a new run.
  m_settled = false;
  m_params.clear();
  m_runs.clear();
  if (!m_controller) return;
  m_params = m_controller->params;
  // The list was replaced without going through Write, so the change is counted here.
  ++m_paramChanges;
  for (const auto& layer : m_controller->layers) {
    Run r;
    // A layer without states gets -1, for which StateAt returns null, so nothing plays on it.
    r.current = layer.states.empty() ? -1 : layer.defaultState;
    // Before the push, m_runs.size() is the index of the layer being set up.
    r.layerHooked = m_runs.size() < m_layerHooked.size() && m_layerHooked[m_runs.size()];
    m_runs.push_back(r);
  }
}

void Animator::OnActivate() {
  // Re-enabling starts over, as a fresh animator would.
  ResetStates();
  // Later activations only reset. A copied animator starts with this flag false and so registers
  // itself.
  if (!m_registered) {
    m_registered = true;
    AnimSystem::Get().Add(this);
  }
}

// --- parameters ---

Param* Animator::Typed(Param& p, ParamType type, bool warn) {
  // Bools and triggers share the field b, so Set with a bool also works on a trigger. Ints and
  // floats do not mix: Set(name, 1) on a Float parameter warns and changes nothing.
  const bool boolish = (type == ParamType::Bool || type == ParamType::Trigger) &&
                       (p.type == ParamType::Bool || p.type == ParamType::Trigger);
  if (p.type == type || boolish) return &p;
  if (warn) Log::Warning("Animator on '{}': parameter '{}' has another type", node() ? node()->Name() : "", p.name);
  return nullptr;
}

Param* Animator::FindParam(std::string_view name, ParamType type, bool warn) {
  for (auto& p : m_params) {
    if (p.name == name) return Typed(p, type, warn);
  }
  if (warn) Log::Warning("Animator on '{}': parameter '{}' does not exist", node() ? node()->Name() : "", name);
  return nullptr;
}

namespace {
// The search when the kept place does not hold, out of the callers' way.
[[gnu::noinline]] Param* Search(std::vector<Param>& params, const ParamName& n, int& at) {
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].name != n.Name()) continue;
    // Written only on a match, so a failed search leaves the old place, which is checked again at
    // the next use.
    at = int(i);
    return &params[i];
  }
  return nullptr;
}
}  // namespace

// In line in the setters below, the only callers.
inline Param* Animator::FindParam(const ParamName& n, ParamType type) {
  // Names are unique in a controller, so the kept place holds while its name is there.
  const std::string_view name = n.m_name;
  // The initial -1 becomes the largest size_t and fails the range test, which leads to the search.
  const auto at = size_t(n.m_at);
  if (at < m_params.size()) {
    Param& p = m_params[at];
    // The type must match exactly here; a bool set on a trigger takes the search each time and is
    // accepted by Typed.
    if (p.type == type && p.name.size() == name.size() && std::memcmp(p.name.data(), name.data(), name.size()) == 0) {
      return &p;
    }
  }
  if (Param* p = Search(m_params, n, n.m_at)) return Typed(*p, type, true);
  return FindParam(name, type, true);  // its warning
}

const Param* Animator::FindParamConst(std::string_view name) const {
  for (auto& p : m_params) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const Param* Animator::ParamAt(int index, const std::string& name) const {
  // m_params is the controller's list, copied: the index the controller resolved holds.
  if (index >= 0 && size_t(index) < m_params.size()) {
    assert(m_params[size_t(index)].name == name);
    return &m_params[size_t(index)];
  }
  return FindParamConst(name);
}

// Setting the same value every frame leaves the count alone, so a settled animator stays settled.
// Going from 0.0f to -0.0f does count, though the two compare equal.
template <typename V>
void Animator::Write(Param* p, V Param::*field, V v) {
  if (!p) return;
  // Bit for bit, so a scan kept for the old values never meets a value it did not see.
  if (std::memcmp(&(p->*field), &v, sizeof v) != 0) ++m_paramChanges;
  p->*field = v;
}

void Animator::Set(std::string_view name, float v) { Write(FindParam(name, ParamType::Float, true), &Param::f, v); }
void Animator::Set(std::string_view name, int v) { Write(FindParam(name, ParamType::Int, true), &Param::i, v); }
void Animator::Set(std::string_view name, bool v) { Write(FindParam(name, ParamType::Bool, true), &Param::b, v); }
// Firing a trigger that is still set changes nothing: two calls before a transition consumes it
// act as one.
void Animator::Fire(std::string_view name) { Write(FindParam(name, ParamType::Trigger, true), &Param::b, true); }
void Animator::Unfire(std::string_view name) { Write(FindParam(name, ParamType::Trigger, true), &Param::b, false); }
void Animator::Set(const ParamName& p, float v) { Write(FindParam(p, ParamType::Float), &Param::f, v); }
void Animator::Set(const ParamName& p, int v) { Write(FindParam(p, ParamType::Int), &Param::i, v); }
void Animator::Set(const ParamName& p, bool v) { Write(FindParam(p, ParamType::Bool), &Param::b, v); }
void Animator::Fire(const ParamName& p) { Write(FindParam(p, ParamType::Trigger), &Param::b, true); }
// The getters neither check the type nor warn; each reads its own field, and an unknown name gives
// zero or false.
float Animator::GetFloat(std::string_view name) const {
  const Param* p = FindParamConst(name);
  return p ? p->f : 0.0f;
}
int Animator::GetInt(std::string_view name) const {
  const Param* p = FindParamConst(name);
  return p ? p->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParamConst(name);
  return p && p->b;
}
bool Animator::HasParam(std::string_view name) const { return FindParamConst(name) != nullptr; }

// --- states ---

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!m_controller) return;
  // Layer -1 searches from 0 to the last layer; layer 2 searches just that one. A layer past the
  // end skips the loop and ends in the warning.
  const int first = layer < 0 ? 0 : layer;
  const int last = layer < 0 ? LayerCount() - 1 : layer;
  for (int l = first; l <= last && l < LayerCount(); ++l) {
    const int s = m_controller->FindState(l, state);
    if (s < 0) continue;
    m_settled = false;  // the jump is taken by the steps of a full evaluation
    m_runs[size_t(l)].pendingState = s;
    // Kept as a fraction and multiplied by the state's length when the jump is taken: 0.5 in a
    // two-second state starts at one second. A second Play on the layer before then replaces the
    // first.
    m_runs[size_t(l)].pendingTime = normalizedTime;
    return;
  }
  Log::Warning("Animator on '{}': no state '{}' to play", node() ? node()->Name() : "", state);
}

std::string_view Animator::LayerName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return m_controller->layers[size_t(layer)].name;
}

int Animator::LayerIndex(std::string_view name) const { return m_controller ? m_controller->FindLayer(name) : -1; }

bool Animator::InTransition(int layer) const {
  if (layer < 0 || size_t(layer) >= m_runs.size()) return false;
  // A transition of zero duration switches the current state at once and never sets next, so it is
  // not reported here.
  return m_runs[size_t(layer)].next >= 0;
}

std::vector<ClipInfo> Animator::Clips() const {
  std::vector<ClipInfo> out;
  if (!m_controller) return out;
  std::vector<const Clip*> seen;
  for (const auto& c : m_controller->Clips()) {
    // Compared by address: a clip used by two states is listed once, while two clips with the same
    // name both stay.
    if (std::find(seen.begin(), seen.end(), c.get()) != seen.end()) continue;
    seen.push_back(c.get());
    out.push_back({c->Name(), c->Length()});
  }
  return out;
}

float Animator::ClipLength(std::string_view clipName) const {
  float len = 0.0f;
  for (const auto& c : Clips()) {
    // No early exit, so the last match wins: clips of one name with lengths 1.0 and 1.5 give 1.5.
    if (c.name == clipName) len = c.length;
  }
  return len;
}

}  // namespace engine::anim
