// One evaluation of an animator: pending jumps, time, events, transitions, state hooks
// and the pose, layer by layer; and the state queries, which read the same state functions.
#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPose.h"
#include "platform/anim/Events.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace engine::anim {
namespace {
// The two blend children around v and the weight of the second.
struct BlendPick {
  const BlendChild* a = nullptr;
  const BlendChild* b = nullptr;
  float w = 0.0f;
};
BlendPick Pick(const State& s, float v) {
  BlendPick p;
  if (s.blend.empty()) return p;
  if (v <= s.blend.front().threshold || s.blend.size() == 1) {
    p.a = &s.blend.front();
    return p;
  }
  if (v >= s.blend.back().threshold) {
    p.a = &s.blend.back();
    return p;
  }
  for (size_t i = 0; i + 1 < s.blend.size(); ++i) {
    const auto& lo = s.blend[i];
    const auto& hi = s.blend[i + 1];
    if (v >= lo.threshold && v <= hi.threshold) {
      p.a = &lo;
      p.b = &hi;
      const float span = hi.threshold - lo.threshold;
      p.w = span > 0.0f ? (v - lo.threshold) / span : 0.0f;
      break;
    }
  }
  return p;
}
float ClipLen(const BlendChild* c) { return c && c->clip ? c->clip->Length() : 0.0f; }
}  // namespace

float Animator::ParamNumber(int index, const std::string& name) const {
  const Param* p = ParamAt(index, name);
  if (!p) return 0.0f;
  return p->type == ParamType::Int ? float(p->i) : p->f;
}

float Animator::StateLength(const State& s) const {
  if (!s.blend.empty()) {
    BlendPick p = Pick(s, ParamNumber(s.blendParamIndex, s.blendParam));
    return p.b ? ClipLen(p.a) + (ClipLen(p.b) - ClipLen(p.a)) * p.w : ClipLen(p.a);
  }
  return s.clip ? s.clip->Length() : 1.0f;
}

bool Animator::StateLoops(const State& s) const {
  if (s.loop >= 0) return s.loop == 1;
  if (s.clip) return s.clip->Loop();
  return !s.blend.empty() && s.blend.front().clip && s.blend.front().clip->Loop();
}

float Animator::StateSpeed(const State& s) const {
  return s.speedParam.empty() ? s.speed : s.speed * ParamNumber(s.speedParamIndex, s.speedParam);
}

StateInfo Animator::Info(int layer, int state, float time) const {
  StateInfo info;
  const State* s = StateAt(layer, state);
  if (!s) return info;
  info.state = s;
  info.shortHash = s->shortHash;
  info.fullPathHash = s->fullPathHash;
  info.length = StateLength(*s);
  info.normalizedTime = time / (info.length > 0.0f ? info.length : 1.0f);
  info.speed = StateSpeed(*s);
  info.loop = StateLoops(*s);
  return info;
}

StateInfo Animator::Current(int layer) const {
  if (layer < 0 || layer >= LayerCount() || size_t(layer) >= m_runs.size()) return {};
  const Run& r = m_runs[size_t(layer)];
  return Info(layer, r.current, r.time);
}

StateInfo Animator::Next(int layer) const {
  if (layer < 0 || layer >= LayerCount() || size_t(layer) >= m_runs.size()) return {};
  const Run& r = m_runs[size_t(layer)];
  return r.next >= 0 ? Info(layer, r.next, r.nextTime) : StateInfo{};
}

// No transition under way, no hook to call, a scan kept as taking nothing, one plain clip
// (or none) without events: nothing of this layer can fire or switch. Its state, else null.
inline const State* Animator::Settled(int l) const {
  const Run& r = m_runs[size_t(l)];
  if (r.next >= 0 || !r.quiet || r.quietState != r.current || r.quietParams != m_paramChanges || r.layerHooked) {
    return nullptr;
  }
  // r.current is a state of this layer (the scan was kept in it); l is below LayerCount().
  const auto& states = m_controller->layers[size_t(l)].states;
  if (size_t(r.current) >= states.size()) return nullptr;
  const State& s = states[size_t(r.current)];
  return s.blend.empty() && (!s.clip || s.clip->events.empty()) ? &s : nullptr;
}

void Animator::NoteSettled() {
  m_settled = false;
  m_settledPoses = false;
  if (!m_controller || m_runs.size() != m_controller->layers.size()) return;
  for (int l = 0; l < LayerCount(); ++l) {
    Run& r = m_runs[size_t(l)];
    r.settled = r.pendingState < 0 ? Settled(l) : nullptr;
    r.settledBinding = nullptr;
    if (!r.settled) return;
    m_settledPoses = m_settledPoses || r.settled->clip;
  }
  m_settled = true;
  m_settledParams = m_paramChanges;
}

// What the Settled branch of Evaluate does for each layer, from the first, without asking
// again what cannot have changed: only a clip's events (clips are not frozen) and what a
// pose may have set off (a key that activates a node runs hooks) are looked at.
inline int Animator::EvaluateSettled(float d) {
  const int count = int(m_runs.size());
  for (int l = 0; l < count; ++l) {
    Run& r = m_runs[size_t(l)];
    const State& s = *r.settled;
    const Clip* c = s.clip.get();
    if (c && !c->events.empty()) return l;
    r.time += d * StateSpeed(s);
    r.fresh = false;
    if (!c || (c->transforms.empty() && c->actives.empty() && c->sprites.empty() && c->colors.empty())) continue;
    const float w = LayerWeight(l);
    Node* n = node();
    if (!n || w <= 0.0f) continue;
    if (!r.settledBinding) r.settledBinding = &BindingOf(*c);
    c->Apply(n, c->LocalTime(r.time), w, *r.settledBinding);  // as ApplyClip does
    if (!m_settled || m_settledParams != m_paramChanges) return l + 1;
  }
  return count;
}

[[gnu::always_inline]] inline bool Animator::PoseSettled(float d) {
  for (const Run& r : m_runs) {
    const Clip* c = r.settled->clip.get();
    if (c && !(c->events.empty() && c->actives.empty() && c->sprites.empty() && c->colors.empty())) return false;
  }
  // As EvaluateSettled does it, less what cannot happen.
  Node* n = node();
  const size_t count = m_runs.size();
  for (size_t l = 0; l < count; ++l) {
    Run& r = m_runs[l];
    const State& s = *r.settled;
    r.time += d * SpeedOf(s);
    r.fresh = false;
    const Clip* c = s.clip.get();
    if (!c || c->transforms.empty()) continue;
    const float w = LayerWeight(int(l));
    if (!n || w <= 0.0f) continue;
    if (!r.settledBinding) r.settledBinding = &BindingOf(*c);
    // Clip::ApplySince without what it cannot meet here: no switches or colours to follow.
    ClipBinding& b = *r.settledBinding;
    if (!b.Refresh(*c, n)) continue;
    float t = 0.0f;
    bool known = false;
    auto time = [&] {
      if (!known) t = c->LocalTime(r.time);
      known = true;
      return t;
    };
    pose::Transforms(*c, b, time, w);
  }
  return true;
}

void Animator::EvaluateSteps(float dt) {
  // Settled, it has a controller with a run for each layer; with the bindings of that
  // controller, the kept ones stand.
  const bool settled = m_settled && m_settledParams == m_paramChanges && m_bindingsSerial == m_controllerSerial;
  // An evaluation nested in a hook leaves the retired controllers to the outer one, and
  // outside one there are none: without hooks it needs no count of evaluations.
  if (settled && PoseSettled(dt * m_speed)) return;
  // The rest out of line: the settled pose above pays nothing for its frame.
  auto steps = [&]() __attribute__((noinline)) {
    if (!settled) {
      if (!m_controller || m_runs.size() != m_controller->layers.size()) return;
      if (m_evaluating == 0 && m_bindingsSerial != m_controllerSerial) {
        // Bindings name clips by address: dropped once the controllers they came from may be gone.
        m_bindings.clear();
        m_bindingsSerial = m_controllerSerial;
      }
    }
    // Hooks and events may set another controller (or none); this one stays alive until
    // the evaluation ends (SetController retires it), so its address tells.
    const Controller* keep = m_controller.get();
    struct Evaluating {
      Animator& a;
      explicit Evaluating(Animator& an) : a(an) { ++a.m_evaluating; }
      ~Evaluating() {
        if (--a.m_evaluating == 0) {
          a.m_retired.clear();
          a.m_retiredHooks.clear();
        }
      }
    } evaluating(*this);
    const float d = dt * m_speed;
    int l = 0;
    if (settled) {
      l = EvaluateSettled(d);
      if (l == int(m_runs.size()) && m_settled && m_settledParams == m_paramChanges) return;
    }
    for (; l < LayerCount(); ++l) {
      Run& r = m_runs[size_t(l)];
      if (r.pendingState >= 0) {
        const State* s = StateAt(l, r.pendingState);
        r.current = r.pendingState;
        r.time = s ? r.pendingTime * StateLength(*s) : 0.0f;
        r.fresh = true;
        r.next = -1;
        r.pendingState = -1;
      }
      if (const State* s = Settled(l)) {
        // What the steps below come to for it: the time moves and the clip poses.
        r.time += d * StateSpeed(*s);
        r.fresh = false;
        if (const Clip* c = s->clip.get(); c && c->TrackCount() > 0) {
          const float w = LayerWeight(l);
          Node* n = node();
          if (n && w > 0.0f) c->Apply(n, c->LocalTime(r.time), w, BindingOf(*c));  // as ApplyClip does
        }
        continue;
      }
      Advance(l, d);
      if (m_controller.get() != keep) return;
      if (m_runs[size_t(l)].next < 0) TryTransition(l);
      RunHooks(l);
      if (m_controller.get() != keep) return;
      Pose(l);
    }
    NoteSettled();
  };
  steps();
}

void Animator::Advance(int l, float d) {
  if (const State* cur = StateAt(l, m_runs[size_t(l)].current)) {
    Run& r = m_runs[size_t(l)];
    const float from = r.time;
    const bool fresh = r.fresh;
    r.time += d * StateSpeed(*cur);
    r.fresh = false;
    FireEvents(*cur, from, r.time, fresh);
  }
  if (size_t(l) >= m_runs.size() || m_runs[size_t(l)].next < 0) return;
  if (const State* nx = StateAt(l, m_runs[size_t(l)].next)) {
    Run& r = m_runs[size_t(l)];
    const float from = r.nextTime;
    const bool fresh = r.nextFresh;
    r.nextTime += d * StateSpeed(*nx);
    r.nextFresh = false;
    r.elapsed += std::fabs(d);
    FireEvents(*nx, from, r.nextTime, fresh);
  }
  if (size_t(l) >= m_runs.size()) return;
  Run& r = m_runs[size_t(l)];
  if (r.next >= 0 && r.elapsed >= r.duration) {
    r.current = r.next;
    r.time = r.nextTime;
    r.fresh = false;
    r.next = -1;
  }
}

void Animator::FireEvents(const State& s, float from, float to, bool includeFrom) {
  Node* n = node();
  if (!n) return;
  auto fire = [&](const Clip& clip, float scale) {
    clip.ForEachEvent(from * scale, to * scale, includeFrom, [&](const EventKey& k) { DispatchEvent(n, k, &m_warned); });
  };
  if (s.blend.empty()) {
    if (s.clip) fire(*s.clip, 1.0f);
    return;
  }
  // A blend fires the events of its heavier clip, on the shared normalized time.
  BlendPick p = Pick(s, ParamNumber(s.blendParamIndex, s.blendParam));
  const BlendChild* c = p.b && p.w >= 0.5f ? p.b : p.a;
  const float len = StateLength(s);
  if (c && c->clip && len > 0.0f) fire(*c->clip, c->clip->Length() / len);
}

bool Animator::ConditionsHold(const Transition& t, int) const {
  for (const auto& c : t.conditions) {
    const Param* p = ParamAt(c.paramIndex, c.param);
    if (!p) return false;
    bool ok = false;
    switch (p->type) {
      case ParamType::Float:
        ok = (c.cmp == Greater && p->f > c.threshold) || (c.cmp == Less && p->f < c.threshold) ||
             (c.cmp == Eq && p->f == c.threshold) || (c.cmp == NotEq && p->f != c.threshold);
        break;
      case ParamType::Int: {
        const int th = int(c.threshold);
        ok = (c.cmp == Greater && float(p->i) > c.threshold) || (c.cmp == Less && float(p->i) < c.threshold) ||
             (c.cmp == Eq && p->i == th) || (c.cmp == NotEq && p->i != th);
        break;
      }
      case ParamType::Bool:
      case ParamType::Trigger:
        ok = (c.cmp == If && p->b) || (c.cmp == IfNot && !p->b);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TryTransition(int l) {
  const Layer& layer = m_controller->layers[size_t(l)];
  Run& r = m_runs[size_t(l)];
  if (r.quiet && r.quietState == r.current && r.quietParams == m_paramChanges) return false;
  bool timed = false;  // a transition met reads the state's time
  auto exitReached = [&](const Transition& t) {
    if (!t.hasExitTime) return true;
    const State* cur = StateAt(l, r.current);
    if (!cur) return true;
    const float nt = Info(l, r.current, r.time).normalizedTime;
    if (StateLoops(*cur) && t.exitTime < 1.0f) return nt - std::floor(nt) >= t.exitTime;
    return nt >= t.exitTime;
  };
  auto take = [&](const Transition& t) {
    if (t.conditions.empty() && !t.hasExitTime) return false;  // never valid
    if (t.from < 0 && t.to == r.current && !t.toSelf) return false;
    timed = timed || t.hasExitTime;
    if (!exitReached(t) || !ConditionsHold(t, l)) return false;
    for (const auto& c : t.conditions) {
      if (c.paramIndex >= 0 && size_t(c.paramIndex) < m_params.size()) {
        Param& p = m_params[size_t(c.paramIndex)];
        if (p.type == ParamType::Trigger) p.b = false;
        continue;
      }
      for (auto& p : m_params) {
        if (p.name == c.param && p.type == ParamType::Trigger) p.b = false;
      }
    }
    ++m_paramChanges;
    const State* to = StateAt(l, t.to);
    const float start = to ? t.offset * StateLength(*to) : 0.0f;
    if (t.duration <= 0.0f) {
      r.current = t.to;
      r.time = start;
      r.fresh = true;
    } else {
      r.next = t.to;
      r.nextTime = start;
      r.nextFresh = true;
      r.elapsed = 0.0f;
      r.duration = t.duration;
    }
    return true;
  };
  for (const auto& t : layer.transitions) {
    if (t.from < 0 && take(t)) return true;
  }
  for (const auto& t : layer.transitions) {
    if (t.from >= 0 && t.from == r.current && take(t)) return true;
  }
  if (!timed) {
    r.quiet = true;
    r.quietState = r.current;
    r.quietParams = m_paramChanges;
  }
  return false;
}

void Animator::RunHooks(int l) {
  // A layer without hook instances calls none, whatever its states.
  if (size_t(l) >= m_hooks.size() || !m_layerHooked[size_t(l)]) return;
  int current[2];
  size_t count = 0;
  {
    const Run& r = m_runs[size_t(l)];
    if (r.current >= 0) current[count++] = r.current;
    if (r.next >= 0 && r.next != r.current) current[count++] = r.next;
  }
  // Most states carry no hooks: then there is nothing to call, only the states to note.
  {
    const auto& layer = m_hooks[size_t(l)];
    auto hooked = [&](int s) { return size_t(s) < layer.size() && !layer[size_t(s)].empty(); };
    bool any = false;
    for (int s : m_runs[size_t(l)].hooked) any = any || hooked(s);
    for (size_t i = 0; i < count; ++i) any = any || hooked(current[i]);
    if (!any) {
      m_runs[size_t(l)].hooked.assign(current, current + count);
      return;
    }
  }
  // At most the current and the next state each time.
  const std::vector<int>& noted = m_runs[size_t(l)].hooked;
  int before[2];
  const size_t beforeCount = std::min(noted.size(), size_t(2));
  std::copy_n(noted.begin(), beforeCount, before);
  m_runs[size_t(l)].hooked.assign(current, current + count);
  const Controller* keep = m_controller.get();  // kept alive by the evaluation
  auto call = [&](int s, int kind) {
    if (m_controller.get() != keep || size_t(s) >= m_hooks[size_t(l)].size()) return;
    // Another controller set by a hook retires these hook lists, so they stay alive.
    const auto& hooks = m_hooks[size_t(l)][size_t(s)];
    if (hooks.empty()) return;
    const Run& r = m_runs[size_t(l)];
    const StateInfo info = Info(l, s, s == r.next ? r.nextTime : r.time);
    for (const auto& h : hooks) {
      if (m_controller.get() != keep) return;
      Engine::Guard("state hook", [&] {
        if (kind == 0) h->OnExit(*this, info, l);
        if (kind == 1) h->OnEnter(*this, info, l);
        if (kind == 2) h->OnUpdate(*this, info, l);
      });
    }
  };
  auto has = [](const int* v, size_t n, int s) { return std::find(v, v + n, s) != v + n; };
  for (size_t i = 0; i < beforeCount; ++i) {
    if (!has(current, count, before[i])) call(before[i], 0);
  }
  for (size_t i = 0; i < count; ++i) call(current[i], has(before, beforeCount, current[i]) ? 2 : 1);
}

void Animator::Pose(int l) {
  Node* n = node();
  if (!n || size_t(l) >= m_runs.size()) return;
  const Run& r = m_runs[size_t(l)];
  const float layerWeight = LayerWeight(l);
  auto apply = [&](int si, float time, float w) {
    const State* s = StateAt(l, si);
    if (!s || w <= 0.0f) return;
    if (s->blend.empty()) {
      if (s->clip) ApplyClip(*s->clip, n, s->clip->LocalTime(time), w);
      return;
    }
    BlendPick p = Pick(*s, ParamNumber(s->blendParamIndex, s->blendParam));
    const float len = StateLength(*s);
    const float nt = len > 0.0f ? time / len : 0.0f;
    if (p.a && p.a->clip) ApplyClip(*p.a->clip, n, p.a->clip->LocalTime(nt * p.a->clip->Length()), w);
    if (p.b && p.b->clip) ApplyClip(*p.b->clip, n, p.b->clip->LocalTime(nt * p.b->clip->Length()), w * p.w);
  };
  apply(r.current, r.time, layerWeight);
  if (r.next >= 0) {
    const float w = r.duration > 0.0f ? std::min(1.0f, r.elapsed / r.duration) : 1.0f;
    apply(r.next, r.nextTime, layerWeight * w);
  }
}

ClipBinding& Animator::BindingOf(const Clip& clip) {
  for (auto& b : m_bindings) {
    if (b.clip == &clip) return b.binding;
  }
  return m_bindings.emplace_back(Bound{&clip, {}}).binding;
}

void Animator::ApplyClip(const Clip& clip, Node* n, float t, float w) {
  // Only an evaluation binds; every clip bound since the bindings were last dropped is
  // alive (its controller is current or retired), so no two share an address.
  if (clip.TrackCount() == 0 || w <= 0.0f) return;
  clip.Apply(n, t, w, BindingOf(clip));
}

}  // namespace engine::anim
