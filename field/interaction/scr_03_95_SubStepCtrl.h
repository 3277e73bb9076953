#pragma once
// A sub-step that follows from others: once every listed sub-step of the quest is set,
// SetSubStep sets its own. Step add-procedures and action icons read it.
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_95_SubStepCtrl : public engine::Component {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

  // Sets archive_MainQueSubStep when every listed sub-step is set (none listed counts
  // as all) and both the quest and the sub-step are given.
  void SetSubStep();
  // Its own sub-step is set.
  bool GetEndSubStepFlag();
  // Nothing listed, no quest, or a listed sub-step still clear.
  bool IsDisable();
  int GetAchivateSubStep() const { return archive_MainQueSubStep; }
  MAIN_Q_TYPE GetMainQueType() const { return MainQueType; }

  MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
  std::vector<int> MainQueSubSte;
  int archive_MainQueSubStep = -1;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;

 protected:
  void OnStart() override { Hub(); }

 private:
  // The bound hub, looked up by type when none is bound yet.
  scr_03_91_FieldManagerCtrl* Hub();
  bool AllListedSet();
};
