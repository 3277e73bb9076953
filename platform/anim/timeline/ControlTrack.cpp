/*
 * Runs other directors as sub-timelines of this one. OnBuild resolves each clip's source into a
 * Sub at the clip's index, and Process takes the sub-director over on entry, sets its time while
 * inside and releases it on leaving. OnTeardown stops only the directors that were started here.
 */
#include "platform/anim/timeline/ControlTrack.h"

#include <algorithm>

#include "platform/anim/timeline/Director.h"

namespace engine::timeline {

void ControlMixer::OnBuild(Director& d) {
  m_subs.clear();
  for (ControlClip* c : MixClips()) {
    Sub s;
    Node* n = c->m_Source.Resolve(d);
    s.source = Ref<Node>(n);
    Director* sub = n ? n->Get<Director>() : nullptr;
    if (sub != &d) s.director = Ref<Director>(sub);  // a director never drives itself
    m_subs.push_back(s);
  }
}

void ControlMixer::Process(const Frame& f, Object*) {
  Director* parent = f.director;
  for (size_t i = 0; i < MixClips().size() && i < m_subs.size(); ++i) {
    ControlClip* c = MixClips()[i];
    Sub& s = m_subs[i];
    Director* sub = s.director.Get();
    const bool in = c->Contains(f.time);
    if (in && !s.inside) {
      s.inside = true;
      if (c->m_Activate && s.source) s.source->Activate(true);
      if (sub && parent) {
        sub->BeginDriven(*parent);
        s.started = true;
      }
    }
    if (!s.inside) continue;
    // For a clip from 2 to 5, time 5.3 gives 3, the clip's last state.
    const double local = std::clamp(f.time - c->Start(), 0.0, c->Duration());
    if (sub) sub->DriveTo(local, f.delta);
    if (!in) {
      s.inside = false;
      // Must follow DriveTo, which does nothing once the sub-director is paused.
      if (sub) sub->EndDriven();
      if (c->m_Activate && s.source) s.source->Activate(false);
    }
  }
}

void ControlMixer::OnTeardown(Director&) {
  for (Sub& s : m_subs) {
    if (Director* sub = s.director.Get(); sub && s.started) sub->Stop();
    s.inside = false;
    s.started = false;
  }
}

}  // namespace engine::timeline
