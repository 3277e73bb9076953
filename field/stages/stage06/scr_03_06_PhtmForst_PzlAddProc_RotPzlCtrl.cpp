#include "field/stages/stage06/scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl.h"

#include <fmt/format.h>

#include <cstdlib>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_Bln_RotPzlCtrl.h"
#include "platform/core/Find.h"
#include "platform/math/IntRules.h"

using P = scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl;

namespace {
int Deg(const engine::Ref<scr_03_06_PhtmForst_RotPzl_DialObjCtrl>& d) { return d ? d->m_iDeg : 0; }
}  // namespace

void P::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  m_fResetMoveSecMax = m_fResetMoveSec = m_fResetMoveDeg = 0.0f;
  m_iResetMoveTmpDeg = m_iResetMoveTmpDegBef = 0;
  m_bDragging = false;
}

void P::TraceDials() const {
  fieldcore::Trace(fmt::format("rotpzl dials {} {} {}", Deg(DialObj_Large), Deg(DialObj_Mid), Deg(DialObj_Small)));
}

void P::ResetSetDial() {
  if (DialObj_Large) DialObj_Large->ResetDial(Reset_DialObj_Large);
  if (DialObj_Mid) DialObj_Mid->ResetDial(Reset_DialObj_Mid);
  if (DialObj_Small) DialObj_Small->ResetDial(Reset_DialaObj_Small);
}

P::eANSWER_STATE P::CallUpdate(scr_03_91_FieldManagerCtrl* hub, float deltaTime) {
  PzlSwitchCheckTouch(TchEvResetBtn.Get(), [this] {
    ResetSetDial();
    TraceDials();
  });
  if (m_fResetMoveSec <= 0.0f) {
    if (Deg(DialObj_Large) == 0 && Deg(DialObj_Mid) == 0 && Deg(DialObj_Small) == 0) return eANSWER_STATE::CORRECT;
    for (DialCtrl* c : {DialCtrl_Large.Get(), DialCtrl_Mid.Get()})
      if (c) c->CallUpdate();
    const bool dragging = (DialCtrl_Large && DialCtrl_Large->m_bIsSwipe) || (DialCtrl_Mid && DialCtrl_Mid->m_bIsSwipe);
    if (m_bDragging && !dragging) TraceDials();
    m_bDragging = dragging;
    return eANSWER_STATE::BEF;
  }
  const int step = m_fResetMoveSecMax > 0.0f ? engine::TruncToInt(m_fResetMoveDeg * deltaTime / m_fResetMoveSecMax) : 0;
  if (DialCtrl_Large) DialCtrl_Large->AddDegDialObj(step);
  m_fResetMoveSec -= deltaTime;
  if (m_fResetMoveSec <= 0.0f) {
    m_fResetMoveSec = 0.0f;
    ResetSetDial();
    TraceDials();
  }
  m_iResetMoveTmpDeg += step;
  const int minDeg = DialCtrl_Large ? DialCtrl_Large->m_iMinDeg : 0;
  if (std::abs(m_iResetMoveTmpDeg - m_iResetMoveTmpDegBef) > minDeg * 2) {
    if (hub && hub->SoundMngCtrl && DialCtrl_Large && DialCtrl_Large->RotSE)
      hub->SoundMngCtrl->PlaySE(DialCtrl_Large->RotSE.Get(), false);
    m_iResetMoveTmpDegBef = m_iResetMoveTmpDeg;
  }
  return eANSWER_STATE::BEF;
}

void P::CallOnCorrect() {
  scr_03_95_PzlAddProcBaseCtrl::CallOnCorrect();
  for (auto* d : {DialObj_Large.Get(), DialObj_Mid.Get(), DialObj_Small.Get()})
    if (d) d->ResetDial(0);
}

void P::ReqStartRotPzlResetMove(float deg, float sec) {
  if (auto* bln = engine::FindFirst<scr_03_06_PhtmForst_Bln_RotPzlCtrl>(true)) bln->CalcExecPzl();
  fieldcore::Trace(fmt::format("rotpzl resetmove {} {}", engine::TruncToInt(deg), engine::TruncToInt(sec)));
  m_fResetMoveSecMax = m_fResetMoveSec = sec;
  m_fResetMoveDeg = deg;
  m_iResetMoveTmpDeg = m_iResetMoveTmpDegBef = 0;
}
