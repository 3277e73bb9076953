/*
 * Moves a balloon along a path of its own and lets bullets wear it down. The physics step adds
 * sway and rise to m_PathPos and moves the body there, so contacts cost hit points but do not
 * steer it. Passing the top and bursting both end in DestroyOnce, whose flag also shuts out later
 * hits.
 */
#include "minigames/Mg07Balloon.h"

#include <cmath>
#include <string>

#include "minigames/Mg07Bullet.h"
#include "minigames/MgCommon.h"
#include "minigames/MgSe.h"
#include "minigames/MgTimmer.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Spawn.h"

void Mg07Balloon::OnCreate() {
  engine::Node* n = node();
  m_Rigidbody = engine::Ref<engine::physics2d::Body2D>(n->Get<engine::physics2d::Body2D>());
  m_Colider = engine::Ref<engine::physics2d::CapsuleCollider2D>(
      n->FindInSubtree<engine::physics2d::CapsuleCollider2D>(true));
  m_MgCommon = engine::FindFirst<MgCommon>();
  glm::vec3 p = n->Position();
  p.x = kStartX + engine::Random::Global().Float(-kStartJitter, kStartJitter);
  n->SetPosition(p);
  if (engine::physics2d::Body2D* b = m_Rigidbody.Get()) b->SetMass(kMass);
  m_Hp = kHp;
  const MgCommon* flow = m_MgCommon.Get();
  const float total = flow && flow->m_MgTimmer ? flow->m_MgTimmer->m_TotalTime : 0.0f;
  // The rise factor grows with the total play time, from 1 at 0 to 3 at the maximum: 90 of 180 s
  // gives 2. SetFever replaces it.
  m_MoveRatio = 2.0f * total / MgTimmer::TOTAL_MAX_TIME + 1.0f;
}

void Mg07Balloon::OnFixedStep() {
  engine::physics2d::Body2D* b = m_Rigidbody.Get();
  if (!b) return;
  m_NowTime += engine::Clock::FixedStep();
  // A hit pushes nothing off the path: the move alone sets where it goes.
  b->SetVelocity({0.0f, 0.0f});
  // The path starts at the first physics step, not in OnCreate, so that it picks up the height
  // CreateBalloon sets after spawning.
  if (!m_HasPathPos) {
    m_PathPos = b->Position();
    m_HasPathPos = true;
  }
  // The sine is added on every step, so it acts as a sideways speed: the balloon swings out to the
  // right and back about every 6.3 s.
  m_PathPos += engine::Vec2(kSway * std::sin(m_NowTime), kRise * m_MoveRatio);
  b->MoveTo(m_PathPos);
}

void Mg07Balloon::OnFrame() {
  const engine::Node* n = node();
  if (n && !isDestroy && n->Position().y > kTopY) DestroyOnce(0.0f);
}

void Mg07Balloon::DestroyOnce(float seconds) {
  if (isDestroy) return;
  isDestroy = true;
  engine::Destroy(node(), seconds);
}

void Mg07Balloon::OnContactBegin(const engine::physics2d::Contact2D& contact) {
  if (isDestroy || IsBroken() || contact.tag != MgCommon::TAG_OBJ) return;
  const Mg07Bullet* bullet = contact.Get<Mg07Bullet>();
  if (!bullet) return;
  mg::PlaySe(m_SeHit);
  // Hit points can drop below 0: two strong shots take 3 to 1 and then to -1, which is why the
  // tests use 0 or less.
  m_Hp -= bullet->m_AttackPoint;
  mg::TraceGame("mg07", "balloon hit hp " + std::to_string(m_Hp));
  if (m_Hp > 0) return;
  mg::PlaySe(m_SeBreak);
  if (engine::anim::Animator* a = m_BreakAnim.Get()) a->SetEnabled(true);
  if (m_BreakEffect) engine::Spawn(m_BreakEffect, node());
  // The remains stay for kBreakSeconds, and without this they would go on stopping bullets.
  if (engine::physics2d::CapsuleCollider2D* c = m_Colider.Get()) c->SetEnabled(false);
  mg::TraceGame("mg07", "balloon pop");
  DestroyOnce(kBreakSeconds);
}
