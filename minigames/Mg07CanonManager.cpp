/*
 * Runs the cannon as a small state machine: a bullet is spawned as a child of the barrel, slides
 * along x during the reload, and is detached and pushed off when the game fires. Aiming works at
 * every step, because turning the barrel carries the loaded bullet along. Shot succeeds only in
 * SHOT_READY and sets the step back to SET_BULLET, so the next OnFrame starts the reload. m_Bullet
 * holds the loaded bullet and is emptied by a shot, which lets CreateBullet load another.
 */
#include "minigames/Mg07CanonManager.h"

#include <cmath>
#include <cstdio>

#include "minigames/Mg07Bullet.h"
#include "minigames/MgSe.h"
#include "minigames/MgTrace.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/math/Quat.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/Spawn.h"

void Mg07CanonManager::OnCreate() { m_eStep = eSTEP_LIST::SET_BULLET; }

void Mg07CanonManager::SetBulletX(float x) {
  engine::Node* b = m_Bullet.Get();
  if (!b) return;
  glm::vec3 p = b->LocalPosition();
  p.x = x;
  b->SetLocalPosition(p);
}

void Mg07CanonManager::OnFrame() {
  switch (m_eStep) {
    case eSTEP_LIST::SET_BULLET:
      if (m_IsFever) {
        CreateStrongBullet();
      } else {
        CreateBullet();
      }
      m_WaitTime = NEXT_READY_TIME;
      m_eStep = eSTEP_LIST::WAIT;
      break;
    case eSTEP_LIST::WAIT:
      m_WaitTime -= engine::Clock::Delta();
      // The factor 4 is 1 / NEXT_READY_TIME and must change with it. After 0.1 s the wait is 0.15,
      // so x is 0 + 2 * 0.1 * 4 = 0.8.
      SetBulletX(m_StartPos + (m_TargetPos - m_StartPos) * (NEXT_READY_TIME - m_WaitTime) * 4.0f);
      if (m_WaitTime < 0.0f) {
        mg::PlaySe(m_SeReload);
        SetBulletX(m_TargetPos);
        m_eStep = eSTEP_LIST::SHOT_READY;
      }
      break;
    default:
      break;
  }
}

void Mg07CanonManager::Load(const engine::TemplateRef& t, engine::Vec3 localPos) {
  engine::Node* b = engine::Spawn(t, m_Canon.Get());
  if (!b) return;
  b->SetLocalPosition(localPos);
  m_Bullet = engine::Ref<engine::Node>(b);
  m_StartPos = 0.0f;
  m_TargetPos = 2.0f;
}

void Mg07CanonManager::CreateBullet() {
  // A power-up may have put a strong bullet here between the shot and this step; it is kept.
  if (m_Bullet.Get()) return;
  Load(m_BulletTemplate, kLoadPos);
}

void Mg07CanonManager::CreateStrongBullet() {
  engine::Vec3 at = kLoadPos;
  if (engine::Node* old = m_Bullet.Get()) {
    at = old->LocalPosition();
    // Out of the physics at once: the new one takes its place in this very frame.
    old->Activate(false);
    engine::Destroy(old);
    m_Bullet = {};
  }
  Load(m_StrongBulletTemplate, at);
  mg::TraceGame("mg07", "bullet strong");
}

float Mg07CanonManager::Angle() const {
  const engine::Node* barrel = m_Canon.Get();
  if (!barrel) return 0.0f;
  float a = std::fmod(barrel->LocalEuler().z, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a;
}

void Mg07CanonManager::SetRotLimit() {
  engine::Node* barrel = m_Canon.Get();
  if (!barrel) return;
  const float a = Angle();
  float limited = a;
  // Angles under 180 count as up, the rest as down: 50 becomes 40, 350 stays, 200 becomes 330.
  if (a < 180.0f && a > kUpLimit) limited = kUpLimit;
  if (a >= 180.0f && a < kDownLimit) limited = kDownLimit;
  if (limited != a) {
    glm::vec3 e = barrel->LocalEuler();
    e.z = limited;
    barrel->SetLocalEuler(e);
  }
  m_MoveVec = barrel->Rotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
}

void Mg07CanonManager::LookAt(engine::Vec3 targetPos) {
  targetPos.z = 0.0f;
  const float len = glm::length(targetPos);
  if (len <= 0.0f) return;
  m_MoveVec = -targetPos / len;
  if (engine::Node* barrel = m_Canon.Get()) {
    // The barrel's -x side turns to the target, so +x, the firing direction, points away from it.
    // A target of (-3, -4) gives (0.6, 0.8), about 53 degrees, which SetRotLimit then cuts to 40
    // if the parent is unrotated.
    barrel->SetRotation(engine::TurnFromTo(engine::Vec3(-1.0f, 0.0f, 0.0f), targetPos));
  }
  SetRotLimit();
}

void Mg07CanonManager::RotateCanon(float value) {
  engine::Node* barrel = m_Canon.Get();
  if (!barrel) return;
  glm::vec3 e = barrel->LocalEuler();
  e.z += value;
  barrel->SetLocalEuler(e);
  SetRotLimit();
}

bool Mg07CanonManager::Shot(float value) {
  if (m_eStep != eSTEP_LIST::SHOT_READY) return false;
  engine::Node* b = m_Bullet.Get();
  if (!b) return false;
  const Mg07Bullet* bullet = b->Get<Mg07Bullet>();
  const bool strong = bullet && bullet->m_AttackPoint >= kStrongAttack;
  engine::physics2d::Body2D* body = b->Get<engine::physics2d::Body2D>();
  float m = 1.0f;
  if (strong && body) {
    // Ten times the push on ten times the mass gives the launch speed of a body of mass 1.
    body->SetMass(kStrongMass);
    m = kStrongMass;
  }
  const engine::Node* barrel = m_Canon.Get();
  m_MoveVec = barrel ? barrel->Rotation() * engine::Vec3(1.0f, 0.0f, 0.0f) : engine::Vec3(1.0f, 0.0f, 0.0f);
  if (body) {
    body->SetType(engine::physics2d::BodyType2D::Dynamic);
    body->Push(engine::Vec2(m_MoveVec) * m_ShotPower * value * m);
  }
  // Detached so that later turns of the barrel do not drag the flying bullet.
  b->Reparent(nullptr, true);
  m_Bullet = {};
  m_eStep = eSTEP_LIST::SET_BULLET;
  mg::PlaySe(strong ? m_SeBigShot : m_SeShot);
  char text[64];
  std::snprintf(text, sizeof text, "shot power %.2f angle %.1f", value, Angle());
  mg::TraceGame("mg07", text);
  return true;
}
