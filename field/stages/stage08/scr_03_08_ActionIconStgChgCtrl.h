#pragma once
// Stage 8's sub-stage change icon: raises its quest to its step before the change (when
// both are set) and plays its sound as the load starts.
#include <memory>

#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"

namespace engine::audio {
class Clip;
}

class scr_03_08_ActionIconStgChgCtrl : public scr_03_95_TEC_ActionIconStgChgCtrl {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  void OnClick() override;
  void LoadStageScn() override;

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  MAIN_Q_STEP Achieve_MainQueStep = MAIN_Q_STEP::NONE;
  std::shared_ptr<engine::audio::Clip> SoundAudioClipData;
};
