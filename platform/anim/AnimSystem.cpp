#include "platform/anim/AnimSystem.h"

#include "platform/anim/Animator.h"
#include "platform/anim/fx/Particles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/video/Player.h"
#include "platform/core/Engine.h"

namespace engine::anim {

AnimSystem& AnimSystem::Get() { return Engine::Current().System<AnimSystem>(); }

void AnimSystem::Add(Animator* a) { m_animators.emplace_back(a); }
void AnimSystem::Add(timeline::Director* d) { m_directors.emplace_back(d); }
void AnimSystem::Add(fx::Particles* p) { m_particles.emplace_back(p); }
void AnimSystem::Add(video::Player* v) { m_videos.emplace_back(v); }

template <typename T, typename F>
void AnimSystem::Walk(std::vector<Ref<T>>& list, F&& fn) {
  // Destroyed entries are dropped; ones added while walking wait for the next frame.
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  const std::vector<Ref<T>> snapshot = list;
  for (const auto& r : snapshot) {
    T* t = r.Get();
    if (t && t->IsEnabledInTree()) Engine::Guard("animate", [&] { fn(*t); });
  }
}

void AnimSystem::Animate(float dt, float unscaledDt) {
  Walk(m_animators, [&](Animator& a) { a.Evaluate(a.Mode() == UpdateMode::Unscaled ? unscaledDt : dt); });
  Walk(m_directors, [&](timeline::Director& d) { d.Tick(d.Mode() == timeline::UpdateMode::Unscaled ? unscaledDt : dt); });
  Walk(m_particles, [&](fx::Particles& p) { p.Simulate(p.UnscaledTime() ? unscaledDt : dt); });
  Walk(m_videos, [&](video::Player& v) { v.Tick(unscaledDt); });
}

}  // namespace engine::anim
