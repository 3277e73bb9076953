// The tap-marker ring: built once, a marker shown where a move goes when the slot is free
// and enough time has passed since the last one.
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_92_FieldCharaMoveTargetCtrl.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"

using Chara = scr_03_92_FieldCharaCtrl;
using Marker = scr_03_92_FieldCharaMoveTargetCtrl;

void Chara::ReqCreateMoveTarget(engine::Vec3 vPos) {
  const float now = static_cast<float>(engine::Clock::Elapsed());
  if (now - m_vBefMoveTargetTime <= SwipeMoveTargetOffstTime || m_aryMovTargetCtrls.empty()) return;
  m_iMovTargetRefIdx %= static_cast<int>(m_aryMovTargetCtrls.size());
  Marker* marker = m_aryMovTargetCtrls[static_cast<size_t>(m_iMovTargetRefIdx)].Get();
  if (!marker || !marker->node() || marker->m_eState != Marker::eSTATE::READY) return;
  marker->node()->SetPosition(vPos);
  marker->ReqPlay();
  m_iMovTargetRefIdx = (m_iMovTargetRefIdx + 1) % static_cast<int>(m_aryMovTargetCtrls.size());
  m_vBefMoveTargetTime = now;
}
