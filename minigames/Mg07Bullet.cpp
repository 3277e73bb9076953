/*
 * Removes a cannon bullet once it leaves the height range and plays its impact sounds. Contacts
 * with cans only raise a flag that the next frame turns into a sound.
 */
#include "minigames/Mg07Bullet.h"

#include "minigames/Mg07ItemBase.h"
#include "minigames/MgSe.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"

void Mg07Bullet::OnCreate() {
  m_Rigidbody = engine::Ref<engine::physics2d::Body2D>(node()->Get<engine::physics2d::Body2D>());
}

// This is the signed x velocity, and 0 without a body.
float Mg07Bullet::SpeedX() const {
  const engine::physics2d::Body2D* b = m_Rigidbody.Get();
  return b ? b->Velocity().x : 0.0f;
}

void Mg07Bullet::OnFrame() {
  engine::Node* n = node();
  if (!n) return;
  const float y = n->Position().y;
  if (!m_IsGone && (y < kLowY || y > kHighY)) {
    // The flag keeps Destroy from being called again while the node is still there.
    m_IsGone = true;
    if (auto* c = n->Get<engine::physics2d::CircleCollider2D>()) c->SetEnabled(false);
    engine::Destroy(n);
  }
  if (m_IsPlaySe) {
    mg::PlaySe(m_SeHitCan);
    m_IsPlaySe = false;
  }
}

void Mg07Bullet::OnContactBegin(const engine::physics2d::Contact2D& contact) {
  const Mg07ItemBase* item = contact.Get<Mg07ItemBase>();
  const bool can = item && (item->m_eType == Mg07ItemBase::eTYPE_LIST::CATFOOD ||
                            item->m_eType == Mg07ItemBase::eTYPE_LIST::CATFOOD_BIG);
  if (can) {
    // Several cans struck between two frames share one sound, whereas a plate sounds at once on
    // each contact.
    if (SpeedX() > kHitSpeedX) m_IsPlaySe = true;
  } else if (contact.name == kPlateName && SpeedX() > kHitSpeedX) {
    mg::PlaySe(m_SeHitPlate);
  }
}
