/*
 * Turns the dial with the finger and reports its release. OnClick notes where the finger and the
 * dial stood, OnFrame works out the angle from those two while m_bIsSwipe is on, and the release
 * calls the action from SetCallOnDecidePanel, whose owner can then ask GetPanelType for the
 * quarter. The steps between frames also decide when the turning sound starts.
 */
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl.h"

#include <cmath>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/core/Node.h"
#include "platform/math/Angles.h"

using Dial = scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl;
using TchState = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;

namespace {
const scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl* Tracker(const scr_03_91_FieldManagerCtrl* hub) {
  return hub && hub->m_pTchMngCtrl ? hub->m_pTchMngCtrl->m_pTchCtrl.get() : nullptr;
}
}  // namespace

void Dial::SetCallOnDecidePanel(std::function<void()> action) {
  m_fpCallOnDecidePanel = std::move(action);
  m_fPrevDeg = m_fBefDeg = m_fBefDeltaDeg = m_fNowDeg = 0.0f;
  m_iBefPlaySESign = 0;
}

void Dial::OnActivate() {
  scr_03_95_TouchEventCtrl::OnActivate();
  SetEnableTouch();
}

// Corrects by one turn at most: 270 becomes -90 and -190 becomes 170, while 180 and -180 both stay
// as they are.
float Dial::ToSigned(float deg) {
  if (deg > 180.0f) return deg - 360.0f;
  if (deg < -180.0f) return deg + 360.0f;
  return deg;
}

float Dial::DialZ() const { return DialObject ? DialObject->LocalEuler().z : 0.0f; }

void Dial::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  if (const auto* t = Tracker(m_pFieldMngCtrl.Get())) m_vPosOnClick = t->m_vPos;
  m_fDegOnClick = ToSigned(DialZ());
  m_iBefPlaySESign = 0;
  m_bIsSwipe = true;
  // The touch is used up at once, because the drag is followed through the touch tracker and not
  // through this event.
  ResetTouch();
  SetEnableTouch();
}

float Dial::DragAngle(engine::Vec2 touchPos, engine::Vec2 c) const {
  const engine::Vec2 u = touchPos - c;
  const engine::Vec2 v = m_vPosOnClick - c;
  // Angle answers 0 for a finger on the centre, never NaN.
  float s = engine::Angle(u, v);
  // The angle comes without a sign, so the cross product supplies it. With the centre at 0,0, a
  // press at 1,0 and the finger at 0,1 it is -1 and s stays +90; a dial pressed at 150 then
  // reaches 240, returned as -120.
  if (u.x * v.y - u.y * v.x > 0.0f) s = -s;
  return ToSigned(m_fDegOnClick + s);
}

void Dial::PlayStartSE() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || !hub->SoundMngCtrl || !SE_DialRotStart || !SE_DialRotStart->AudioClipData) return;
  hub->SoundMngCtrl->PlaySE(SE_DialRotStart.Get(), true);
}

void Dial::OnFrame() {
  scr_03_95_TouchEventCtrl::OnFrame();
  float a = DialZ();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (m_bIsSwipe) {
    const auto* t = Tracker(hub);
    // A missing tracker counts as a release, so a drag cannot hang and the branch below can use t
    // unchecked.
    const TchState st = t ? t->m_eState : TchState::NONE;
    if (st == TchState::NONE || st == TchState::ENDED) {
      m_bIsSwipe = false;
      // No new angle is worked out on this frame, so the action reads the dial where the last drag
      // frame left it.
      if (m_fpCallOnDecidePanel) m_fpCallOnDecidePanel();
    } else {
      engine::Vec2 c{0.0f};
      if (hub && hub->m_pCameraCtrl) c = hub->m_pCameraCtrl->GetScrnPos(node()->Position());
      a = DragAngle(t->m_vPos, c);
      const float d = a - m_fBefDeg;
      m_fPrevDeg = m_fNowDeg;
      m_fNowDeg = d;
      // True when this step and the last have opposite signs, a reversal. The 180 limits keep out
      // the wrap: from 179 to -179 the step is -358, not a turn back.
      const bool back = (d > 0.0f && d < 180.0f && m_fPrevDeg > -180.0f && m_fPrevDeg < 0.0f) ||
                        (d > -180.0f && d < 0.0f && m_fPrevDeg > 0.0f && m_fPrevDeg < 180.0f);
      if (back) PlayStartSE();
      const int sign = d > 0.0f ? 1 : -1;
      // A start from standstill sounds only if its direction differs from that of the last start,
      // so pausing and going on the same way stays silent.
      if (m_fBefDeltaDeg == 0.0f && d != 0.0f && (m_iBefPlaySESign == 0 || m_iBefPlaySESign != sign)) {
        PlayStartSE();
        m_iBefPlaySESign = sign;
      }
    }
  }
  if (DialObject) DialObject->SetLocalEuler({0.0f, 0.0f, a});
  m_fBefDeltaDeg = a - m_fBefDeg;
  m_fBefDeg = a;
}

// The edges have owners: 0 is SNOW, 90 and 180 are SUN, -90 and -180 are CLOUD. NONE is left for
// values outside -180 to 180.
Dial::ePANEL_TYPE Dial::PanelTypeOf(float z) {
  if (z >= 0.0f && z < 90.0f) return ePANEL_TYPE::SNOW;
  if (z >= 90.0f && z <= 180.0f) return ePANEL_TYPE::SUN;
  if (z > -90.0f && z < 0.0f) return ePANEL_TYPE::RAIN;
  if (z >= -180.0f && z <= -90.0f) return ePANEL_TYPE::CLOUD;
  return ePANEL_TYPE::NONE;
}

Dial::ePANEL_TYPE Dial::GetPanelType() const {
  // The rotation comes back from a quaternion: a dial set to 90 may read 89.99999.
  return PanelTypeOf(ToSigned(std::round(DialZ() * 1000.0f) / 1000.0f));
}
