// The carousel's drag area: drag, momentum decay and the speed cap.
#include "field/interaction/scr_03_00_FieldCmn_UIExSwipeCtrl.h"

#include <cmath>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/render/RenderSystem.h"

using Swipe = scr_03_00_FieldCmn_UIExSwipeCtrl;
using State = Swipe::Tracker::eSTATE;

// Turns a drag into a horizontal velocity and lets it die away after release. OnClick starts the
// drag and records where it began; OnFrame then reads the touch tracker, the component's own or
// else the field hub's, until the touch ends or no tracker is found. Stop and Pause both zero the
// velocity, and Pause also refuses new drags until Play or the next activation.
Swipe::Tracker* Swipe::TouchTracker() {
  if (m_pTchCtrl) return m_pTchCtrl.get();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !hub->m_pTchMngCtrl) return nullptr;
  return hub->m_pTchMngCtrl->m_pTchCtrl.get();
}

void Swipe::OnActivate() {
  scr_03_95_TouchUIEventCtrl::OnActivate();
  SetEnableTouch();
  m_vVel = engine::Vec2(0.0f);
  m_eDir = eDIR::NONE;
  m_bIsPause = false;
  m_bIsPauseDecSpeed = false;
}

void Swipe::OnFrame() {
  scr_03_95_TouchUIEventCtrl::OnFrame();
  const float w = engine::render::Screen::Size().x;
  Tracker* tch = TouchTracker();
  if (m_bIsSwipe && tch) {
    // The release frame still counts as a drag: its last step gives the velocity.
    if (tch->m_eState == State::NONE || tch->m_eState == State::ENDED) m_bIsSwipe = false;
    m_vPosBef = m_vPos;
    m_vPos = tch->m_vPos;
    if (std::fabs(m_vPos.x - m_vPosOnClick.x) > MinMoveMulti * w) {
      m_vVel = engine::Vec2((m_vPos.x - m_vPosBef.x) * SwipeMoveMulti, 0.0f);
      m_eDir = m_vPos.x > m_vPosOnClick.x ? eDIR::RIGHT : m_vPos.x < m_vPosOnClick.x ? eDIR::LEFT : eDIR::NONE;
    }
  } else {
    m_bIsSwipe = false;
    m_eDir = eDIR::NONE;
    if (m_vVel.x != 0.0f && !m_bIsPauseDecSpeed) {
      const float dec = DecSpeedMulti * w;
      const float next = m_vVel.x > 0.0f ? m_vVel.x - dec : m_vVel.x + dec;
      // A step past zero stops at zero, or the velocity would keep flipping sign. On a screen 1000
      // pixels wide, 15 drops by about 1 a frame and stops in about 15 frames.
      m_vVel.x = (next == 0.0f || (next > 0.0f) != (m_vVel.x > 0.0f)) ? 0.0f : next;
    }
  }
  const float cap = MaxSpeedMulti * w;
  if (std::fabs(m_vVel.x) > cap) m_vVel.x = std::copysign(cap, m_vVel.x);
}

void Swipe::OnClick() {
  scr_03_95_TouchUIEventCtrl::OnClick();
  if (m_bIsPause) return;
  m_bIsSwipe = true;
  // Both positions start equal, so the first frame's step is not measured from where the last drag
  // ended.
  if (Tracker* tch = TouchTracker()) m_vPos = m_vPosOnClick = tch->m_vPos;
  ResetTouch();
  SetEnableTouch();
  if (CallOnClick) CallOnClick();
}

void Swipe::Stop() {
  m_bIsSwipe = false;
  m_vVel = engine::Vec2(0.0f);
}

void Swipe::Pause() {
  Stop();
  m_bIsPause = true;
}

void Swipe::Play() { m_bIsPause = false; }
