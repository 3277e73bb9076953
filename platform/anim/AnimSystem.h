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

  // A director started, paused or stopped (its turn does nothing unless it plays).
  static void NotePlayStateChange();

 private:
  // Every entry in order, and which of them were live, enabled in their tree and taken by
  // the list's test when no tree had changed since (StructureVersion) nor anything the
  // test reads (its own version): most of a list is often switched off or stopped.
  template <typename T>
  struct Entries {
    std::vector<Ref<T>> all;
    std::vector<std::pair<size_t, T*>> enabled;  // index in `all`
    uint64_t version = 0;
    uint64_t tested = 0;
    size_t counted = 0;
    bool known = false;
  };
  // `takes` tells an entry whose turn can do something; `tests` counts changes of what it reads.
  template <typename T, typename F, typename Takes>
  static void Walk(Entries<T>& list, F&& fn, Takes&& takes, const uint64_t& tests);
  template <typename T, typename F>
  static void Walk(Entries<T>& list, F&& fn);

  Entries<Animator> m_animators;
  Entries<timeline::Director> m_directors;
  Entries<fx::Particles> m_particles;
  Entries<video::Player> m_videos;
};

}  // namespace engine::anim
