#include "field/stages/stage06/scr_03_06_PhtmForst_RotPzl_Dial.h"

#include <algorithm>
#include <cmath>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "platform/core/Node.h"
#include "platform/math/Angles.h"
#include "platform/math/Euler.h"
#include "platform/math/IntRules.h"

using Dial = scr_03_06_PhtmForst_RotPzl_DialCtrl;
using DialObj = scr_03_06_PhtmForst_RotPzl_DialObjCtrl;
using S = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;

namespace forestpzl {
int WrapDeg(int deg) {
  if (deg > 180) return deg - 360;
  if (deg < -180) return deg + 360;
  return deg;
}

int Quantise(int d, int step) {
  if (step <= 0) return d;
  const int q = d / step;
  const int r = d - q * step;
  if (r == 0) return d;
  return r >= step / 2 ? step * (q + 1) : step * q;
}

int DragDeg(engine::Vec2 touch, engine::Vec2 began, engine::Vec2 centre) {
  const engine::Vec2 u = touch - centre, v = began - centre;
  float a = engine::Angle(u, v);
  if (u.x * v.y - u.y * v.x > 0.0f) a = -a;
  return engine::TruncToInt(std::clamp(a, -180.0f, 180.0f));
}
}  // namespace forestpzl

void DialObj::AddDeg(int d) { m_iDeg = forestpzl::WrapDeg(m_iDeg + d); }

void DialObj::Adjust() {
  if (Adjust_Deg <= 0) return;
  const int q = m_iDeg / Adjust_Deg;
  const int r = m_iDeg - q * Adjust_Deg;
  m_iDeg = Adjust_Deg * (r >= Adjust_Deg / 2 ? q + 1 : q);
}

void DialObj::OnStart() { m_iDeg = engine::TruncToInt(node()->LocalEuler().z); }

void DialObj::OnFrame() { node()->SetLocalRotation(engine::Euler(0.0f, 0.0f, static_cast<float>(m_iDeg))); }

void Dial::CalcMinDeg() {
  float m = 1.0f;
  for (const SubDialObject& s : ArraySubDialObj) m = std::min(m, s.SmallRotMulti);
  const int fromMulti = m > 0.0f ? engine::TruncToInt(1.0f / m) : RotMin;
  m_iMinDeg = std::max(RotMin, fromMulti);
}

void Dial::OnStart() {
  scr_03_95_TouchEventCtrl::OnStart();
  CalcMinDeg();
}

void Dial::OnActivate() {
  scr_03_95_TouchEventCtrl::OnActivate();
  SetEnableTouch();
}

engine::Vec2 Dial::TouchPos() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  return hub && hub->m_pTchMngCtrl ? hub->m_pTchMngCtrl->m_pTchCtrl->m_vPos : engine::Vec2(0.0f);
}

void Dial::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  m_vPosOnClick = TouchPos();
  m_iBefDeg = GetDeg();
  m_bIsSwipe = true;
  ResetTouch();
  SetEnableTouch();
}

int Dial::GetDeg() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_93_FieldCameraCtrl* cam = hub ? hub->m_pCameraCtrl.Get() : nullptr;
  if (!cam) return 0;
  return forestpzl::DragDeg(TouchPos(), m_vPosOnClick, cam->GetScrnPos(node()->Position()));
}

bool Dial::CallUpdate() {
  if (!m_bIsSwipe) return false;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const S state = hub && hub->m_pTchMngCtrl ? hub->m_pTchMngCtrl->m_pTchCtrl->m_eState : S::NONE;
  if (state == S::NONE || state == S::ENDED) {
    m_bIsSwipe = false;
    return false;
  }
  const int a = GetDeg();
  int d = a - m_iBefDeg;
  if (std::abs(d) <= m_iMinDeg) return false;
  if (d > 180) {
    m_iBefDeg += 360;
    d = a - m_iBefDeg;
  } else if (d <= -181) {
    m_iBefDeg -= 360;
    d = a - m_iBefDeg;
  }
  if (hub && hub->SoundMngCtrl && RotSE) hub->SoundMngCtrl->PlaySE(RotSE.Get(), false);
  AddDegDialObj(d);
  m_iBefDeg = a;
  return true;
}

void Dial::AddDegDialObj(int deltaDeg) {
  const int d = forestpzl::Quantise(deltaDeg, m_iMinDeg);
  if (DialObj) DialObj->AddDeg(d);
  for (const SubDialObject& s : ArraySubDialObj) {
    if (!s.DialObj) continue;
    int sub = engine::TruncToInt(s.SmallRotMulti * static_cast<float>(d));
    if (s.SmallRotType == eSMALL_ROT_TYPE::REVERSE) sub = -sub;
    s.DialObj->AddDeg(sub);
  }
}
