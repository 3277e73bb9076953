#pragma once
// The ball's action icon: its get rule is re-armed whenever the character's arrival
// shows the icon, so the ball can be got again and again.
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"

class scr_03_07_Que04_BallGetItemCtrl : public scr_03_95_TEC_ActionIconMQGetItemCtrl {
 public:
  bool EnableArea_Enter() override;
};
