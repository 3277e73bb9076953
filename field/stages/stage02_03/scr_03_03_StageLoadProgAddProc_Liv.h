#pragma once
// The living room's cake table in its later look: once quest 2 has reached step 4, the
// eaten cake and the fork show and the five earlier pieces hide, below every root
// "Stage_02_00" of this scene. Under --trace: "field loadhook <class> applied|skipped".
#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"

class scr_03_03_StageLoadProgAddProc_Liv : public scr_03_96_StageLoadProgAddProc_BaseCtrl {
 public:
  void OnCreated() override;
  void OnEndLoadProgress();
};
