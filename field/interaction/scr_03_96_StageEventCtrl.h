#pragma once
// The controller of a story-event scene in front of a sub-stage: it plays the event's
// sequence through the field hub, offers the skip button once the event has been seen,
// hides the item carousel while it runs and tells the hub once when the event is over.
// The hub steps it each frame while a stage manager is present.
#include "field/core/scr_03_91_FieldStageTables.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

class scr_03_91_FieldManagerCtrl;
class scr_03_00_FieldCmn_UIExMngCtrl;

class scr_03_96_StageEventCtrl : public engine::Component {
 public:
  // Hands a requested skip to the hub, once.
  virtual void CallUpdate();
  // The hub's fade-out has ended: a sequence that still plays is stopped.
  void CallOnEndEvent();
  void OnClick_SkipBtn();
  void OnCompletePlaySeq();

  scr_03_91_FieldStageEventInfo::eEVENT_TYPE EventType = scr_03_91_FieldStageEventInfo::eEVENT_TYPE::STG_04_00;
  engine::Ref<engine::Node> SequenceObj;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<scr_03_00_FieldCmn_UIExMngCtrl> m_pField_UIExMngCtrl;
  bool m_bIsComp = false;
  bool m_bReqSkip = false;
  bool m_bIsSkip = false;

 protected:
  void OnStart() override;
  void OnDeactivate() override;

 private:
  std::string SceneName() const;
  // The hub's end of the event, when neither a completion nor a skip has reached it.
  void HandOver();
};
