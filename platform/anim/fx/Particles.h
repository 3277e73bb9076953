#pragma once
// Particle systems: emission from the node's position in world space, simulated in frame
// phase 10 and drawn by the cameras as camera-facing squares fading with age (a render
// view like the sprite views). Play, Pause, Stop and Restart reach the systems of the
// whole subtree unless asked not to.
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/render/RenderView.h"

namespace engine::fx {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float life = 1.0f;
  float size = 0.1f;
  Color color = Color::White;
};

class Particles : public render::RenderView {
 public:
  Particles() = default;
  // A copy has the settings and starts stopped, without particles.
  Particles(const Particles& o);
  Particles& operator=(const Particles&) = delete;

  // What the content sets, as an effect's editor data.
  float m_Duration = 1.0f;      // seconds of one emission cycle
  bool m_Loop = true;
  float m_Rate = 10.0f;         // particles per second
  int m_Burst = 0;              // emitted at once at each cycle start
  float m_Lifetime = 1.0f;
  float m_Speed = 1.0f;
  float m_Spread = 30.0f;       // degrees of the cone around the node's up axis
  float m_Size = 0.1f;
  Color m_Color = Color::White;
  Vec3 m_Gravity{0.0f};
  int m_MaxParticles = 200;
  bool m_PlayOnEnable = true;
  bool m_UnscaledTime = false;
  uint64_t m_Seed = 1;

  void Play(bool withChildren = true);   // from 0 when stopped, resumes when paused
  void Pause(bool withChildren = true);
  // Emission ends; clear also removes the living particles at once.
  void Stop(bool withChildren = true, bool clear = false);
  void Restart(bool withChildren = true);  // stop, clear and play from 0
  void Clear(bool withChildren = true);
  // Playing: emitting, or a finished cycle whose particles still live.
  bool IsPlaying(bool withChildren = true) const;
  bool IsPaused() const { return m_state == State::Paused; }
  bool IsStopped() const { return m_state == State::Stopped; }
  float Time() const { return m_time; }
  size_t Count() const { return m_live.size(); }
  const std::vector<Particle>& Live() const { return m_live; }
  bool UnscaledTime() const { return m_UnscaledTime; }

  void Simulate(float dt);
  Box3 WorldBounds() const override;
  void Draw(render::Painter& painter, const render::CameraFrame& frame) override;

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <typename F>
  void ForTree(bool withChildren, F&& fn);
  void Emit(int n);

  State m_state = State::Stopped;
  float m_time = 0.0f;
  float m_owed = 0.0f;  // fractional particles carried to the next frame
  bool m_emitting = false;
  bool m_registered = false;
  Random m_rng;
  std::vector<Particle> m_live;
};

}  // namespace engine::fx
