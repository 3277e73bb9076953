#pragma once
// The controller of a story-event scene in front of a sub-stage, and the manager of an
// extra-stage scene. Their behaviour comes with the stage-switching and extra-stage
// issues; the hub steps the event controller each frame while one is loaded.
#include "field/core/scr_03_91_FieldStageTables.h"
#include "platform/core/Component.h"

class scr_03_96_StageEventCtrl : public engine::Component {
 public:
  virtual void CallUpdate() {}
  void CallOnEndEvent() {}

  scr_03_91_FieldStageEventInfo::eEVENT_TYPE EventType = scr_03_91_FieldStageEventInfo::eEVENT_TYPE::STG_04_00;
};

class scr_03_96_ExStageManagerCtrl : public engine::Component {
 public:
  void RefUseObject() {}
};
