/*
 * Takes a thrower through one throw, a state at a time, with at most one change per frame. Appear
 * starts the run from outside; from there OnFrame moves it on, using m_WaitTime first for the
 * throw and then for the rest. The picture and the door are shown and hidden together, and a pause
 * stops the countdown where it is.
 */
#include "minigames/Mg02ThrowChara.h"

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

void Mg02ThrowChara::OnCreate() {
  m_Sprite = engine::Ref<engine::render::SpriteView>(node()->FindInSubtree<engine::render::SpriteView>(true));
  if (engine::render::SpriteView* v = m_Sprite.Get()) v->SetEnabled(false);
}

void Mg02ThrowChara::ShowPicture(eTHROW_ANIM_LIST which) {
  engine::render::SpriteView* v = m_Sprite.Get();
  const auto i = static_cast<size_t>(which);
  if (v && i < m_SpriteList.size()) v->SetSprite(m_SpriteList[i]);
}

// A thrower at rest gives up its door at once and skips what is left of its rest. One that is out
// only gets a flag, so the throw finishes and DEATH releases the door after closing it.
void Mg02ThrowChara::ReqKillDoor() {
  if (m_eState == eSTATE_LIST::NONE || m_eState == eSTATE_LIST::WAIT) {
    m_Door = engine::Ref<engine::Node>();
    m_eState = eSTATE_LIST::NONE;
  } else {
    m_IsKillDoor = true;
  }
}

void Mg02ThrowChara::OnFrame() {
  if (m_IsPause) return;
  const float dt = engine::Clock::Delta();
  engine::Node* door = m_Door.Get();
  switch (m_eState) {
    case eSTATE_LIST::APPEAR:
      if (door) {
        const glm::vec3 p = door->Position();
        node()->SetPosition({p.x, p.y - kStandBelowDoor, node()->Position().z});
        door->Activate(true);
      }
      ShowPicture(eTHROW_ANIM_LIST::READY);
      if (engine::render::SpriteView* v = m_Sprite.Get()) v->SetEnabled(true);
      m_eState = eSTATE_LIST::IDLE;
      break;
    case eSTATE_LIST::IDLE:
      m_WaitTime = kThrowWait;
      m_eState = eSTATE_LIST::THROW;
      break;
    // The wait starts at 0.5 s, so the picture changes once about 0.3 s have passed, and LEAVE
    // uses up the remaining 0.2 s.
    case eSTATE_LIST::THROW:
      m_WaitTime -= dt;
      if (m_WaitTime < kThrowPictureAt) {
        ShowPicture(eTHROW_ANIM_LIST::THROW);
        m_eState = eSTATE_LIST::LEAVE;
      }
      break;
    case eSTATE_LIST::LEAVE:
      m_WaitTime -= dt;
      if (m_WaitTime < 0.0f) m_eState = eSTATE_LIST::DEATH;
      break;
    case eSTATE_LIST::DEATH:
      if (door) door->Activate(false);
      if (m_IsKillDoor) {
        m_Door = engine::Ref<engine::Node>();
        m_IsKillDoor = false;
      }
      if (engine::render::SpriteView* v = m_Sprite.Get()) v->SetEnabled(false);
      // SetFallObj chose this rest when the throw began.
      m_WaitTime = m_IdlingTime;
      m_eState = eSTATE_LIST::WAIT;
      break;
    case eSTATE_LIST::WAIT:
      m_WaitTime -= dt;
      if (m_WaitTime < 0.0f) m_eState = eSTATE_LIST::NONE;
      break;
    default:
      break;
  }
}
