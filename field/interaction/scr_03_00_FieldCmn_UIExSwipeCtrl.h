#pragma once
// The carousel's drag area: a touch-down on it starts a drag that follows the field's
// touch tracker; a release leaves a velocity that decays, capped by the screen width.
#include <functional>
#include <memory>

#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/math/Vec.h"

class scr_03_00_FieldCmn_UIExSwipeCtrl : public scr_03_95_TouchUIEventCtrl {
 public:
  using Tracker = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl;
  enum class eDIR : int { NONE = 0, LEFT = 1, RIGHT = 2, nMAX = 3 };

  void OnActivate() override;
  void OnFrame() override;
  void OnClick() override;

  void Stop();
  void Pause();
  void Play();
  void SetCallOnClick(std::function<void()> action) { CallOnClick = std::move(action); }
  void SetPauseDecSpeed(bool flag) { m_bIsPauseDecSpeed = flag; }

  // Times the screen width in pixels, but SwipeMoveMulti (a share of the finger's step).
  float SwipeMoveMulti = 0.3f;
  float MaxSpeedMulti = 0.025f;
  float DecSpeedMulti = 0.001f;
  float MinMoveMulti = 0.001f;

  bool m_bIsSwipe = false;
  engine::Vec2 m_vPosOnClick{0.0f};
  engine::Vec2 m_vPosBef{0.0f};
  engine::Vec2 m_vPos{0.0f};
  engine::Vec2 m_vVel{0.0f};
  eDIR m_eDir = eDIR::NONE;
  std::function<void()> CallOnClick;
  bool m_bIsPause = false;
  bool m_bIsPauseDecSpeed = false;
  // The touch source; the field hub's tracker when not set.
  std::shared_ptr<Tracker> m_pTchCtrl;

 private:
  Tracker* TouchTracker();
};
