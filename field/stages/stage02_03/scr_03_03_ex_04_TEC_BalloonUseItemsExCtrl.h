#pragma once
// Extra stage 4 of stage 3: the use-items balloon whose success plays the mother mouse's
// sequence once sub-step 0 of quest 4 is set, and runs its hook's use step after queueing.
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"

class scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl : public scr_03_95_TEC_BalloonUseItemsExCtrl {
 public:
  void PlaySequence() override;

  engine::Ref<engine::Node> PlaySequence_MomMouse_Correct;
};
