#include "platform/anim/AnimSystem.h"

#include <utility>

#include "platform/anim/Animator.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/video/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/StructureVersion.h"

namespace engine::anim {

AnimSystem& AnimSystem::Get() { return Engine::Current().System<AnimSystem>(); }

void AnimSystem::Add(Animator* a) { m_animators.all.emplace_back(a); }
void AnimSystem::Add(timeline::Director* d) { m_directors.all.emplace_back(d); }
void AnimSystem::Add(fx::Particles* p) { m_particles.all.emplace_back(p); }
void AnimSystem::Add(video::Player* v) { m_videos.all.emplace_back(v); }

namespace {
uint64_t g_playStates = 0;
const uint64_t kNoTests = 0;
}  // namespace

void AnimSystem::NotePlayStateChange() { ++g_playStates; }

template <typename T, typename F, typename Takes>
void AnimSystem::Walk(Entries<T>& list, F&& fn, Takes&& takes, const uint64_t& tests) {
  // Destroyed entries are dropped; ones added while walking wait for the next frame
  // (they go to the end, past the count taken here, and nothing else leaves the list
  // while it is walked, so each entry is read where it is when its turn comes).
  auto& all = list.all;
  auto run = [&](T& t) { Engine::Guard("animate", [&] { fn(t); }); };
  auto live = [&](size_t from, size_t count) {
    for (size_t i = from; i < count; ++i) {
      T* t = all[i].Get();
      if (t && t->IsEnabledInTree()) run(*t);
    }
  };
  if (!list.known || list.version != StructureVersion() || list.tested != tests || list.counted != all.size()) {
    std::erase_if(all, [](const Ref<T>& r) { return !r; });
    list.enabled.clear();
    for (size_t i = 0; i < all.size(); ++i) {
      T* t = all[i].Get();
      if (t && t->IsEnabledInTree() && takes(*t)) list.enabled.emplace_back(i, t);
    }
    list.version = StructureVersion();
    list.tested = tests;
    list.counted = all.size();
    list.known = true;
  }
  // While no tree changes and nothing the test reads, destruction, enabling, activity and
  // the test's answer stay as they were found (an entry it left out does nothing in its
  // turn); after a change the rest is read entry by entry, as a walk without the list would.
  const size_t count = all.size();
  const uint64_t version = list.version;
  const uint64_t tested = list.tested;
  size_t next = 0;  // the first entry of `all` not yet passed
  for (size_t k = 0; k < list.enabled.size(); ++k) {
    if (StructureVersion() != version || tests != tested) return live(next, count);
    const auto [i, t] = list.enabled[k];
    next = i + 1;
    run(*t);
  }
  if (StructureVersion() != version || tests != tested) live(next, count);
}

template <typename T, typename F>
void AnimSystem::Walk(Entries<T>& list, F&& fn) {
  Walk(list, std::forward<F>(fn), [](T&) { return true; }, kNoTests);
}

void AnimSystem::Animate(float dt, float unscaledDt) {
  Walk(m_animators, [&](Animator& a) { a.Evaluate(a.Mode() == UpdateMode::Unscaled ? unscaledDt : dt); });
  // A director that does not play does nothing in its turn (Tick).
  Walk(
      m_directors, [&](timeline::Director& d) { d.Tick(d.Mode() == timeline::UpdateMode::Unscaled ? unscaledDt : dt); },
      [](timeline::Director& d) { return d.IsPlaying(); }, g_playStates);
  Walk(m_particles, [&](fx::Particles& p) { p.Simulate(p.UnscaledTime() ? unscaledDt : dt); });
  Walk(m_videos, [&](video::Player& v) { v.Tick(unscaledDt); });
}

}  // namespace engine::anim
