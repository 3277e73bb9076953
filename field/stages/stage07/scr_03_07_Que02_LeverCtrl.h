#pragma once
// A lever model of the machine: shows its up or its down object by the machine's
// direction, but only while the core gear sits where it needs (or always, without a need).
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}

class scr_03_07_Que02_LeverCtrl : public engine::Component {
 public:
  using Seat = scr_03_07_Que02_GimickCtrl::eCORE_GEAR_SET_POS;
  using Dir = scr_03_07_Que02_GimickCtrl::eLEVER_DIR;

  void CallUpdate(Dir leverDir, Seat coreGearSetPos);

  Seat NeedCoreGearPos = Seat::NONE;
  engine::Ref<engine::Node> Object_LeverUP;
  engine::Ref<engine::Node> Object_LeverDOWN;
};
