#include "platform/anim/timeline/Activation.h"

#include "platform/anim/timeline/Director.h"

namespace engine::timeline {

std::shared_ptr<MixerBase> ActivationTrack::CreateMixer(Director& d, const std::vector<ClipAsset*>& clips) {
  auto m = TrackBase::CreateMixer(d, clips);
  static_cast<ActivationMixer&>(*m).m_After = m_After;
  return m;
}

void ActivationMixer::Process(const Frame& f, Object*) {
  Node* n = f.boundNode;
  if (!n) return;
  // First sight of this node: remember what to revert to. (A handle names one object
  // for good, so comparing handles needs no lookup.)
  if (m_node.GetHandle() != n->GetHandle()) {
    m_node = Ref<Node>(n);
    m_wasActive = n->IsOwnActive();
  }
  bool on = false;
  for (ActivationClip* c : MixClips()) on = on || c->Contains(f.time);
  if (n->IsOwnActive() != on) n->Activate(on);
}

void ActivationMixer::OnTeardown(Director&) {
  Node* n = m_node.Get();
  if (!n) return;
  switch (m_After) {
    case AfterPlay::Revert:
      n->Activate(m_wasActive);
      break;
    case AfterPlay::Active:
      n->Activate(true);
      break;
    case AfterPlay::Inactive:
      n->Activate(false);
      break;
    case AfterPlay::Leave:
      break;
  }
}

}  // namespace engine::timeline
