#pragma once
// World-map tutorial: points at the world-map entry, then at the first stage; runs from
// its scene's start and unloads that scene at the end.
#include "platform/core/Enum.h"
#include "system/scr_10_00_TutorialOverlay.h"

class scr_10_00_Stage1Tutorial : public scr_10_00_TutorialOverlay {
 public:
  ENGINE_NESTED_ENUM(eTUTORIAL_LIST, NONE = 0, SEL_CANVAS = 1, SEL_CANVAS_IN_WAIT = 2, SEL_CANVAS_WAIT = 3,
                     LOAD_WORLDMAP = 4, SEL_STAGE = 5, SEL_STAGE_IN_WAIT = 6, SEL_STAGE_WAIT = 7, END = 8)
  ENGINE_NESTED_ENUM(eTIMELINE_LIST, SEL_CANVAS_IN = 0, SEL_CANVAS_OUT = 1, SEL_STAGE_IN = 2, SEL_STAGE_OUT = 3)

  static constexpr const char* kSceneName = "scn_10_00_TutorialSelStage";

  eTUTORIAL_LIST m_eNowStep = eTUTORIAL_LIST::NONE;

  void Play(eTIMELINE_LIST eKind) { PlayIndex(static_cast<int>(eKind), true); }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnTimelineEnd() override;
};
