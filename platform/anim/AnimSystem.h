#pragma once
// Frame phase 10: animators, then directors, then particles, then video players, each in
// the order they were first enabled. Scaled ones get the scaled frame time (0 at time
// scale 0, so they stand still), unscaled ones the real frame time.
#include <cstddef>
#include <cstdint>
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
  // Every entry in order, and which of them were live and enabled in their tree when no
  // tree had changed since (StructureVersion): most of a list is often switched off.
  template <typename T>
  struct Entries {
    std::vector<Ref<T>> all;
    std::vector<std::pair<size_t, T*>> enabled;  // index in `all`
    uint64_t version = 0;
    size_t counted = 0;
    bool known = false;
  };
  template <typename T, typename F>
  static void Walk(Entries<T>& list, F&& fn);

  Entries<Animator> m_animators;
  Entries<timeline::Director> m_directors;
  Entries<fx::Particles> m_particles;
  Entries<video::Player> m_videos;
};

}  // namespace engine::anim
