#pragma once
// Frame phase 10: animators, then directors, then particles, then video players, each in
// the order they were first enabled. Scaled ones get the scaled frame time (0 at time
// scale 0, so they stand still), unscaled ones the real frame time.
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace engine::timeline {
class Director;
}
namespace engine::fx {
class Particles;
}
namespace engine::video {
class Player;
}

namespace engine::anim {

class Animator;

class AnimSystem : public EngineSystem {
 public:
  static AnimSystem& Get();

  void Add(Animator* a);
  void Add(timeline::Director* d);
  void Add(fx::Particles* p);
  void Add(video::Player* v);

  void Animate(float dt, float unscaledDt) override;

 private:
  template <typename T, typename F>
  static void Walk(std::vector<Ref<T>>& list, F&& fn);

  std::vector<Ref<Animator>> m_animators;
  std::vector<Ref<timeline::Director>> m_directors;
  std::vector<Ref<fx::Particles>> m_particles;
  std::vector<Ref<video::Player>> m_videos;
};

}  // namespace engine::anim
