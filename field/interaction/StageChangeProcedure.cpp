// The action icon's stage change.
#include "field/interaction/StageChangeProcedure.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"

namespace fieldinteraction {

void StageChangeProcedure::StartStageChange(scr_03_95_TouchEventBaseCtrl* tchEvCtrl) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || m_bFLAG) return;
  if (!SequeceBefStageChange) {
    ExecStageChange();
    return;
  }
  // The callback may outlive this object, so it carries a weak watch on m_Life and tests it before
  // it touches any member.
  hub->ReqBootTouchEvent_CallSeq(SequeceBefStageChange.Get(), tchEvCtrl, nullptr,
                                 [this, life = m_Life.Watch()] {
                                   if (!life.expired()) OnUpdateSeqBefStageChange();
                                 },
                                 nullptr);
}

void StageChangeProcedure::OnUpdateSeqBefStageChange() {
  if (m_bFLAG || !SequeceBefStageChange) return;
  const auto* director = SequeceBefStageChange->Get<engine::timeline::Director>();
  if (!director) return;
  // With a 5 s sequence and the default FadeOutTime, the change starts at 5 - (0.2 + 0.4) = 4.4 s.
  // A sequence shorter than 0.6 s gives a negative threshold, so the first check already passes.
  if (director->Time() >= director->Duration() - static_cast<double>(FadeOutTime + kChangeLeadSec)) ExecStageChange();
}

void StageChangeProcedure::ExecStageChange() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || m_bFLAG) return;
  // Set before the load is requested: the per-frame check may run again while the sequence plays
  // out, and the flag keeps it from loading the stage a second time.
  m_bFLAG = true;
  fieldcore::Trace("stage change " + std::to_string(static_cast<int>(SubStageSceneIndex)) + " " +
                   std::to_string(CharTransformIndex));
  hub->LoadStageScene(SubStageSceneIndex, CharTransformIndex, FadeOutTime, FadeInTime, FadeColor, IsFadeOutBgEnv, false,
                      bIsNeedInterstatial);
}

}  // namespace fieldinteraction
