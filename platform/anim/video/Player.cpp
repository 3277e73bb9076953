/*
 * Plays a generated picture for a length read from the address, as a state machine driven by Tick.
 * Prepare and Play only change state; the next Tick resolves the address, draws the first frame
 * and raises prepared. While playing, Tick moves the time on, and Draw turns time over length into
 * pixels for the frame, the texture and the target.
 */
#include "platform/anim/video/Player.h"

#include <charconv>
#include <cmath>

#include "platform/anim/AnimSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Statics.h"

namespace engine::video {
namespace {
Player::Resolver& CurrentResolver() {
  static Player::Resolver r;
  return r;
}
ENGINE_STATICS_RESET([] { CurrentResolver() = nullptr; });

// Reads the number at the front and ignores what follows, so "standin-length=4.5&x=1" gives 4.5.
// Negative, non-finite and over 24-hour values give nullopt, which Tick reports as an error.
std::optional<double> ParseSeconds(std::string_view s) {
  double v = 0.0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end == s.data() || !std::isfinite(v) || v < 0.0 || v > 24.0 * 3600.0) return std::nullopt;
  return v;
}
}  // namespace

// Playback state and m_registered keep their defaults, so the copy registers itself at its own
// first Prepare or Play.
Player::Player(const Player& o)
    : Component(o),
      m_Loop(o.m_Loop),
      m_PlayOnPrepared(o.m_PlayOnPrepared),
      m_Width(o.m_Width),
      m_Height(o.m_Height),
      m_Target(o.m_Target),
      m_address(o.m_address) {}

void Player::SetResolver(Resolver r) { CurrentResolver() = std::move(r); }

std::optional<double> Player::DefaultResolve(std::string_view a) {
  if (a.starts_with("standin:")) return ParseSeconds(a.substr(8));
  const std::string_view key = "standin-length=";
  if (auto at = a.find(key); at != std::string_view::npos) return ParseSeconds(a.substr(at + key.size()));
  return std::nullopt;
}

void Player::SetAddress(std::string a) {
  if (a == m_address) return;
  // Clears the time and any waiting play request before the address changes; setting Idle below
  // also abandons a preparation under way.
  Stop();
  m_address = std::move(a);
  m_prepared = false;
  m_state = State::Idle;
}

void Player::Register() {
  // Without an engine the flag stays false, so a later Prepare or Play tries again.
  if (m_registered || !Engine::HasCurrent()) return;
  m_registered = true;
  anim::AnimSystem::Get().Add(this);
}

void Player::Prepare() {
  Register();
  if (m_prepared || m_state == State::Preparing) return;
  m_state = State::Preparing;
}

void Player::Play() {
  Register();
  if (!m_prepared) {
    m_playAfterPrepare = true;
    Prepare();
    return;
  }
  if (m_state == State::Playing) return;
  m_state = State::Playing;
  // The next Tick raises started and leaves the time alone, so the first frame shows the position
  // play begins from. This also holds after Pause.
  m_startPending = true;
}

void Player::Pause() {
  if (m_state == State::Playing) m_state = State::Paused;
}

void Player::Stop() {
  if (m_state == State::Playing || m_state == State::Paused) m_state = State::Ready;
  m_time = 0.0;
  m_playAfterPrepare = false;
}

void Player::Tick(float dt) {
  if (m_state == State::Preparing) {
    const auto& r = CurrentResolver();
    const auto length = r ? r(m_address) : DefaultResolve(m_address);
    if (!length) {
      m_state = State::Idle;
      m_playAfterPrepare = false;
      errorReceived(*this, "The video at '" + m_address + "' cannot be opened");
      return;
    }
    m_length = *length;
    m_prepared = true;
    m_state = State::Ready;
    m_time = 0.0;
    // Length, state and the first picture are set before prepared is raised, so handlers can read
    // them. m_playAfterPrepare is tested only afterwards, so a handler's Stop cancels a waiting
    // play.
    Draw();
    prepared(*this);
    if (m_playAfterPrepare || m_PlayOnPrepared) {
      m_playAfterPrepare = false;
      Play();
    }
    return;
  }
  if (m_state != State::Playing) return;
  if (m_startPending) {
    m_startPending = false;
    started(*this);
  } else {
    m_time += double(dt);
  }
  if (m_time >= m_length) {
    // A loop keeps the overshoot: with length 2.0, time 1.95 and dt 0.1, it goes on from 0.05.
    // Zero length must take the other branch, since fmod by zero gives NaN.
    if (m_Loop && m_length > 0.0) {
      m_time = std::fmod(m_time, m_length);
    } else {
      m_time = m_length;
      m_state = State::Ready;
    }
    Draw();
    ended(*this);
    return;
  }
  Draw();
}

void Player::Draw() {
  const int w = std::max(1, m_Width);
  const int h = std::max(1, m_Height);
  m_frame.width = w;
  m_frame.height = h;
  m_frame.rgba.resize(size_t(w) * size_t(h) * 4);
  // A band sweeping across a gradient: enough to see that time runs.
  const double phase = m_length > 0.0 ? m_time / m_length : 0.0;
  // Halfway through at width 160 the band is centred on column 80 and whitens columns 78 to 82.
  const int band = int(phase * w);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &m_frame.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      const bool inBand = std::abs(x - band) < 3;
      p[0] = inBand ? 255 : uint8_t(x * 255 / w);
      p[1] = inBand ? 255 : uint8_t(y * 255 / h);
      p[2] = inBand ? 255 : uint8_t(96 + int(phase * 159.0));
      p[3] = 255;
    }
  }
  ++m_frame.serial;
  // A size change makes a new Texture, so a pointer kept from before stops receiving frames.
  if (!m_texture || m_texture->Width() != w || m_texture->Height() != h) {
    m_texture = std::make_shared<render::Texture>("video:" + m_address, w, h);
  }
  m_texture->SetPixels(m_frame.rgba);
  if (auto* t = dynamic_cast<FrameTarget*>(m_Target.Get())) t->ReceiveFrame(m_frame);
}

}  // namespace engine::video
