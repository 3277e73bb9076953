/*
 * A touch moves the panel's place at once, but its lines follow only when the turn animation has
 * run far enough, so power never passes through a panel in mid-turn. CallUpdate starts the turn
 * and CallLateUpdate tracks it, comparing the animator's state with the idle state learned
 * earlier. The board reads m_bIsRotate, m_iElectricLineFLAG and m_bIsElectricON between the two.
 */
#include "field/stages/stage05/scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo.h"

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/math/Euler.h"
#include "platform/render/SpriteView.h"

using P = scr_03_05_PzlAddProc_Que03PowerBoard_01_SwitchInfo;

int P::RotateLineFlag(int baseFlag, int index) {
  if (index < 0 || index >= PANEL_COUNT) return baseFlag & 15;
  // Rotates four bits to the left, with bits pushed out at the top coming back at the bottom. Flag
  // 9 (1001) at index 1 gives (18 | 1) & 15 = 3 (0011).
  return ((baseFlag << index) | (baseFlag >> (4 - index))) & 15;
}

int P::BaseLineFlag() const {
  const int t = static_cast<int>(PanelType);
  // A type without a table entry has no lines at all.
  return t >= 0 && t < static_cast<int>(ArrayElectinLineFLAG.size()) ? ArrayElectinLineFLAG[static_cast<size_t>(t)] : 0;
}

void P::Init(const Sprites& arySpritesOFF, const Sprites& arySpritesON) {
  m_iNowPnlIdx = DefaultPanelIndex;
  RefreshLineFlag();
  m_bIsElectricON = false;
  m_bIsRotate = false;
  // Zero means not learned yet; LearnIdle fills it in.
  m_iDefAnimNameHash = 0;
  m_arySprites_OFF = arySpritesOFF;
  m_arySprites_ON = arySpritesON;
}

bool P::LoadPanelIndex(int value) {
  if (value < 0 || value >= PANEL_COUNT) return false;
  m_iNowPnlIdx = value;
  // The line flag must follow the place at once, or power would use the old lines.
  RefreshLineFlag();
  return true;
}

// Takes whatever state is current at the first call as idle, so that call has to come before any
// turn starts.
void P::LearnIdle() {
  if (ClickAnimator && m_iDefAnimNameHash == 0)
    m_iDefAnimNameHash = ClickAnimator->Current(CHECK_ANIMATOR_LAYER).shortHash;
}

bool P::IsEnableClick() {
  if (!ClickAnimator) return true;
  LearnIdle();
  if (ClickAnimator->InTransition(CHECK_ANIMATOR_LAYER)) return false;
  return ClickAnimator->Current(CHECK_ANIMATOR_LAYER).shortHash == m_iDefAnimNameHash;
}

void P::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, bool bIsEnableTch) {
  if (!TouchEvent) return;
  PzlSwitchCheckTouch(TouchEvent.Get(), [&] {
    // bIsEnableTch was worked out before any panel was updated, so the panel's own state is asked
    // again.
    if (!IsEnableClick() || !bIsEnableTch) return;
    m_iNowPnlIdx = m_iNowPnlIdx + 1 < PANEL_COUNT ? m_iNowPnlIdx + 1 : 0;
    if (ClickAnimator) {
      // Set here because the animator may not have left idle yet; the board checks this flag later
      // in the same update and holds the power back.
      m_bIsRotate = true;
      ClickAnimator->Fire(STR_ANIM_KEYWORD);
    }
    PlayPzlPushSE(pFieldMngCtrl, PushSEData.Get());
  });
}

// Writes normalizedTime only when it returns true; the caller's 1.0 stays otherwise.
bool P::IsAnimating(float& normalizedTime) const {
  const engine::anim::Animator* a = ClickAnimator.Get();
  if (!a) return false;
  const bool transition = a->InTransition(CHECK_ANIMATOR_LAYER);
  const engine::anim::StateInfo now = a->Current(CHECK_ANIMATOR_LAYER);
  if (!transition && now.shortHash == m_iDefAnimNameHash) return false;
  const engine::anim::StateInfo next = transition ? a->Next(CHECK_ANIMATOR_LAYER) : engine::anim::StateInfo{};
  // Entering the turn, the time is that of the coming state; going back to idle, it is still that
  // of the turn being left.
  normalizedTime = transition && next.shortHash != m_iDefAnimNameHash ? next.normalizedTime : now.normalizedTime;
  return true;
}

void P::CallLateUpdate() {
  m_bIsRotate = false;
  LearnIdle();
  float time = 1.0f;
  const bool animating = IsAnimating(time);
  // The final angle is written only at idle, so it does not interfere with a running turn.
  if (!animating && RotateTargetObject) {
    float angle = ROTATE_DELTA * static_cast<float>(m_iNowPnlIdx);
    while (angle < 0.0f) angle += 360.0f;
    while (angle >= 360.0f) angle -= 360.0f;
    RotateTargetObject->SetRotation(engine::Euler(0.0f, 0.0f, angle));
  }
  if (engine::render::SpriteView* view = SpriteRender.Get()) {
    const Sprites& looks = m_bIsElectricON ? m_arySprites_ON : m_arySprites_OFF;
    const size_t t = static_cast<size_t>(PanelType);
    // A type without a sprite keeps the one it shows.
    if (t < looks.size() && looks[t]) view->SetSprite(looks[t]);
  }
  // Past RotateAnimEndTime the turn counts as done and the new lines apply, even though clicks
  // still wait for the idle state.
  if (animating && time < RotateAnimEndTime) {
    m_bIsRotate = true;
  } else {
    RefreshLineFlag();
  }
}
