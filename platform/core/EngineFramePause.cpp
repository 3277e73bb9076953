// Pausing and resuming a component's per-frame hook: out of its bucket and back at the
// place its creation order gives it, with a walk under way kept on its course.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace engine {

void Engine::PauseFrameHook(Component* c) {
  if (c->m_framePaused || c->m_destroyed || c->m_seq == 0 || !(c->m_frameHooks & Component::kHookFrame)) return;
  auto found = m_hookBuckets[1].find(c->m_priority);
  if (found == m_hookBuckets[1].end()) return;
  auto& bucket = found->second;
  // Buckets are in creation order, so the component is found by its sequence.
  auto it = std::lower_bound(bucket.begin(), bucket.end(), c->m_seq,
                             [](const Component* x, uint64_t seq) { return x->m_seq < seq; });
  if (it == bucket.end() || *it != c) return;
  const size_t pos = static_cast<size_t>(it - bucket.begin());
  bucket.erase(it);
  c->m_framePaused = true;
  ShiftFrameWalk(&bucket, pos, nullptr);
}

void Engine::ResumeFrameHook(Component* c) {
  if (!c->m_framePaused) return;
  c->m_framePaused = false;
  if (c->m_destroyed) return;  // its entries go with the purge; this one is gone already
  auto& bucket = m_hookBuckets[1][c->m_priority];
  auto it = std::lower_bound(bucket.begin(), bucket.end(), c->m_seq,
                             [](const Component* x, uint64_t seq) { return x->m_seq < seq; });
  const size_t pos = static_cast<size_t>(it - bucket.begin());
  bucket.insert(it, c);
  ShiftFrameWalk(&bucket, pos, c);
}

// An entry removed from or inserted at pos: the walk's place and snapshot follow, so it
// calls what the walk over the unpaused list would have called from here on.
void Engine::ShiftFrameWalk(const std::vector<Component*>* bucket, size_t pos, const Component* inserted) {
  FrameWalk* w = m_frameWalk;
  if (!w) return;
  size_t j = 0;
  while (j < w->count && w->spans[j].bucket != bucket) ++j;
  if (j == w->count || j < w->k) return;  // not walked, or walked already
  FrameSpan& span = w->spans[j];
  if (inserted) {
    // (One created during the walk lands past the snapshot's entries; the entry the walk
    // then reads in addition has not started and is passed over.)
    ++span.n;
    // Its place is behind the walk's (or is the entry read last): its turn is over.
    if (j == w->k && inserted->m_seq <= w->visitedSeq) ++w->next;
    return;
  }
  if (pos >= span.n) return;  // not in the snapshot
  --span.n;
  if (j == w->k && pos < w->next) --w->next;
}

}  // namespace engine
