/*
 * Runs a particle emitter that releases an opening burst and then a steady stream. Play starts or
 * resumes a cycle, Simulate moves and expires the live particles before emitting new ones, and
 * Draw paints each as a fading square. Playing and emitting are separate: an emitter that does not
 * loop stops emitting at its duration but stays playing until its last particle is gone.
 */
#include "platform/anim/fx/Particles.h"

#include <cmath>
#include <numbers>

#include "platform/anim/AnimSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace engine::fx {

// Copies the settings only; live particles, playback state and the registration are not taken over
// from the source.
Particles::Particles(const Particles& o)
    : RenderView(o),
      m_Duration(o.m_Duration),
      m_Loop(o.m_Loop),
      m_Rate(o.m_Rate),
      m_Burst(o.m_Burst),
      m_Lifetime(o.m_Lifetime),
      m_Speed(o.m_Speed),
      m_Spread(o.m_Spread),
      m_Size(o.m_Size),
      m_Color(o.m_Color),
      m_Gravity(o.m_Gravity),
      m_MaxParticles(o.m_MaxParticles),
      m_PlayOnEnable(o.m_PlayOnEnable),
      m_UnscaledTime(o.m_UnscaledTime),
      m_Seed(o.m_Seed) {}

template <typename F>
void Particles::ForTree(bool withChildren, F&& fn) {
  if (!withChildren || !node()) return fn(*this);
  for (Particles* p : node()->FindAllInSubtree<Particles>(true)) fn(*p);
}

void Particles::Play(bool withChildren) {
  ForTree(withChildren, [](Particles& p) {
    // Registration happens once per emitter; with no current engine it is skipped and tried again
    // at the next Play.
    if (!p.m_registered && Engine::HasCurrent()) {
      p.m_registered = true;
      anim::AnimSystem::Get().Add(&p);
    }
    if (p.m_state == State::Playing) return;
    if (p.m_state == State::Stopped) {
      p.m_time = 0.0f;
      p.m_owed = 0.0f;
      // Reseeding makes each start from the stopped state draw the same random sequence; resuming
      // from a pause leaves the generator and the clock alone.
      p.m_rng.Seed(p.m_Seed);
      p.m_emitting = true;
      p.m_state = State::Playing;
      p.Emit(p.m_Burst);
      return;
    }
    p.m_state = State::Playing;
  });
}

void Particles::Pause(bool withChildren) {
  ForTree(withChildren, [](Particles& p) {
    if (p.m_state == State::Playing) p.m_state = State::Paused;
  });
}

void Particles::Stop(bool withChildren, bool clear) {
  ForTree(withChildren, [clear](Particles& p) {
    p.m_state = State::Stopped;
    p.m_emitting = false;
    // Particles that are not cleared live out their time, since Simulate still moves them while
    // stopped.
    if (clear) p.m_live.clear();
  });
}

void Particles::Restart(bool withChildren) {
  // Stopping comes first because Play ignores a playing emitter and would only resume a paused
  // one.
  Stop(withChildren, true);
  Play(withChildren);
}

void Particles::Clear(bool withChildren) {
  ForTree(withChildren, [](Particles& p) { p.m_live.clear(); });
}

bool Particles::IsPlaying(bool withChildren) const {
  if (m_state == State::Playing) return true;
  if (!withChildren || !node()) return false;
  for (Particles* p : node()->FindAllInSubtree<Particles>(true)) {
    if (p->m_state == State::Playing) return true;
  }
  return false;
}

void Particles::Emit(int n) {
  const Node* host = node();
  if (!host) return;
  const Vec3 origin = host->Position();
  const Vec3 up = host->Up();
  // When up is nearly vertical its cross product with the world up axis shrinks toward zero and
  // cannot be normalized reliably, so the world right axis is used instead.
  const Vec3 side = std::fabs(up.y) < 0.99f ? Normalized(Cross(up, axis::Up)) : axis::Right;
  const Vec3 other = Cross(up, side);
  const float spread = m_Spread * std::numbers::pi_v<float> / 180.0f;
  // Particles beyond the cap are dropped, not owed for later.
  for (int i = 0; i < n && int(m_live.size()) < m_MaxParticles; ++i) {
    const float tilt = m_rng.Float(0.0f, spread);
    const float turn = m_rng.Float(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Tilt leans the direction away from up by at most the spread, and turn picks the side it
    // leans to; a tilt of 0 goes straight along up.
    const Vec3 dir = up * std::cos(tilt) + (side * std::cos(turn) + other * std::sin(turn)) * std::sin(tilt);
    Particle p;
    p.position = origin;
    p.velocity = dir * m_Speed;
    p.life = m_Lifetime;
    p.size = m_Size;
    p.color = m_Color;
    m_live.push_back(p);
  }
}

void Particles::Simulate(float dt) {
  if (m_state == State::Paused || dt <= 0.0f) return;
  for (auto& p : m_live) {
    p.age += dt;
    // Velocity changes before position, so gravity already acts in the first step: from rest, -10
    // over 0.1 s gives a speed of -1 and a move of -0.1.
    p.velocity += m_Gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(m_live, [](const Particle& p) { return p.age >= p.life; });
  if (m_state != State::Playing) return;
  if (m_emitting) {
    // The fraction of a particle is carried over: a rate of 10 with steps of 0.25 owes 2.5, emits
    // 2 and keeps 0.5, then emits 3.
    m_owed += m_Rate * dt;
    const int n = int(m_owed);
    m_owed -= float(n);
    Emit(n);
    m_time += dt;
    // A duration of zero or less never ends the cycle.
    if (m_Duration > 0.0f && m_time >= m_Duration) {
      if (m_Loop) {
        // The overshoot is kept so that loops do not drift: a time of 2.1 with a duration of 2
        // becomes 0.1.
        m_time = std::fmod(m_time, m_Duration);
        Emit(m_Burst);
      } else {
        m_emitting = false;
      }
    }
  }
  // A finished cycle stops once its last particle is gone.
  if (!m_emitting && m_live.empty()) m_state = State::Stopped;
}

Box3 Particles::WorldBounds() const {
  if (m_live.empty()) return Box3::FromMinMax(node() ? node()->Position() : Vec3(0.0f), node() ? node()->Position() : Vec3(0.0f));
  Vec3 lo = m_live.front().position, hi = lo;
  for (const auto& p : m_live) {
    lo = glm::min(lo, p.position - Vec3(p.size * 0.5f));
    hi = glm::max(hi, p.position + Vec3(p.size * 0.5f));
  }
  return Box3::FromMinMax(lo, hi);
}

void Particles::Draw(render::Painter& painter, const render::CameraFrame& frame) {
  const Node* cam = frame.camera ? frame.camera->node() : nullptr;
  const Vec3 right = cam ? cam->Right() : axis::Right;
  for (const auto& p : m_live) {
    Vec2 c, edge;
    // The second point lies half a size to the camera's right, so its projected distance from the
    // centre gives the half width on screen. A particle is skipped if either point fails to
    // project.
    if (!frame.Project(p.position, c) || !frame.Project(p.position + right * (p.size * 0.5f), edge)) continue;
    const float half = std::max(0.5f, Distance(c, edge));
    Color col = p.color;
    // Alpha fades linearly with age: at 0.5 of a life of 2 it is scaled by 0.75.
    col.a *= p.life > 0.0f ? 1.0f - p.age / p.life : 1.0f;
    painter.FillRect(Rect{c.x - half, c.y - half, half * 2.0f, half * 2.0f}, col);
  }
}

void Particles::OnActivate() {
  if (!m_registered) {
    // Set before Play below, which would otherwise register the emitter a second time.
    m_registered = true;
    anim::AnimSystem::Get().Add(this);
  }
  if (m_PlayOnEnable) Play(false);
}

void Particles::OnDeactivate() { Stop(false, true); }

}  // namespace engine::fx
