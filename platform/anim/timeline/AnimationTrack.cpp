/*
 * Poses the bound node from the clips around the current time and fires their event keys. Each
 * Pass keeps whether its clip was inside and at which local time, so the next evaluation can tell
 * playing on from a jump. OnBuild clears that memory, so the first evaluation of a fresh graph
 * never counts as moving forward.
 */
#include "platform/anim/timeline/AnimationTrack.h"

#include "platform/anim/Events.h"

namespace engine::timeline {

void AnimationMixer::OnBuild(Director&) {
  m_passes.assign(MixClips().size(), Pass{});
  m_evaluated = false;
}

void AnimationMixer::Process(const Frame& f, Object*) {
  Node* n = f.boundNode;
  if (m_passes.size() != MixClips().size()) m_passes.assign(MixClips().size(), Pass{});
  const bool forward = m_evaluated && f.time >= m_lastTime;
  for (size_t i = 0; i < MixClips().size(); ++i) {
    AnimationClip* c = MixClips()[i];
    Pass& p = m_passes[i];
    if (!c->m_Clip) continue;
    // Leaving the clip forwards still shows (and fires up to) its last frame.
    const bool leaving = p.inside && forward && f.time > c->End();
    if (!c->Contains(f.time) && !leaving) {
      p.inside = false;
      continue;
    }
    const double t = leaving ? c->End() : f.time;
    // A clip from 2 to 5 at speed 2, left at time 5.1, is posed at (5 - 2) * 2 = 6.
    const float local = float(t - c->Start()) * c->m_Speed;
    if (n) {
      if (p.bound != c->m_Clip) p.bound = c->m_Clip;
      c->m_Clip->ApplySince(n, local, 1.0f, p.binding);
    }
    if (n && !c->m_Clip->events.empty()) {
      auto fire = [&](const anim::EventKey& k) { anim::DispatchEvent(n, k, &m_warned); };
      if (p.inside && forward) {
        c->m_Clip->ForEachEvent(p.local, local, false, fire);
      } else if (forward && m_lastTime < c->Start()) {
        c->m_Clip->ForEachEvent(0.0f, local, true, fire);  // played into the clip
      } else {
        c->m_Clip->ForEachEvent(local, local, true, fire);  // jumped: only what is under the time
      }
    }
    p.inside = !leaving;
    p.local = local;
  }
  m_lastTime = f.time;
  m_evaluated = true;
}

}  // namespace engine::timeline
