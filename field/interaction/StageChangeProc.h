#pragma once
// The stage change after a success, shared by the get-item, get-paint and use-item
// stage-change hooks and the stage-change action icon: at the trigger the field moves to
// a sub-stage (fade out, unload, load, the character at a start mark, fade in), at once
// or from the per-frame callback of a sequence played before it, so that the fade-out
// ends together with that sequence. Done after one change, for the rest of its life.
// Under --trace: "field stage change <sub-stage> <mark>".
#include <string>

#include "data/FieldStageSaveData.h"
#include "field/interaction/LifeToken.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_95_TouchEventBaseCtrl;

namespace fieldinteraction {

class StageChangeProc {
 public:
  using eSUB_STAGE = scr_03_96_StageManagerCtrl_eSUB_STAGE;
  // The sequence must be at least this much longer than the fade-out to end with it.
  static constexpr float kChangeLeadSec = 0.4f;

  // The trigger, with the hub bound: without SequeceBefStageChange the stage changes at
  // once, else that sequence is requested, booted by tchEvCtrl, with the per-frame check.
  void StartStageChange(scr_03_95_TouchEventBaseCtrl* tchEvCtrl);
  // Per frame of that sequence: the change once the director's time reaches its
  // duration less FadeOutTime and the lead; nothing without a director or once done.
  void OnUpdateSeqBefStageChange();
  void ExecStageChange();
  bool IsStageChanged() const { return m_bFLAG; }

  // Set in the scene. StageScene names the target for the reader; the change uses the
  // sub-stage index.
  std::string StageScene;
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
