// The camera's lerps: a leg from a start to a target by slerp of position vectors or by
// one of seven in-out easings, and the follow's horizontal and vertical axes.
#include <cmath>
#include <numbers>

#include "field/core/scr_03_93_FieldCameraCtrl.h"

using Cam = scr_03_93_FieldCameraCtrl;
using engine::Vec3;

void Cam::LerpMoveI::Set(Vec3 vBefPos, Vec3 vAftPos, float lerpMax) {
  Set(vBefPos, vAftPos, lerpMax, eLERP_TYPE::TESSEL_SLERP);
}

// Starts a new leg. Clearing m_bIsArrive here is what lets CallUpdate move again after an arrival;
// a lerpMax of zero arrives on the next CallUpdate.
void Cam::LerpMoveI::Set(Vec3 vBefPos, Vec3 vAftPos, float lerpMax, eLERP_TYPE eLerpType) {
  m_vBefPos = vBefPos;
  m_vAftPos = vAftPos;
  m_fLearpTimeMax = lerpMax;
  m_fLearpTime = 0.0f;
  m_bIsArrive = false;
  m_eLerpType = eLerpType;
}

// Arrival is latched: once m_bIsArrive is set, the target is returned whatever m_fLearpTime says,
// until Set starts another leg. An object never given a leg counts as arrived and returns its
// m_vAftPos.
Vec3 Cam::LerpMoveI::CallUpdate(float deltaTime) {
  m_fLearpTime += deltaTime;
  if (m_fLearpTime >= m_fLearpTimeMax) {
    m_fLearpTime = m_fLearpTimeMax;
    m_bIsArrive = true;
  }
  if (m_bIsArrive) return m_vAftPos;
  const float t = m_fLearpTime, d = m_fLearpTimeMax;
  float (*ease)(float, float, float, float) = nullptr;
  switch (m_eLerpType) {
    case eLERP_TYPE::TESSEL_SLERP: return engine::SlerpPositions(m_vBefPos, m_vAftPos, d > 0.0f ? t / d : 1.0f);
    case eLERP_TYPE::EASE_IO_Quadratic: ease = &EaseInOutQuadratic; break;
    case eLERP_TYPE::EASE_IO_Cubic: ease = &EaseInOutCubic; break;
    case eLERP_TYPE::EASE_IO_Quartic: ease = &EaseInOutQuartic; break;
    case eLERP_TYPE::EASE_IO_Quintic: ease = &EaseInOutQuintic; break;
    case eLERP_TYPE::EASE_IO_Sinusoidal: ease = &EaseInOutSinusoidal; break;
    case eLERP_TYPE::EASE_IO_Exponential: ease = &EaseInOutExponential; break;
    case eLERP_TYPE::EASE_IO_Circular: ease = &EaseInOutCircular; break;
  }
  if (!ease) return m_vAftPos;
  const Vec3 c = m_vAftPos - m_vBefPos;
  return {ease(t, m_vBefPos.x, c.x, d), ease(t, m_vBefPos.y, c.y, d), ease(t, m_vBefPos.z, c.z, d)};
}

namespace {
// The ends every easing shares; u is the time in half durations.
bool Ends(float t, float b, float c, float d, float& out) {
  // Tested before t >= d, so a zero d at t = 0 gives the start. Past both tests 0 < t < d holds,
  // so the callers never divide by zero and u lies between 0 and 2.
  if (t <= 0.0f) {
    out = b;
    return true;
  }
  if (t >= d) {
    out = b + c;
    return true;
  }
  return false;
}
}  // namespace

float Cam::LerpMoveI::EaseInOutQuadratic(float t, float b, float c, float d) {
  float r;
  if (Ends(t, b, c, d, r)) return r;
  const float u = t / (d / 2.0f);
  if (u < 1.0f) return c / 2.0f * u * u + b;
  // Both halves meet at b + c / 2. With b = 0, c = 10 and d = 2, t = 0.5 gives 1.25 and t = 1.5
  // gives 8.75, its mirror image.
  return -c / 2.0f * ((u - 1.0f) * (u - 3.0f) - 1.0f) + b;
}

float Cam::LerpMoveI::EaseInOutCubic(float t, float b, float c, float d) {
  float r;
  if (Ends(t, b, c, d, r)) return r;
  const float u = t / (d / 2.0f);
  if (u < 1.0f) return c / 2.0f * u * u * u + b;
  const float v = u - 2.0f;
  return c / 2.0f * (v * v * v + 2.0f) + b;
}

float Cam::LerpMoveI::EaseInOutQuartic(float t, float b, float c, float d) {
  float r;
  if (Ends(t, b, c, d, r)) return r;
  const float u = t / (d / 2.0f);
  if (u < 1.0f) return c / 2.0f * u * u * u * u + b;
  const float v = u - 2.0f;
  // The fourth power of v is positive, so the sign is turned round here, unlike in the cubic and
  // quintic.
  return -c / 2.0f * (v * v * v * v - 2.0f) + b;
}

float Cam::LerpMoveI::EaseInOutQuintic(float t, float b, float c, float d) {
  float r;
  if (Ends(t, b, c, d, r)) return r;
  const float u = t / (d / 2.0f);
  if (u < 1.0f) return c / 2.0f * u * u * u * u * u + b;
  const float v = u - 2.0f;
  return c / 2.0f * (v * v * v * v * v + 2.0f) + b;
}

float Cam::LerpMoveI::EaseInOutSinusoidal(float t, float b, float c, float d) {
  float r;
  if (Ends(t, b, c, d, r)) return r;
  return -c / 2.0f * (std::cos(std::numbers::pi_v<float> * t / d) - 1.0f) + b;
}

float Cam::LerpMoveI::EaseInOutExponential(float t, float b, float c, float d) {
  float r;
  if (Ends(t, b, c, d, r)) return r;
  const float u = t / (d / 2.0f);
  // The power of two never reaches zero: just after t = 0 this is about b + c / 2048, so the exact
  // ends come from Ends alone.
  if (u < 1.0f) return c / 2.0f * std::exp2(10.0f * (u - 1.0f)) + b;
  return c / 2.0f * (2.0f - std::exp2(-10.0f * (u - 1.0f))) + b;
}

float Cam::LerpMoveI::EaseInOutCircular(float t, float b, float c, float d) {
  float r;
  if (Ends(t, b, c, d, r)) return r;
  const float u = t / (d / 2.0f);
  // u is below 1 here and v lies between -1 and 0 below, so neither root gets a negative argument.
  // At u = 0.6 the root is 0.8 and the result b + 0.1 * c.
  if (u < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + b;
  const float v = u - 2.0f;
  return c / 2.0f * (std::sqrt(1.0f - v * v) + 1.0f) + b;
}

void Cam::CharPosLerpMoveI::Set(Vec3 vBefPos, Vec3 vAftPos, float lerpMax) {
  m_eState = STATE::WAIT_LERP;
  LerpMoveI::Set(vBefPos, vAftPos, lerpMax, eLERP_TYPE::TESSEL_SLERP);
}

Vec3 Cam::CharPosLerpMoveI::CallUpdate(Vec3, Vec3, Vec3, float deltaTime) {
  // A waiting axis still runs the update, with no time added, so it returns the position at its
  // present elapsed time.
  return LerpMoveI::CallUpdate(m_eState == STATE::LERP ? deltaTime : 0.0f);
}

Cam::CharFollowI::CharFollowI()
    : m_pLerpMoveI_X(std::make_shared<CharPosLerpMoveI>()), m_pLerpMoveI_Y(std::make_shared<CharPosLerpMoveI>()) {}

void Cam::CharFollowI::Set(Vec3 vFrom, Vec3 vTo, float lerpMax) {
  // Each axis has the other's coordinate zeroed, so one slerp does not bend the other and each can
  // wait or run by itself. From (1, 2, -10) to (3, 4, -10) the horizontal leg is (1, 0, -10) to
  // (3, 0, -10).
  m_pLerpMoveI_X->Set(Vec3(vFrom.x, 0.0f, vFrom.z), Vec3(vTo.x, 0.0f, vTo.z), lerpMax);
  m_pLerpMoveI_Y->Set(Vec3(0.0f, vFrom.y, vFrom.z), Vec3(0.0f, vTo.y, vTo.z), lerpMax);
}

// Sets the elapsed time, not the duration. A positive time also starts both axes; zero rewinds
// them without touching the state, and an arrived axis stays arrived.
void Cam::CharFollowI::SetLerpTime(float time) {
  for (auto* axis : {m_pLerpMoveI_X.get(), m_pLerpMoveI_Y.get()}) {
    axis->m_fLearpTime = time;
    if (time > 0.0f) axis->m_eState = STATE::LERP;
  }
}

void Cam::CharFollowI::SetState(STATE state) {
  m_pLerpMoveI_X->m_eState = state;
  m_pLerpMoveI_Y->m_eState = state;
}

Vec3 Cam::CharFollowI::CallUpdate(Vec3 vCamPos, Vec3 vCharPos, Vec3 vCharDir, float deltaTime) {
  const Vec3 x = m_pLerpMoveI_X->CallUpdate(vCamPos, vCharPos, vCharDir, deltaTime);
  const Vec3 y = m_pLerpMoveI_Y->CallUpdate(vCamPos, vCharPos, vCharDir, deltaTime);
  // The z that the legs interpolate is dropped, so the follow keeps the camera's depth.
  return {x.x, y.y, vCamPos.z};
}
