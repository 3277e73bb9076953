/*
 * Each Fire finds its puzzle component by type at the moment the clip fires and hands the event on
 * to it. No pointer is kept between fires, and when no component is found the event is dropped.
 */
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"

#include "platform/core/Find.h"

namespace tl = engine::timeline;

void tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveMixerBehaviour::Fire(
    const tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveClip&, const Behaviour& beh, tl::Director&) {
  if (auto* pzl = engine::FindFirst<scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl>()) {
    pzl->ReqStartRotPzlResetMove(beh.Degree, beh.Seconds);
  }
}

void tlt_03_07_Que02_ChangedLevDirEvMixerBehaviour::Fire(const tlt_03_07_Que02_ChangedLevDirEvClip&, const Behaviour&,
                                                         tl::Director&) {
  if (auto* gimmick = engine::FindFirst<scr_03_07_Que02_GimickCtrl>()) gimmick->CallOnLeverDirChanged();
}

void tlt_03_07_Que03_ButtonEvMixerBehaviour::Fire(const tlt_03_07_Que03_ButtonEvClip&, const Behaviour& beh,
                                                  tl::Director&) {
  // A clip left at its defaults sends PUSH for R_RED.
  if (auto* gimmick = engine::FindFirst<scr_03_07_Que03_GimickCtrl>()) {
    gimmick->CallOnButtonEv(beh.ButtonEvType, beh.ButtonType);
  }
}
