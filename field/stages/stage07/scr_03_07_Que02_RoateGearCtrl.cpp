/*
 * Advances a frame counter per gear and writes the resulting angle to the node, one step per
 * update. The running counter is kept apart from the shown one, which follows it only while the
 * seat suits.
 */
#include "field/stages/stage07/scr_03_07_Que02_RoateGearCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using Gear = scr_03_07_Que02_RoateGearCtrl;

void Gear::Init() {
  m_iRotFrm = 0;
  m_iRefRotFrm = 0;
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
}

int Gear::Angle() const {
  // A frame count of 0 or less would divide by zero: such a gear stands at its offset.
  const int turn = RotateFrame > 0 ? (m_iRefRotFrm * -360) / RotateFrame : 0;
  // With RotateFrame 120, shown frame 30 and offset 10, turn is -90 and the angle -80, or 80 for
  // COUNTER_CLOCK.
  const int angle = RotateOffset + turn;
  return RotDirLeverDown == eROT_DIR::COUNTER_CLOCK ? -angle : angle;
}

void Gear::CallUpdate(Dir leverDir, Seat coreGearPos, bool bIsRotate) {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_bPauseFlag) return;
  if (bIsRotate && RotateFrame > 0) {
    if (leverDir == Dir::UP) {
      // Both directions wrap within 0 to RotateFrame - 1.
      m_iRotFrm = m_iRotFrm <= 0 ? RotateFrame - 1 : m_iRotFrm - 1;
    } else {
      m_iRotFrm = m_iRotFrm >= RotateFrame - 1 ? 0 : m_iRotFrm + 1;
    }
    if (NeedCoreGearPos == Seat::NONE || NeedCoreGearPos == coreGearPos) m_iRefRotFrm = m_iRotFrm;
  }
  if (node()) node()->SetLocalEuler({0.0f, 0.0f, static_cast<float>(Angle())});
}
