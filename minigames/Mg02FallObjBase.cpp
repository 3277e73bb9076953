/*
 * Moves a thrown object through rest, launch and fall, one state per frame, until the floor or the
 * catcher ends it. Both endings go through Remove, whose DESTORY state makes sure that the effect
 * and the destruction happen once. Mg02Main halts the object through m_IsPause.
 */
#include "minigames/Mg02FallObjBase.h"

#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgCommon.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Spawn.h"

void Mg02FallObjBase::OnCreate() {
  m_eState = eSTATE_LIST::IDLE;
  m_WaitTime = m_IdleTime;
}

void Mg02FallObjBase::OnFrame() {
  engine::Node* n = node();
  if (!n || m_IsPause) return;
  const float dt = engine::Clock::Delta();
  switch (m_eState) {
    case eSTATE_LIST::IDLE:
      m_WaitTime -= dt;
      if (m_WaitTime < 0.0f) m_eState = eSTATE_LIST::FALL_START;
      break;
    case eSTATE_LIST::FALL_START:
      m_StartTime = m_Speed;
      // The start is read here rather than in OnCreate, so any move made during the rest counts.
      m_StartPos = n->Position();
      m_TargetPos = m_StartPos - engine::Vec3(0.0f, kFallDistance, 0.0f);
      if (m_SeThrow) {
        if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) s->PlaySE(m_SeThrow, false);
      }
      m_eState = eSTATE_LIST::FALL;
      break;
    case eSTATE_LIST::FALL: {
      m_StartTime -= dt;
      const float elapsed = m_Speed - m_StartTime;
      // The second test keeps a zero m_Speed out of the division below. With 2 s and a linear
      // curve, 0.5 s gives 0.25, or 2 units down.
      if (elapsed > m_Speed || m_Speed <= 0.0f) {
        n->SetPosition(m_TargetPos);
      } else {
        n->SetPosition(m_StartPos + (m_TargetPos - m_StartPos) * m_FallCurve.Evaluate(elapsed / m_Speed));
      }
      if (n->Position().y < m_FloorTrans) Remove();
      break;
    }
    default:
      break;
  }
}

void Mg02FallObjBase::OnOverlap2DBegin(engine::physics2d::Collider2D& other) {
  if (m_eState == eSTATE_LIST::DESTORY || other.Tag() != MgCommon::TAG_PLAYER) return;
  Remove();
}

void Mg02FallObjBase::Remove() {
  engine::Node* n = node();
  if (!n || m_eState == eSTATE_LIST::DESTORY) return;
  // Set before the effect is spawned, so a later contact or floor test returns early.
  m_eState = eSTATE_LIST::DESTORY;
  if (m_HitEffect) {
    if (engine::Node* fx = engine::Spawn(m_HitEffect, n->Position(), glm::quat(1, 0, 0, 0), n->Parent())) {
      engine::Destroy(fx, kEffectSeconds);
    }
  }
  engine::Destroy(n);
}
