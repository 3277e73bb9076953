#pragma once
// The stage change after a success, as the stage-change action icon runs it: at the
// trigger the field moves to a sub-stage (fade out, unload, load, the character at a
// start mark, fade in), at once or from the per-frame callback of a sequence played
// before it, once FadeOutTime and 0.4 s remain of it, so the fade-out ends with it.
// Done after one change, for the rest of its life.
// Under --trace: "field stage change <sub-stage> <mark>".
#include "field/core/scr_03_91_FieldStageSaveDataI.h"
#include "field/interaction/LifeToken.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

namespace fieldinteraction {

class StageChangeProcedure {
 public:
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
  static constexpr float kChangeLeadSec = 0.4f;

  // With the hub bound: without SequeceBefStageChange the change at once, else that
  // sequence, booted by tchEvCtrl, with the per-frame check.
  void StartStageChange(scr_03_95_TouchEventBaseCtrl* tchEvCtrl);
  void OnUpdateSeqBefStageChange();
  void ExecStageChange();
  bool IsStageChanged() const { return m_bFLAG; }

  eSUB_STAGE SubStageSceneIndex = eSUB_STAGE::_00;
  int CharTransformIndex = 0;
  engine::Ref<engine::Node> SequeceBefStageChange;
  float FadeOutTime = 0.2f;
  float FadeInTime = 0.2f;
  engine::Color FadeColor = engine::Color::Black;
  bool IsFadeOutBgEnv = false;
  bool bIsNeedInterstatial = false;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  bool m_bFLAG = false;

 private:
  LifeToken m_Life;
};

}  // namespace fieldinteraction
