#pragma once
// One turning gear of the machine. The machine's frame counter runs down (lever UP) or up
// (lever DOWN) by one a frame, wrapping within RotateFrame; a gear that needs a seat
// keeps counting while its seat is elsewhere but is drawn at its last frame, and jumps to
// the common frame once the core gear sits there. Its angle about z is
//   RotateOffset + (m_iRefRotFrm * -360) / RotateFrame
// in integer division truncating towards zero (as C does), so the angle steps in whole
// degrees; negated for a gear that turns counter-clockwise with the lever down.
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_03_07_Que02_RoateGearCtrl : public engine::Component {
 public:
  enum class eROT_DIR : int { CLOCK = 0, COUNTER_CLOCK = 1 };
  using Seat = scr_03_07_Que02_GimickCtrl::eCORE_GEAR_SET_POS;
  using Dir = scr_03_07_Que02_GimickCtrl::eLEVER_DIR;

  void Init();
  void CallUpdate(Dir leverDir, Seat coreGearPos, bool bIsRotate);
  // The angle the gear is drawn at, in degrees.
  int Angle() const;

  Seat NeedCoreGearPos = Seat::NONE;
  eROT_DIR RotDirLeverDown = eROT_DIR::CLOCK;
  int RotateFrame = 210;
  int RotateOffset = 0;
  int m_iRotFrm = 0;
  int m_iRefRotFrm = 0;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
};
